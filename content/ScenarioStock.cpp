#include "content/ScenarioStock.h"

#include "content/SerzReader.h"

#include <array>
#include <cstring>
#include <deque>

namespace {

using namespace std::string_view_literals;

bool isAscii(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

void appendLength(std::string& out, std::size_t size)
{
    const quint32 length = quint32(size);
    out.append(reinterpret_cast<const char*>(&length), sizeof length);
}

// One blueprint reference of a vehicle as it is read: views into the file, or into `repaired` for
// texts that are not plain ASCII (their 8-bit characters are repaired on the way).
struct Reference
{
    std::string_view provider;
    std::string_view product;
    std::string_view path;
};

struct Vehicle
{
    Reference base; // BlueprintID
    Reference reskin; // ReskinBlueprintID; an empty provider means none
};

// Collects the needs in the order first met, each once.
class NeedList
{
public:
    void add(const Reference& reference, bool player)
    {
        if (reference.provider.empty() && reference.path.empty())
            return;
        BlueprintHash key = 0;
        if (!asciiBlueprintHash(reference.provider, reference.product, reference.path, key, m_buffer))
            key = blueprintHash(text(reference.provider), text(reference.product), text(reference.path));
        for (ScenarioNeeds::Need& need : m_result.needs) {
            if (need.key == key) {
                need.player = need.player || player;
                return;
            }
        }
        std::string& out = m_result.spellings;
        const std::size_t offset = out.size();
        appendLength(out, reference.provider.size());
        appendLength(out, reference.product.size());
        out.append(reference.provider);
        out.append(reference.product);
        out.append(reference.path);
        m_result.needs.push_back({ key, player, quint32(offset), quint32(out.size() - offset) });
    }
    ScenarioNeeds take() { return std::move(m_result); }

private:
    static QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

    ScenarioNeeds m_result;
    std::string m_buffer;
};

// The needs of a sound, plain Scenario.bin in one pass over its bytes. It checks what SerzReader
// checks, in the same order, so that a file it accepts is one the reader accepts with the same
// needs; on anything else (damage, a text beyond ASCII in a blueprint reference) it gives up and
// the reader's events decide, with the reader's own message. The reader hands out an event per
// record; this pass takes a little over half its time, and the check reads a gigabyte of records.
class Skimmer
{
public:
    struct GiveUp
    {
    };

    explicit Skimmer(QByteArrayView bytes)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.data()))
        , m_size(bytes.size())
    {
    }

    ScenarioNeeds run()
    {
        static constexpr unsigned char header[8] = { 'S', 'E', 'R', 'Z', 0x00, 0x00, 0x01, 0x00 };
        if (m_size < 8 || std::memcmp(m_data, header, 8) != 0)
            throw GiveUp();
        m_pos = 8;
        m_strings.reserve(256);
        m_tags.reserve(256);
        m_types.reserve(256);
        addString({}); // index 0: no name
        m_stack.reserve(32);
        while (m_pos < m_size)
            record();
        if (!m_stack.empty() || !m_rootClosed)
            throw GiveUp();
        return m_needs.take();
    }

private:
    // What the pass looks for, by name; every name in the string table gets one.
    enum Tag : quint8 {
        None,
        Consist,
        RailVehicles,
        OwnedEntity,
        BlueprintId,
        ReskinBlueprintId,
        Provider,
        Product,
        PlayerDriver
    };
    static constexpr qint8 kTypeUnknown = -1;
    static constexpr qint8 kTypeNotLooked = -2;

    struct Slot
    {
        quint8 kind = 0;
        qint8 type = 0; // index of serzTypeName's table
        quint8 size = 0; // bytes of a value of the type; 0 for texts
        quint32 name = 0;
    };
    struct Frame
    {
        quint32 name;
        quint32 declared;
        quint32 counted;
    };

    static Tag tagOf(std::string_view name)
    {
        switch (name.size()) {
        case 7:
            return name == "Product"sv ? Product : None;
        case 8:
            return name == "cConsist"sv ? Consist : name == "Provider"sv ? Provider : None;
        case 11:
            return name == "BlueprintID"sv ? BlueprintId : None;
        case 12:
            return name == "RailVehicles"sv ? RailVehicles
                : name == "cOwnedEntity"sv  ? OwnedEntity
                : name == "PlayerDriver"sv  ? PlayerDriver
                                            : None;
        case 17:
            return name == "ReskinBlueprintID"sv ? ReskinBlueprintId : None;
        default:
            return None;
        }
    }

    void need(qsizetype bytes) const
    {
        if (bytes > m_size - m_pos)
            throw GiveUp();
    }
    quint8 u8()
    {
        need(1);
        return m_data[m_pos++];
    }
    quint16 u16()
    {
        need(2);
        quint16 value;
        std::memcpy(&value, m_data + m_pos, 2);
        m_pos += 2;
        return value;
    }
    quint32 u32()
    {
        need(4);
        quint32 value;
        std::memcpy(&value, m_data + m_pos, 4);
        m_pos += 4;
        return value;
    }

    void addString(std::string_view text)
    {
        m_strings.push_back(text);
        m_tags.push_back(tagOf(text));
        m_types.push_back(kTypeNotLooked);
    }

    // A string field: the index into the table, after adding an inline text to it.
    quint32 string()
    {
        const quint16 field = u16();
        if (field != 0xFFFF) {
            if (field + 1u >= m_strings.size())
                throw GiveUp();
            return field + 1u;
        }
        const quint32 characters = u32();
        if (characters > quint64(m_size - m_pos))
            throw GiveUp();
        const qsizetype start = m_pos;
        qsizetype p = start;
        // Plain ASCII, eight bytes at a time: each byte is one character.
        const qsizetype asciiEnd = start + qsizetype(characters);
        while (p + 8 <= asciiEnd) {
            quint64 word;
            std::memcpy(&word, m_data + p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        qsizetype counted = p - start;
        for (; counted < qsizetype(characters); ++counted) {
            if (p >= m_size)
                throw GiveUp();
            const unsigned char lead = m_data[p];
            p += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        }
        if (p > m_size)
            throw GiveUp();
        m_pos = p;
        addString(std::string_view(reinterpret_cast<const char*>(m_data) + start, std::size_t(p - start)));
        return quint32(m_strings.size() - 1);
    }

    qint8 type()
    {
        const quint32 index = string();
        qint8& known = m_types[index];
        if (known == kTypeNotLooked) {
            known = kTypeUnknown;
            for (int t = 0; t <= int(SerzType::String); ++t) {
                if (serzTypeName(SerzType(t)) == m_strings[index])
                    known = qint8(t);
            }
        }
        if (known == kTypeUnknown)
            throw GiveUp();
        return known;
    }

    // A child of the open element: counted against what it declared.
    void countChild()
    {
        if (m_stack.empty())
            throw GiveUp();
        Frame& parent = m_stack.back();
        ++parent.counted;
        if (parent.counted > parent.declared && !(parent.declared == 0 && m_stack.size() == 1))
            throw GiveUp();
    }

    void record()
    {
        const quint8 lead = m_data[m_pos++];
        Slot slot;
        if (lead == 0xFF) {
            slot.kind = u8();
            switch (slot.kind) {
            case 0x50: // open
            case 0x70: // close
            case 0x52: // reference
                slot.name = string();
                break;
            case 0x56: // value
            case 0x41: // array
                slot.name = string();
                slot.type = type();
                slot.size = quint8(serzTypeSize(SerzType(slot.type)));
                break;
            case 0x4E: // nil
            case 0x42: // blob
            case 0x43: // marker
                break;
            default:
                throw GiveUp();
            }
            m_history[m_fullRecords % 255] = slot;
            ++m_fullRecords;
        } else {
            if (lead >= m_fullRecords)
                throw GiveUp();
            slot = m_history[lead];
        }
        switch (slot.kind) {
        case 0x50:
            open(slot);
            break;
        case 0x70:
            close(slot);
            break;
        case 0x56:
            value(slot);
            break;
        case 0x41: {
            if (slot.type == qint8(SerzType::String))
                throw GiveUp();
            const qsizetype bytes = qsizetype(u8()) * slot.size;
            need(bytes);
            m_pos += bytes;
            countChild();
            break;
        }
        case 0x52:
            u32();
            countChild();
            break;
        case 0x4E:
            countChild();
            break;
        case 0x42: {
            const quint32 size = u32();
            need(qsizetype(size));
            m_pos += size;
            if (m_stack.empty())
                throw GiveUp();
            break;
        }
        default: // marker
            u8();
            u32();
            break;
        }
    }

    void open(const Slot& slot)
    {
        u32(); // id
        const quint32 children = u32();
        if (m_stack.empty() && m_rootClosed)
            throw GiveUp();
        if (!m_stack.empty())
            countChild();
        if (int(m_stack.size()) >= SerzReader::maxDepth)
            throw GiveUp();
        m_stack.push_back({ slot.name, children, 0 });
        const int depth = int(m_stack.size());
        const Tag tag = Tag(m_tags[slot.name]);
        if (m_consistDepth == 0) {
            if (tag == Consist) {
                m_consistDepth = depth;
                m_playerConsist = false;
                m_vehicles.clear();
            }
        } else if (m_vehicleDepth == 0) {
            if (m_railVehiclesDepth == 0 && depth == m_consistDepth + 1 && tag == RailVehicles)
                m_railVehiclesDepth = depth;
            else if (m_railVehiclesDepth != 0 && depth == m_railVehiclesDepth + 1 && tag == OwnedEntity) {
                m_vehicleDepth = depth;
                m_vehicles.emplace_back();
            }
        } else if (depth == m_vehicleDepth + 1) {
            if (tag == BlueprintId)
                m_reference = &m_vehicles.back().base;
            else if (tag == ReskinBlueprintId)
                m_reference = &m_vehicles.back().reskin;
        }
    }

    void close(const Slot& slot)
    {
        if (m_stack.empty())
            throw GiveUp();
        const Frame& open = m_stack.back();
        if (open.name != slot.name && m_strings[open.name] != m_strings[slot.name])
            throw GiveUp();
        if (open.counted != open.declared && !(open.declared == 0 && m_stack.size() == 1))
            throw GiveUp();
        const int depth = int(m_stack.size());
        m_stack.pop_back();
        if (m_stack.empty())
            m_rootClosed = true;
        if (m_consistDepth == 0)
            return;
        if (depth == m_consistDepth) {
            for (const Vehicle& vehicle : m_vehicles) {
                m_needs.add(vehicle.base, m_playerConsist);
                if (!vehicle.reskin.provider.empty())
                    m_needs.add(vehicle.reskin, m_playerConsist);
            }
            m_vehicles.clear();
            m_consistDepth = 0;
            m_railVehiclesDepth = 0;
        } else if (depth == m_railVehiclesDepth) {
            m_railVehiclesDepth = 0;
        } else if (depth == m_vehicleDepth) {
            m_vehicleDepth = 0;
            m_reference = nullptr;
        } else if (m_vehicleDepth != 0 && depth == m_vehicleDepth + 1) {
            m_reference = nullptr;
        }
    }

    void value(const Slot& slot)
    {
        const bool text = slot.type == qint8(SerzType::String);
        quint32 textIndex = 0;
        const unsigned char* payload = m_data + m_pos;
        if (text) {
            textIndex = string();
        } else {
            need(slot.size);
            m_pos += slot.size;
        }
        countChild();
        if (m_consistDepth == 0)
            return;
        const Tag tag = Tag(m_tags[slot.name]);
        if (m_reference && text) {
            std::string_view* field = tag == Provider ? &m_reference->provider
                : tag == Product                      ? &m_reference->product
                : tag == BlueprintId                  ? &m_reference->path
                                                      : nullptr;
            if (field) {
                *field = m_strings[textIndex];
                if (!isAscii(*field))
                    throw GiveUp(); // its 8-bit characters are the reader's to repair
            }
        } else if (m_vehicleDepth == 0 && tag == PlayerDriver && !text) {
            m_playerConsist = m_playerConsist || nonZero(SerzType(slot.type), payload);
        }
    }

    // Whether the value reads as an integer other than 0, as SerzReader::integer() reads it.
    static bool nonZero(SerzType type, const unsigned char* p)
    {
        if (type == SerzType::Float32) {
            float value;
            std::memcpy(&value, p, 4);
            return serzClampedInteger(value) != 0;
        }
        if (type == SerzType::Float64) {
            double value;
            std::memcpy(&value, p, 8);
            return serzClampedInteger(value) != 0;
        }
        for (int i = 0; i < serzTypeSize(type); ++i) {
            if (p[i] != 0)
                return true;
        }
        return false;
    }

    const unsigned char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    std::vector<std::string_view> m_strings;
    std::vector<quint8> m_tags;
    std::vector<qint8> m_types;
    std::array<Slot, 255> m_history {};
    quint32 m_fullRecords = 0;
    std::vector<Frame> m_stack;
    bool m_rootClosed = false;

    NeedList m_needs;
    int m_consistDepth = 0;
    bool m_playerConsist = false;
    std::vector<Vehicle> m_vehicles;
    int m_railVehiclesDepth = 0;
    int m_vehicleDepth = 0;
    Reference* m_reference = nullptr;
};

} // namespace

std::string spellingOf(const QString& provider, const QString& product, const QString& path)
{
    const QByteArray a = provider.toUtf8();
    const QByteArray b = product.toUtf8();
    const QByteArray c = path.toUtf8();
    std::string out;
    out.reserve(std::size_t(8 + a.size() + b.size() + c.size()));
    appendLength(out, std::size_t(a.size()));
    appendLength(out, std::size_t(b.size()));
    out.append(a.constData(), std::size_t(a.size()));
    out.append(b.constData(), std::size_t(b.size()));
    out.append(c.constData(), std::size_t(c.size()));
    return out;
}

StockNeed needOf(std::string_view spelling, bool player)
{
    StockNeed need;
    need.player = player;
    if (spelling.size() < 8)
        return need;
    quint32 providerSize = 0;
    quint32 productSize = 0;
    std::memcpy(&providerSize, spelling.data(), 4);
    std::memcpy(&productSize, spelling.data() + 4, 4);
    if (quint64(providerSize) + productSize > spelling.size() - 8)
        return need;
    const char* data = spelling.data() + 8;
    need.provider = QString::fromUtf8(data, qsizetype(providerSize));
    need.product = QString::fromUtf8(data + providerSize, qsizetype(productSize));
    need.path = QString::fromUtf8(
        data + providerSize + productSize, qsizetype(spelling.size() - 8 - providerSize - productSize));
    return need;
}

ScenarioNeeds readScenarioNeeds(QByteArrayView bytes, const QString& fileName)
{
    try {
        return Skimmer(bytes).run();
    } catch (const Skimmer::GiveUp&) {
        return readScenarioNeedsByEvents(bytes, fileName);
    }
}

ScenarioNeeds readScenarioNeedsByEvents(QByteArrayView bytes, const QString& fileName)
{
    SerzReader reader(bytes, fileName);
    NeedList needs;
    std::deque<std::string> repaired; // stable addresses for the views of repaired texts

    // Where the reader stands: inside a consist, inside one of its vehicles, inside one of the
    // vehicle's two blueprint references. Depths are those of the opening records.
    int consistDepth = 0;
    bool playerConsist = false;
    std::vector<Vehicle> vehicles;
    int railVehiclesDepth = 0;
    int vehicleDepth = 0;
    Reference* reference = nullptr;

    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        switch (event) {
        case SerzEvent::Open: {
            const int depth = reader.depth();
            const std::string_view name = reader.name();
            if (consistDepth == 0) {
                if (name == "cConsist"sv) {
                    consistDepth = depth;
                    playerConsist = false;
                    vehicles.clear();
                }
            } else if (vehicleDepth == 0) {
                if (railVehiclesDepth == 0 && depth == consistDepth + 1 && name == "RailVehicles"sv)
                    railVehiclesDepth = depth;
                else if (railVehiclesDepth != 0 && depth == railVehiclesDepth + 1 && name == "cOwnedEntity"sv) {
                    vehicleDepth = depth;
                    vehicles.emplace_back();
                }
            } else if (depth == vehicleDepth + 1) {
                if (name == "BlueprintID"sv)
                    reference = &vehicles.back().base;
                else if (name == "ReskinBlueprintID"sv)
                    reference = &vehicles.back().reskin;
            }
            break;
        }
        case SerzEvent::Value: {
            if (consistDepth == 0)
                break;
            const std::string_view name = reader.name();
            if (reference && reader.type() == SerzType::String) {
                std::string_view* field = name == "Provider"sv ? &reference->provider
                    : name == "Product"sv                      ? &reference->product
                    : name == "BlueprintID"sv                  ? &reference->path
                                                               : nullptr;
                if (field) {
                    *field = reader.text();
                    if (!isAscii(*field))
                        *field = repaired.emplace_back(reader.textAsQString().toStdString());
                }
            } else if (vehicleDepth == 0 && name == "PlayerDriver"sv && reader.type() != SerzType::String) {
                playerConsist = playerConsist || reader.integer() != 0;
            }
            break;
        }
        case SerzEvent::Close: {
            if (consistDepth == 0)
                break;
            const int depth = reader.depth();
            if (depth == consistDepth) {
                for (const Vehicle& vehicle : vehicles) {
                    needs.add(vehicle.base, playerConsist);
                    if (!vehicle.reskin.provider.empty())
                        needs.add(vehicle.reskin, playerConsist);
                }
                vehicles.clear();
                consistDepth = 0;
                railVehiclesDepth = 0;
            } else if (depth == railVehiclesDepth) {
                railVehiclesDepth = 0;
            } else if (depth == vehicleDepth) {
                vehicleDepth = 0;
                reference = nullptr;
            } else if (vehicleDepth != 0 && depth == vehicleDepth + 1) {
                reference = nullptr;
            }
            break;
        }
        default:
            break;
        }
    }
    return needs.take();
}

QList<StockNeed> readScenarioStock(const QByteArray& bytes, const QString& fileName)
{
    const ScenarioNeeds found = readScenarioNeeds(QByteArrayView(bytes), fileName);
    QList<StockNeed> needs;
    needs.reserve(qsizetype(found.needs.size()));
    for (const ScenarioNeeds::Need& need : found.needs)
        needs.append(needOf(found.spelling(need), need.player));
    return needs;
}
