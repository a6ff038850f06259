#include "content/serz/SerzReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "common/Cp1252.h"

namespace {

constexpr char magic[4] = { 'S', 'E', 'R', 'Z' };
constexpr char version[4] = { 0x00, 0x00, 0x01, 0x00 };
constexpr qsizetype headerSize = 8;

constexpr quint8 kindOpen = 0x50;
constexpr quint8 kindClose = 0x70;
constexpr quint8 kindValue = 0x56;
constexpr quint8 kindArray = 0x41;
constexpr quint8 kindReference = 0x52;
constexpr quint8 kindNil = 0x4E;
constexpr quint8 kindBlob = 0x42;
constexpr quint8 kindMarker = 0x43;

constexpr SerzType allTypes[]
    = { SerzType::Bool, SerzType::Int8, SerzType::UInt8, SerzType::Int16, SerzType::UInt16, SerzType::Int32,
          SerzType::UInt32, SerzType::Int64, SerzType::UInt64, SerzType::Float32, SerzType::Float64, SerzType::String };

template <typename T> T load(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value; // the files are little-endian, as every platform the program runs on
}

// Bytes of the UTF-8 sequence a lead byte starts. Bytes that start no sequence count as one
// character each, so damaged text still has a length and never runs past its end.
int utf8Length(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    if (lead < 0xF8)
        return 4;
    return 1;
}

// Reads a value of the type at p, widened.
qint64 loadInteger(SerzType type, const char* p)
{
    switch (type) {
    case SerzType::Bool:
    case SerzType::UInt8:
        return load<quint8>(p);
    case SerzType::Int8:
        return load<qint8>(p);
    case SerzType::Int16:
        return load<qint16>(p);
    case SerzType::UInt16:
        return load<quint16>(p);
    case SerzType::Int32:
        return load<qint32>(p);
    case SerzType::UInt32:
        return load<quint32>(p);
    case SerzType::Int64:
        return load<qint64>(p);
    case SerzType::UInt64:
        return qint64(load<quint64>(p));
    case SerzType::Float32:
        return serzClampedInteger(load<float>(p));
    case SerzType::Float64:
        return serzClampedInteger(load<double>(p));
    case SerzType::String:
        break;
    }
    return 0;
}

double loadNumber(SerzType type, const char* p)
{
    switch (type) {
    case SerzType::Float32:
        return load<float>(p);
    case SerzType::Float64:
        return load<double>(p);
    case SerzType::UInt64:
        return double(load<quint64>(p));
    case SerzType::String:
        return 0;
    default:
        return double(loadInteger(type, p));
    }
}

} // namespace

qint64 serzClampedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<qint64>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

SerzReader::SerzReader(QByteArrayView data, const QString& fileName)
    : m_data(data.data())
    , m_size(data.size())
    , m_fileName(fileName)
{
    // The simulator's files hold a text (a name, an id) for about every 40 to 270 bytes: room for
    // most of them from the start spares the table most of its moves as it grows.
    m_strings.reserve(std::size_t(std::clamp<qsizetype>(m_size / 96, 256, 16384)));
    m_typeOfString.fill(-1);
    m_strings.emplace_back(); // id 0: no name
    if (m_size < headerSize || std::memcmp(m_data, magic, 4) != 0)
        fail(0, QStringLiteral("keine SERZ-Datei"));
    if (std::memcmp(m_data + 4, version, 4) != 0)
        fail(4, QStringLiteral("unbekannte Version"));
    m_pos = headerSize;
}

void SerzReader::fail(qsizetype at, const QString& reason) const
{
    throw SerzError(QStringLiteral("%1: Byte %2: %3").arg(m_fileName).arg(at).arg(reason), at, reason);
}

void SerzReader::fail(qsizetype at, Damage damage, qint64 a, qint64 b) const
{
    switch (damage) {
    case Damage::NoText:
        fail(at, QStringLiteral("Text Nr. %1 gibt es nicht (die Tabelle hat %2)").arg(a).arg(b));
    case Damage::TextTooLong:
        fail(at, QStringLiteral("Text mit %1 Zeichen, aber nur %2 Bytes übrig").arg(a).arg(b));
    case Damage::TextCut:
        fail(at, QStringLiteral("Datei endet mitten in einem Text"));
    case Damage::UnknownType:
        fail(at, QStringLiteral("unbekannter Werttyp \"%1\"").arg(nameText(quint32(a))));
    case Damage::SecondRoot:
        fail(at, QStringLiteral("mehr als ein Wurzelelement"));
    case Damage::TooDeep:
        fail(at, QStringLiteral("Elemente tiefer als %1 Ebenen verschachtelt").arg(maxDepth));
    case Damage::TextList:
        fail(at, QStringLiteral("Liste aus Texten wird nicht unterstützt"));
    case Damage::LooseBlob:
        fail(at, QStringLiteral("Datenblock außerhalb des Wurzelelements"));
    case Damage::UnknownKind:
        fail(at, QStringLiteral("unbekannte Eintragsart 0x%1").arg(a, 2, 16, QLatin1Char('0')));
    case Damage::EmptySlot:
        fail(at, QStringLiteral("Wiederholung von Platz %1, der noch leer ist").arg(a));
    }
    fail(at, QString());
}

QString SerzReader::nameText(quint32 id) const
{
    return QString::fromUtf8(m_strings[id].data(), qsizetype(m_strings[id].size()));
}

void SerzReader::failTruncated(const char* what) const
{
    fail(m_pos, QStringLiteral("Datei endet mitten in %1").arg(QLatin1StringView(what)));
}

void SerzReader::failOutsideRoot() const
{
    fail(m_recordOffset,
        m_rootClosed ? QStringLiteral("Eintrag nach dem Ende des Wurzelelements")
                     : QStringLiteral("Eintrag vor dem Wurzelelement"));
}

void SerzReader::failTooManyChildren() const
{
    const Frame& parent = m_stack.back();
    fail(m_recordOffset,
        QStringLiteral("\"%1\" hat mehr als die angegebenen %2 Kinder")
            .arg(nameText(parent.name))
            .arg(parent.declared));
}

void SerzReader::failClose() const
{
    if (m_stack.empty())
        fail(m_recordOffset, QStringLiteral("Ende eines Elements, das nicht offen ist"));
    const Frame& open = m_stack.back();
    if (m_strings[open.name] != m_strings[m_name])
        fail(m_recordOffset,
            QStringLiteral("Ende von \"%1\", offen ist \"%2\" (Byte %3)")
                .arg(nameText(m_name), nameText(open.name))
                .arg(open.offset));
    fail(m_recordOffset,
        QStringLiteral("\"%1\" gibt %2 Kinder an, hat aber %3")
            .arg(nameText(m_name))
            .arg(open.declared)
            .arg(open.counted));
}

void SerzReader::failAtEnd() const
{
    if (!m_stack.empty())
        fail(m_pos,
            QStringLiteral("Datei endet, bevor \"%1\" (Byte %2) geschlossen ist")
                .arg(nameText(m_stack.back().name))
                .arg(m_stack.back().offset));
    fail(m_pos, QStringLiteral("kein Wurzelelement"));
}

inline void SerzReader::need(qsizetype bytes, const char* what)
{
    if (Q_UNLIKELY(bytes > m_size - m_pos))
        failTruncated(what);
}

inline quint8 SerzReader::readU8()
{
    need(1, "einem Eintrag");
    return quint8(m_data[m_pos++]);
}

inline quint16 SerzReader::readU16()
{
    need(2, "einem Eintrag");
    const quint16 value = load<quint16>(m_data + m_pos);
    m_pos += 2;
    return value;
}

inline quint32 SerzReader::readU32()
{
    need(4, "einem Eintrag");
    const quint32 value = load<quint32>(m_data + m_pos);
    m_pos += 4;
    return value;
}

quint32 SerzReader::readString()
{
    const qsizetype at = m_pos;
    const quint16 field = readU16();
    if (field != 0xFFFF) {
        if (field + 1u >= m_strings.size())
            fail(at, Damage::NoText, field, qint64(m_strings.size()) - 1);
        return field + 1u;
    }
    const quint32 characters = readU32();
    // Every character takes at least one byte: a larger count is damage, never a reason to allocate.
    if (characters > quint64(m_size - m_pos))
        fail(at, Damage::TextTooLong, characters, m_size - m_pos);
    const qsizetype start = m_pos;
    const qsizetype end = textEnd(start, characters);
    if (end < 0)
        fail(at, Damage::TextCut);
    m_pos = end;
    m_strings.emplace_back(m_data + start, size_t(end - start));
    return quint32(m_strings.size() - 1);
}

// Where `characters` UTF-8 characters from `start` end, or -1 when the file ends inside them; the
// count is at most the bytes left.
qsizetype SerzReader::textEnd(qsizetype start, quint32 characters) const
{
    qsizetype p = start;
    quint32 i = 0;
    // ASCII, by far the most common, takes a byte per character: eight are checked at a time. The
    // count is at most the bytes left, so these loads stay inside the buffer.
    for (; i + 8 <= characters; i += 8, p += 8) {
        if (load<quint64>(m_data + p) & 0x8080808080808080ull)
            break;
    }
    // The last few characters too, where eight bytes are left to load.
    if (const quint32 rest = characters - i; rest > 0 && rest < 8 && m_size - p >= 8) {
        if ((load<quint64>(m_data + p) & 0x8080808080808080ull & ((1ull << (rest * 8)) - 1)) == 0) {
            p += rest;
            i = characters;
        }
    }
    for (; i < characters; ++i) {
        if (p >= m_size)
            return -1;
        p += utf8Length(static_cast<unsigned char>(m_data[p]));
    }
    return p > m_size ? -1 : p;
}

SerzType SerzReader::readType()
{
    const qsizetype at = m_pos;
    const quint32 id = readString();
    if (id < m_typeOfString.size() && m_typeOfString[id] >= 0)
        return SerzType(m_typeOfString[id]);
    const std::string_view name = m_strings[id];
    for (const SerzType type : allTypes) {
        if (serzTypeName(type) == name) {
            if (id < m_typeOfString.size())
                m_typeOfString[id] = qint8(type);
            return type;
        }
    }
    fail(at, Damage::UnknownType, id);
}

inline void SerzReader::countChild()
{
    if (Q_UNLIKELY(m_stack.empty()))
        failOutsideRoot();
    Frame& parent = m_stack.back();
    ++parent.counted;
    // The root of save files declares no children although it has some; everywhere else the
    // declared count binds.
    if (Q_UNLIKELY(parent.counted > parent.limit))
        failTooManyChildren();
    m_depth = int(m_stack.size()) + 1;
}

// Reads the payload of the record and takes it into the structure, in one pass over its kind.
SerzEvent SerzReader::finishRecord(quint8 kind)
{
    switch (kind) {
    case kindOpen:
        m_id = readU32();
        m_children = readU32();
        if (m_stack.empty() && m_rootClosed)
            fail(m_recordOffset, Damage::SecondRoot);
        if (!m_stack.empty())
            countChild();
        if (Q_UNLIKELY(int(m_stack.size()) >= maxDepth))
            fail(m_recordOffset, Damage::TooDeep);
        // The root of save files declares no children although it has some; everywhere else the
        // declared count binds.
        m_stack.push_back(Frame { m_name, m_children, 0,
            m_children == 0 && m_stack.empty() ? std::numeric_limits<quint32>::max() : m_children, m_recordOffset });
        m_depth = int(m_stack.size());
        return SerzEvent::Open;
    case kindClose: {
        if (Q_UNLIKELY(m_stack.empty()))
            failClose();
        const Frame& open = m_stack.back();
        if (Q_UNLIKELY(open.name != m_name && m_strings[open.name] != m_strings[m_name]))
            failClose();
        if (Q_UNLIKELY(open.counted != open.declared) && !(open.declared == 0 && m_stack.size() == 1))
            failClose();
        m_depth = int(m_stack.size());
        m_stack.pop_back();
        if (m_stack.empty())
            m_rootClosed = true;
        return SerzEvent::Close;
    }
    case kindValue:
        if (m_type == SerzType::String) {
            m_textIndex = readString();
        } else {
            const int size = serzTypeSize(m_type);
            need(size, "einem Wert");
            m_payload = m_data + m_pos;
            m_pos += size;
        }
        countChild();
        return SerzEvent::Value;
    case kindArray: {
        if (m_type == SerzType::String)
            fail(m_recordOffset, Damage::TextList);
        m_arraySize = readU8();
        const qsizetype bytes = qsizetype(m_arraySize) * serzTypeSize(m_type);
        need(bytes, "einer Liste");
        m_payload = m_data + m_pos;
        m_pos += bytes;
        countChild();
        return SerzEvent::Array;
    }
    case kindReference:
        m_id = readU32();
        countChild();
        return SerzEvent::Reference;
    case kindNil:
        countChild();
        return SerzEvent::Nil;
    case kindBlob: {
        const quint32 size = readU32();
        need(qsizetype(size), "einem Datenblock");
        m_payload = m_data + m_pos;
        m_blobSize = size;
        m_pos += size;
        if (m_stack.empty())
            fail(m_recordOffset, Damage::LooseBlob);
        m_depth = int(m_stack.size()) + 1;
        return SerzEvent::Blob;
    }
    default: // kindMarker: allowed anywhere, counted nowhere
        readU8();
        m_id = readU32();
        m_depth = int(m_stack.size()) + 1;
        return SerzEvent::Marker;
    }
}

quint8 SerzReader::readHeader()
{
    const quint8 lead = quint8(m_data[m_pos++]);
    if (lead != 0xFF) {
        if (Q_UNLIKELY(lead >= m_fullRecords))
            fail(m_recordOffset, Damage::EmptySlot, lead);
        const Slot& slot = m_history[lead];
        m_name = slot.name;
        m_type = slot.type;
        return slot.kind;
    }
    const quint8 kind = readU8();
    Slot slot;
    slot.kind = kind;
    switch (kind) {
    case kindOpen:
        slot.name = readString();
        slot.shape = Shape::Open;
        break;
    case kindClose:
        slot.name = readString();
        slot.shape = Shape::Close;
        break;
    case kindReference:
        slot.name = readString();
        slot.shape = Shape::Child;
        slot.fixed = 4;
        break;
    case kindValue:
    case kindArray:
        slot.name = readString();
        slot.type = readType();
        if (kind == kindValue && slot.type != SerzType::String) {
            slot.shape = Shape::Child;
            slot.fixed = quint8(serzTypeSize(slot.type));
        }
        break;
    case kindNil:
        slot.shape = Shape::Child;
        break;
    case kindBlob:
    case kindMarker:
        break;
    default:
        fail(m_recordOffset, Damage::UnknownKind, kind);
    }
    m_history[m_fullRecords % 255] = slot;
    ++m_fullRecords;
    m_name = slot.name;
    m_type = slot.type;
    return kind;
}

SerzEvent SerzReader::next()
{
    for (;;) {
        if (m_ended)
            return SerzEvent::End;
        m_recordOffset = m_pos;
        if (m_pos >= m_size) {
            if (!m_stack.empty() || !m_rootClosed)
                failAtEnd();
            m_ended = true;
            m_name = 0;
            m_depth = 0;
            return SerzEvent::End;
        }
        const quint8 kind = readHeader();
        m_payload = nullptr;
        m_textIndex = 0;
        const SerzEvent event = finishRecord(kind);
        m_event = event;
        if (event != SerzEvent::Marker || m_reportMarkers)
            return event;
    }
}

std::string_view SerzReader::text() const
{
    return m_strings[m_textIndex];
}

QString SerzReader::textAsQString() const
{
    const std::string_view utf8 = text();
    QString result = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (QChar& c : result)
        if (c.unicode() >= 0xFF80) {
            const char byte = char(c.unicode() & 0xFF);
            c = fromCp1252(&byte, 1).front();
        }
    return result;
}

qint64 SerzReader::integer() const
{
    if (m_event != SerzEvent::Value || m_type == SerzType::String)
        return 0;
    return loadInteger(m_type, m_payload);
}

quint64 SerzReader::unsignedInteger() const
{
    if (m_event == SerzEvent::Value && m_type == SerzType::UInt64)
        return load<quint64>(m_payload);
    return quint64(integer());
}

double SerzReader::number() const
{
    if (m_event != SerzEvent::Value)
        return 0;
    return loadNumber(m_type, m_payload);
}

qint64 SerzReader::arrayInteger(int i) const
{
    if (m_event != SerzEvent::Array || i < 0 || i >= m_arraySize)
        return 0;
    return loadInteger(m_type, m_payload + qsizetype(i) * serzTypeSize(m_type));
}

double SerzReader::arrayElement(int i) const
{
    if (m_event != SerzEvent::Array || i < 0 || i >= m_arraySize)
        return 0;
    return loadNumber(m_type, m_payload + qsizetype(i) * serzTypeSize(m_type));
}

// A repeat of a text value, an array, a blob or a marker: advances `pos` past it and returns true,
// or returns false where the one-by-one reading has to judge it (`fits`: its parent takes one more
// child). It raises nothing, so the skip can put its open elements back before any error.
bool SerzReader::skipOther(const Slot& slot, qsizetype& pos, bool fits)
{
    const qsizetype left = m_size - pos;
    switch (slot.kind) {
    case kindValue: { // of type String: the others are of shape Child
        if (left < 2 || !fits)
            return false;
        const quint16 field = load<quint16>(m_data + pos);
        if (field != 0xFFFF) {
            if (field + 1u >= m_strings.size())
                return false;
            pos += 2;
            return true;
        }
        // A text added inline goes into the table as next() adds it.
        if (left < 6)
            return false;
        const quint32 characters = load<quint32>(m_data + pos + 2);
        if (characters > quint64(left - 6))
            return false;
        const qsizetype end = textEnd(pos + 6, characters);
        if (end < 0)
            return false;
        m_strings.emplace_back(m_data + pos + 6, size_t(end - pos - 6));
        pos = end;
        return true;
    }
    case kindArray: {
        if (slot.type == SerzType::String || left < 1 || !fits)
            return false;
        const qsizetype bytes = qsizetype(quint8(m_data[pos])) * serzTypeSize(slot.type);
        if (left - 1 < bytes)
            return false;
        pos += 1 + bytes;
        return true;
    }
    case kindBlob: {
        if (left < 4)
            return false;
        const quint32 bytes = load<quint32>(m_data + pos);
        if (quint64(left - 4) < bytes)
            return false;
        pos += 4 + qsizetype(bytes);
        return true;
    }
    default: // kindMarker
        if (left < 5)
            return false;
        pos += 5;
        return true;
    }
}

// Passes over the records of the element being skipped while each is a repeat whose checks all
// hold (a skip spends most of its time here: real files repeat nearly every record). It works on
// the open elements where m_stack keeps them, with the position and the depth in registers, and
// tells m_stack the depth whenever the loop stops. It stops before a full record (whose header fills a
// history slot) or anything it would have to report, leaving that record to the one-by-one
// reading, which raises the same error at the same byte; and it stops after the element's Close,
// with the reader's state that of next() having read it. Inline texts still go into the string
// table, as later records refer to them by number.
void SerzReader::skipRepeats(std::size_t outside)
{
    Frame* const frames = m_stack.data();
    std::size_t n = m_stack.size();
    Frame* top = frames + n - 1; // the innermost open element, moved along with n
    const char* const data = m_data;
    const qsizetype size = m_size;
    const quint32 filled = std::min<quint32>(m_fullRecords, 255);
    qsizetype pos = m_pos;
    qsizetype at = pos;
    for (;;) {
        at = pos;
        if (pos >= size)
            break;
        const quint8 lead = quint8(data[pos]);
        if (lead >= filled) // a full record (0xFF), or a slot still empty
            break;
        const Slot& slot = m_history[lead];
        ++pos;
        // The shapes most records have first, each with its own branch; the rest by their kind.
        if (slot.shape == Shape::Child) {
            if (size - pos < slot.fixed || top->counted >= top->limit)
                break;
            pos += slot.fixed;
            ++top->counted;
        } else if (slot.shape == Shape::Open) {
            if (size - pos < 8 || top->counted >= top->limit || n >= std::size_t(maxDepth))
                break;
            ++top->counted;
            const quint32 children = load<quint32>(data + pos + 4);
            *++top = { slot.name, children, 0, children, at };
            ++n;
            pos += 8;
        } else if (slot.shape == Shape::Close) {
            if (top->name != slot.name && m_strings[top->name] != m_strings[slot.name])
                break;
            if (top->counted != top->declared && !(top->declared == 0 && n == 1))
                break;
            --n;
            if (n == outside) {
                m_stack.resize(n);
                m_recordOffset = at;
                m_pos = pos;
                m_name = slot.name;
                m_type = slot.type;
                m_payload = nullptr;
                m_textIndex = 0;
                m_depth = int(n) + 1;
                m_event = SerzEvent::Close;
                if (n == 0)
                    m_rootClosed = true;
                return;
            }
            --top;
        } else {
            if (!skipOther(slot, pos, top->counted < top->limit))
                break;
            if (slot.kind != kindBlob && slot.kind != kindMarker)
                ++top->counted;
        }
    }
    // Left for the one-by-one reading, which finds the open elements where it keeps them.
    m_stack.resize(n);
    m_pos = at;
}

void SerzReader::skipElement()
{
    // The records of next() in a loop of their own: no events to hand out, and a caller that wants
    // a few elements of a large file spends most of its time here.
    if (m_event != SerzEvent::Open)
        return;
    const std::size_t outside = m_stack.size() - 1;
    do {
        skipRepeats(outside);
        if (m_stack.size() == outside)
            return;
        m_recordOffset = m_pos;
        if (Q_UNLIKELY(m_pos >= m_size))
            failAtEnd();
        const quint8 kind = readHeader();
        m_payload = nullptr;
        m_textIndex = 0;
        m_event = finishRecord(kind);
    } while (m_stack.size() != outside);
}
