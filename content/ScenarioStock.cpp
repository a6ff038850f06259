/*
 * Reads a Scenario.bin as a stream of Open, Value and Close events from SerzReader and gathers the
 * blueprint references of every rail vehicle of every consist. readScenarioNeeds tracks the depths
 * of the open consist, of its RailVehicles list and of the current vehicle, and skips whole
 * elements that cannot hold a reference or the driver's mark. Vehicles are buffered per consist
 * and handed to NeedList only when the consist closes, once it is known whether the consist is the
 * player's. NeedList keeps each blueprint once by hash and packs its spelling into one byte
 * buffer, which needOf unpacks into StockNeed values for readScenarioStock.
 */
#include "content/ScenarioStock.h"

#include "content/serz/SerzReader.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

namespace {

// True when every byte is below 0x80; an empty text counts as ASCII.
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
    // The four bytes of the quint32 are copied as they lie in memory, so the layout matches what
    // needOf reads back with memcpy on the same machine.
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
    // References with neither provider nor path are dropped. The key is computed by
    // asciiBlueprintHash first, with m_buffer passed along; when that returns false the texts go
    // through QString to blueprintHash instead. A key already present only widens its player mark,
    // which stays true once set; a new key appends its spelling in spellingOf's layout and records
    // where it lies.
    void add(const Reference& reference, bool player)
    {
        if (reference.provider.empty() && reference.path.empty())
            return;
        BlueprintHash key = 0;
        if (!asciiBlueprintHash(reference.provider, reference.product, reference.path, key, m_buffer))
            key = blueprintHash(text(reference.provider), text(reference.product), text(reference.path));
        // Linear search over the needs found so far; needs are told apart only by key, so two
        // spellings with the same hash count as one need.
        for (ScenarioNeeds::Need& need : m_result.needs) {
            if (need.key == key) {
                need.player = need.player || player;
                return;
            }
        }
        std::string& out = m_result.spellings;
        // Example: provider "P" (1 byte), product "Q" (1) and path "a.xml" (5) appended to an
        // empty buffer give offset 0 and size 4 + 4 + 1 + 1 + 5 = 15.
        const std::size_t offset = out.size();
        appendLength(out, reference.provider.size());
        appendLength(out, reference.product.size());
        out.append(reference.provider);
        out.append(reference.product);
        out.append(reference.path);
        m_result.needs.push_back({ key, player, quint32(offset), quint32(out.size() - offset) });
    }
    // Moves the result out and leaves m_result moved-from, so it is called once, after the last
    // add.
    ScenarioNeeds take() { return std::move(m_result); }

private:
    static QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

    ScenarioNeeds m_result;
    std::string m_buffer;
};

// What the reading looks for, by name.
enum class Tag : quint8 {
    Unknown,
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

// The tag of each name of a file, looked up once per name rather than compared per record.
class NameTags
{
public:
    // Tags are cached per name id. The vector grows to at least id + 1, doubling where that is
    // larger, and a slot still Unknown is filled from the name text on first sight. Example: id
    // 300 with 256 slots grows the vector to max(301, 512) = 512.
    Tag of(const SerzReader& reader)
    {
        const quint32 id = reader.nameId();
        if (id >= m_tags.size())
            m_tags.resize(std::max<size_t>(id + 1, m_tags.size() * 2), Tag::Unknown);
        Tag& tag = m_tags[id];
        if (tag == Tag::Unknown)
            tag = tagOf(reader.name());
        return tag;
    }

private:
    static Tag tagOf(std::string_view name)
    {
        static constexpr std::pair<std::string_view, Tag> known[] = {
            { "cConsist", Tag::Consist },
            { "RailVehicles", Tag::RailVehicles },
            { "cOwnedEntity", Tag::OwnedEntity },
            { "BlueprintID", Tag::BlueprintId },
            { "ReskinBlueprintID", Tag::ReskinBlueprintId },
            { "Provider", Tag::Provider },
            { "Product", Tag::Product },
            { "PlayerDriver", Tag::PlayerDriver },
        };
        for (const auto& [text, tag] : known) {
            if (name == text)
                return tag;
        }
        // Names outside the table get None rather than Unknown, so a filled slot is never looked
        // up again and each name's text is compared only once.
        return Tag::None;
    }

    std::vector<Tag> m_tags = std::vector<Tag>(256, Tag::Unknown);
};

// Consists are children of cRecordSet/Record; the player's mark is cConsist/Driver/cDriver/PlayerDriver.
constexpr int kRecordDepth = 2;
constexpr int kDriverDepth = 2;

} // namespace

// Builds the same layout as NeedList::add from QString texts; the reserve covers the eight length
// bytes plus the three UTF-8 texts. The path's length is not stored, since it is whatever follows
// the product.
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

// Returns a need with empty texts when the bytes are shorter than the two lengths or the lengths
// exceed what follows them; the sum is taken in 64 bits so two large lengths cannot wrap round.
// Example: 15 bytes with lengths 1 and 1 leave a path of 15 - 8 - 1 - 1 = 5 bytes.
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
    SerzReader reader(bytes, fileName);
    NameTags tags;
    NeedList needs;
    std::deque<std::string> repaired; // stable addresses for the views of repaired texts

    // Where the reader stands: inside a consist, inside one of its vehicles, inside one of the
    // vehicle's two blueprint references. Depths are those of the opening records.
    int consistDepth = 0;
    bool playerConsist = false;
    std::vector<Vehicle> vehicles;
    int railVehiclesDepth = 0;
    int vehicleDepth = 0;
    // Set only while a vehicle is open and cleared when that vehicle closes, so it never outlives
    // the vehicle it points into when the next emplace_back may move the vector.
    Reference* reference = nullptr;

    for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next()) {
        switch (event) {
        case SerzEvent::Open: {
            const int depth = reader.depth();
            const Tag tag = tags.of(reader);
            // Elements that cannot hold a blueprint reference or the driver's mark are passed over
            // whole: most of a file is scenery, and the vehicles' own state.
            if (consistDepth == 0) {
                // A cConsist starts a fresh consist: its depth is kept, the player mark cleared
                // and vehicles left from before dropped. Any other element deeper than
                // kRecordDepth is skipped, while shallower ones stay open so their cConsist
                // children are reached.
                if (tag == Tag::Consist) {
                    consistDepth = depth;
                    playerConsist = false;
                    vehicles.clear();
                } else if (depth > kRecordDepth) {
                    reader.skipElement();
                }
            } else if (vehicleDepth == 0) {
                // Inside a consist but outside a vehicle, the RailVehicles directly below the
                // consist is entered, then each cOwnedEntity directly below RailVehicles starts a
                // vehicle. Anything else inside RailVehicles is skipped; outside it, elements up
                // to kDriverDepth below the consist stay open so the PlayerDriver value can be
                // reached, and deeper ones are skipped.
                if (railVehiclesDepth == 0 && depth == consistDepth + 1 && tag == Tag::RailVehicles)
                    railVehiclesDepth = depth;
                else if (railVehiclesDepth != 0 && depth == railVehiclesDepth + 1 && tag == Tag::OwnedEntity) {
                    vehicleDepth = depth;
                    vehicles.emplace_back();
                } else if (railVehiclesDepth != 0 || depth > consistDepth + kDriverDepth)
                    reader.skipElement();
            } else if (depth == vehicleDepth + 1) {
                // Only the vehicle's direct BlueprintID and ReskinBlueprintID children are kept;
                // each aims reference at the matching field of the newest vehicle.
                if (tag == Tag::BlueprintId)
                    reference = &vehicles.back().base;
                else if (tag == Tag::ReskinBlueprintId)
                    reference = &vehicles.back().reskin;
                else
                    reader.skipElement();
            }
            break;
        }
        case SerzEvent::Value: {
            // Values outside a consist are ignored.
            if (consistDepth == 0)
                break;
            const Tag tag = tags.of(reader);
            // With a reference open, string values named Provider and Product fill those fields,
            // and a string value named BlueprintID becomes the path.
            if (reference && reader.type() == SerzType::String) {
                std::string_view* field = tag == Tag::Provider ? &reference->provider
                    : tag == Tag::Product                      ? &reference->product
                    : tag == Tag::BlueprintId                  ? &reference->path
                                                               : nullptr;
                if (field) {
                    *field = reader.text();
                    // Plain ASCII stays a view into the file bytes; other text is converted by
                    // textAsQString to UTF-8 and kept in repaired, a deque so earlier strings keep
                    // their addresses as new ones are added.
                    if (!isAscii(*field))
                        *field = repaired.emplace_back(reader.textAsQString().toStdString());
                }
            } else if (vehicleDepth == 0 && tag == Tag::PlayerDriver && reader.type() != SerzType::String) {
                // Outside vehicles, a non-string PlayerDriver value marks the consist as the
                // player's when non-zero; once set, the mark stays for the whole consist.
                playerConsist = playerConsist || reader.integer() != 0;
            }
            break;
        }
        case SerzEvent::Close: {
            if (consistDepth == 0)
                break;
            const int depth = reader.depth();
            // The consist closing hands over its vehicles, base first and reskin only when it has
            // a provider, all with the consist's player mark; waiting for the close lets a
            // PlayerDriver before or after RailVehicles mark every vehicle.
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

// Unpacks each need's spelling back to its three texts; the spellings come from NeedList::add in
// the layout needOf expects.
QList<StockNeed> readScenarioStock(const QByteArray& bytes, const QString& fileName)
{
    const ScenarioNeeds found = readScenarioNeeds(QByteArrayView(bytes), fileName);
    QList<StockNeed> needs;
    needs.reserve(qsizetype(found.needs.size()));
    for (const ScenarioNeeds::Need& need : found.needs)
        needs.append(needOf(found.spelling(need), need.player));
    return needs;
}
