#include "content/serz/SerzCopyRaw.h"

#include "content/serz/SerzReader.h"
#include "content/serz/SerzWriter.h"

#include <cstring>
#include <string_view>

namespace {

template <typename T> T load(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

bool hasName(SerzEvent event)
{
    return event == SerzEvent::Open || event == SerzEvent::Close || event == SerzEvent::Value
        || event == SerzEvent::Array || event == SerzEvent::Reference;
}

// One walk over the original. The SerzReader checks the file and tells each record's event, name,
// type and text; the string fields are found in the record's own bytes, whose layout the reader has
// just checked.
class TextSplice
{
public:
    TextSplice(QByteArrayView original, const QString& fileName)
        : m_original(original)
        , m_data(original.data())
        , m_fileName(fileName)
    {
        m_out.reserve(original.size() + 4096);
        m_table.reserve(1024);
    }

    QByteArray run(const std::vector<TextChange>& changes, const SerzRecords* records)
    {
        std::size_t next = 0;
        if (records) {
            for (const SerzRecord& record : *records)
                step(record.event, record.offset, record.name, record.type, record.text, changes, next);
        } else {
            SerzReader reader(m_original, m_fileName);
            reader.reportMarkers(true);
            for (SerzEvent event = reader.next(); event != SerzEvent::End; event = reader.next())
                step(event, reader.offset(), reader.name(), reader.type(),
                    event == SerzEvent::Value ? reader.text() : std::string_view(), changes, next);
        }
        if (next != changes.size())
            fail(changes[next].record);
        m_out.append(m_data + m_run, m_original.size() - m_run);
        return m_out;
    }

private:
    // One record of the original: its string fields carried over, or its text changed.
    void step(SerzEvent event, qsizetype at, std::string_view name, SerzType type, std::string_view text,
        const std::vector<TextChange>& changes, std::size_t& next)
    {
        qsizetype p = at + 1;
        if (quint8(m_data[at]) == 0xFF) {
            ++p; // the kind
            if (hasName(event))
                p = carry(p, name.size());
            if (event == SerzEvent::Value || event == SerzEvent::Array)
                p = carry(p, serzTypeName(type).size());
        }
        const bool changed = next < changes.size() && changes[next].record == at;
        if (event == SerzEvent::Value && type == SerzType::String) {
            if (changed)
                replace(p, text.size(), changes[next++].utf8);
            else
                carry(p, text.size());
        } else if (changed) {
            fail(at);
        }
    }

    // A text of the original's table: where its bytes lie, and its place in the new file's table
    // (-1: not there yet, its full form went with a changed field).
    struct Entry
    {
        const char* data;
        quint32 size;
        quint32 characters;
        int out;
    };

    [[noreturn]] void fail(qsizetype at) const
    {
        const QString reason = QStringLiteral("hier beginnt kein Textwert, der sich ändern ließe");
        throw SerzError(QStringLiteral("%1: Byte %2: %3").arg(m_fileName).arg(at).arg(reason), at, reason);
    }

    // Puts `bytes` in place of the original's bytes [from, to).
    void put(qsizetype from, qsizetype to, const char* bytes, qsizetype size)
    {
        m_out.append(m_data + m_run, from - m_run);
        m_out.append(bytes, size);
        m_run = to;
    }
    void putIndex(qsizetype from, qsizetype to, int index)
    {
        if (index >= 0xFFFF) {
            const QString reason = QStringLiteral("mehr Texte, als eine Datei nennen kann");
            throw SerzError(QStringLiteral("%1: Byte %2: %3").arg(m_fileName).arg(from).arg(reason), from, reason);
        }
        const quint16 field = quint16(index);
        char bytes[2];
        std::memcpy(bytes, &field, 2);
        put(from, to, bytes, 2);
    }
    void putInline(qsizetype from, qsizetype to, std::string_view text, quint32 characters)
    {
        m_out.append(m_data + m_run, from - m_run);
        const quint16 marker = 0xFFFF;
        m_out.append(reinterpret_cast<const char*>(&marker), 2);
        m_out.append(reinterpret_cast<const char*>(&characters), 4);
        m_out.append(text.data(), qsizetype(text.size()));
        m_run = to;
    }

    // The place in the new file's table of a text put there by a change.
    int changedTextIndex(std::string_view text) const
    {
        for (const auto& [changed, index] : m_changedTexts) {
            if (changed == text)
                return index;
        }
        return -1;
    }

    // Carries the original's string field at p (an inline text of `size` bytes, or a place in the
    // table) to the new file; returns where the field ends.
    qsizetype carry(qsizetype p, std::size_t size)
    {
        const quint16 field = load<quint16>(m_data + p);
        if (field == 0xFFFF) {
            Entry entry { m_data + p + 6, quint32(size), load<quint32>(m_data + p + 2), -1 };
            const qsizetype end = p + 6 + qsizetype(size);
            // A text a change brought in before: the new file names it by that place.
            entry.out = changedTextIndex(std::string_view(entry.data, size));
            if (entry.out >= 0)
                putIndex(p, end, entry.out);
            else
                entry.out = m_outCount++;
            m_table.push_back(entry);
            return end;
        }
        Entry& entry = m_table[field]; // the reader has checked the place
        if (entry.out < 0) {
            const std::string_view text(entry.data, entry.size);
            entry.out = changedTextIndex(text);
            if (entry.out >= 0) {
                putIndex(p, p + 2, entry.out);
            } else {
                entry.out = m_outCount++;
                putInline(p, p + 2, text, entry.characters);
            }
        } else if (entry.out != field) {
            putIndex(p, p + 2, entry.out);
        }
        return p + 2;
    }

    // Puts `utf8` in place of the original's string field at p (an inline text of `size` bytes, or a
    // place in the table).
    void replace(qsizetype p, std::size_t size, const QByteArray& utf8)
    {
        qsizetype end = p + 2;
        if (load<quint16>(m_data + p) == 0xFFFF) {
            // The original's text still takes its place in the original's table.
            m_table.push_back(Entry { m_data + p + 6, quint32(size), load<quint32>(m_data + p + 2), -1 });
            end = p + 6 + qsizetype(size);
        }
        const std::string_view text(utf8.constData(), std::size_t(utf8.size()));
        int index = changedTextIndex(text);
        for (std::size_t i = 0; index < 0 && i < m_table.size(); ++i) {
            const Entry& entry = m_table[i];
            if (entry.out >= 0 && std::string_view(entry.data, entry.size) == text)
                index = entry.out;
        }
        if (index >= 0) {
            putIndex(p, end, index);
            return;
        }
        m_changedTexts.emplace_back(text, m_outCount++);
        putInline(p, end, text, serzCharacterCount(text));
    }

    QByteArrayView m_original;
    const char* m_data;
    QString m_fileName;
    QByteArray m_out;
    qsizetype m_run = 0; // the original's bytes from here on are not yet in m_out
    std::vector<Entry> m_table; // by the original's places
    int m_outCount = 0; // texts in the new file's table
    std::vector<std::pair<std::string_view, int>> m_changedTexts;
};

} // namespace

SerzRecord serzRecordOf(SerzEvent event, const SerzReader& reader, const char* data)
{
    SerzRecord record;
    record.offset = reader.offset();
    record.event = event;
    record.depth = reader.depth();
    record.name = reader.name();
    switch (event) {
    case SerzEvent::Open:
        record.id = reader.id();
        record.children = reader.childCount();
        break;
    case SerzEvent::Reference:
        record.id = reader.id();
        break;
    case SerzEvent::Marker:
        record.id = reader.marker();
        break;
    case SerzEvent::Value:
        record.type = reader.type();
        if (record.type == SerzType::String) {
            record.text = reader.text();
        } else {
            record.payload = serzPayloadOf(data, reader);
            record.payloadSize = quint32(serzTypeSize(record.type));
        }
        break;
    case SerzEvent::Array:
        record.type = reader.type();
        record.children = quint32(reader.arraySize());
        record.payload = serzPayloadOf(data, reader);
        record.payloadSize = 1 + record.children * quint32(serzTypeSize(record.type));
        break;
    case SerzEvent::Blob:
        record.payload = reader.blob().data();
        record.payloadSize = quint32(reader.blob().size());
        break;
    case SerzEvent::Close:
    case SerzEvent::Nil:
    case SerzEvent::End:
        break;
    }
    return record;
}

const char* serzPayloadOf(const char* data, const SerzReader& reader)
{
    qsizetype p = reader.offset();
    if (quint8(data[p]) != 0xFF)
        return data + p + 1;
    p += 2;
    const auto skipField = [&](std::size_t inlineSize) {
        p += load<quint16>(data + p) == 0xFFFF ? 6 + qsizetype(inlineSize) : 2;
    };
    skipField(reader.name().size());
    skipField(reader.typeName().size());
    return data + p;
}

QByteArray replaceTexts(QByteArrayView original, const QString& fileName, const std::vector<TextChange>& changes,
    const SerzRecords* records)
{
    return TextSplice(original, fileName).run(changes, records);
}
