#include "content/serz/SerzWriter.h"

#include <cmath>
#include <cstring>

namespace {

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Characters as the reader counts them: every byte that is not a UTF-8 continuation byte.
quint32 characterCount(std::string_view utf8)
{
    quint32 count = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        i += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        ++count;
    }
    return count;
}

template <typename T> void append(QByteArray& out, T value)
{
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, qsizetype(sizeof value));
}

} // namespace

SerzWriter::SerzWriter()
{
    m_out.append("SERZ\x00\x00\x01\x00", 8);
}

void SerzWriter::u32(quint32 v)
{
    append(m_out, v);
}

void SerzWriter::string(std::string_view utf8)
{
    const QByteArray key = bytesOf(utf8);
    const auto found = m_strings.constFind(key);
    if (found != m_strings.constEnd()) {
        append(m_out, found.value());
        return;
    }
    append(m_out, quint16(0xFFFF));
    u32(characterCount(utf8));
    m_out.append(key);
    if (m_strings.size() < 0xFFFF)
        m_strings.insert(key, quint16(m_strings.size()));
}

void SerzWriter::lead(quint8 kind, std::string_view name, std::string_view type, bool hasName, bool hasType)
{
    QByteArray key;
    key.reserve(qsizetype(name.size() + type.size() + 2));
    key.append(char(kind))
        .append(name.data(), qsizetype(name.size()))
        .append('\0')
        .append(type.data(), qsizetype(type.size()));
    const auto found = m_slotOf.constFind(key);
    if (found != m_slotOf.constEnd()) {
        u8(quint8(found.value()));
        return;
    }
    u8(0xFF);
    u8(kind);
    if (hasName)
        string(name);
    if (hasType)
        string(type);
    const int slot = int(m_fullRecords % 255);
    if (!m_slotKey[slot].isNull())
        m_slotOf.remove(m_slotKey[slot]);
    m_slotKey[slot] = key;
    m_slotOf.insert(key, slot);
    ++m_fullRecords;
}

void SerzWriter::childAdded()
{
    if (!m_stack.empty())
        ++m_stack.back().counted;
}

void SerzWriter::open(std::string_view name, quint32 id, quint32 children)
{
    childAdded();
    lead(0x50, name, {}, true);
    u32(id);
    m_stack.push_back(Frame { children == countChildren ? m_out.size() : -1, 0 });
    u32(children == countChildren ? 0 : children);
}

void SerzWriter::close(std::string_view name)
{
    if (!m_stack.empty()) {
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        if (frame.childrenAt >= 0)
            std::memcpy(m_out.data() + frame.childrenAt, &frame.counted, sizeof frame.counted);
    }
    lead(0x70, name, {}, true);
}

void SerzWriter::scalar(SerzType type, qint64 integer, double number)
{
    switch (type) {
    case SerzType::Bool:
    case SerzType::UInt8:
    case SerzType::Int8:
        u8(quint8(integer));
        break;
    case SerzType::Int16:
    case SerzType::UInt16:
        append(m_out, quint16(integer));
        break;
    case SerzType::Int32:
    case SerzType::UInt32:
        append(m_out, quint32(integer));
        break;
    case SerzType::Int64:
    case SerzType::UInt64:
        append(m_out, quint64(integer));
        break;
    case SerzType::Float32:
        append(m_out, float(number));
        break;
    case SerzType::Float64:
        append(m_out, number);
        break;
    case SerzType::String:
        break;
    }
}

void SerzWriter::value(std::string_view name, SerzType type, qint64 value)
{
    if (type == SerzType::String) {
        text(name, std::to_string(value));
        return;
    }
    childAdded();
    lead(0x56, name, serzTypeName(type), true, true);
    scalar(type, value, double(value));
}

void SerzWriter::value(std::string_view name, double value, SerzType type)
{
    if (!serzTypeIsFloat(type)) {
        this->value(name, type, serzClampedInteger(value));
        return;
    }
    childAdded();
    lead(0x56, name, serzTypeName(type), true, true);
    scalar(type, 0, value);
}

void SerzWriter::text(std::string_view name, std::string_view utf8)
{
    childAdded();
    lead(0x56, name, serzTypeName(SerzType::String), true, true);
    string(utf8);
}

void SerzWriter::reference(std::string_view name, quint32 id)
{
    childAdded();
    lead(0x52, name, {}, true);
    u32(id);
}

void SerzWriter::nil()
{
    childAdded();
    lead(0x4E);
}

void SerzWriter::array(std::string_view name, SerzType type, std::span<const double> elements)
{
    childAdded();
    lead(0x41, name, serzTypeName(type), true, true);
    const size_t count = std::min<size_t>(elements.size(), 255);
    u8(quint8(count));
    for (size_t i = 0; i < count; ++i)
        scalar(type, serzTypeIsFloat(type) ? 0 : serzClampedInteger(elements[i]), elements[i]);
}

void SerzWriter::array(std::string_view name, SerzType type, std::span<const qint64> elements)
{
    childAdded();
    lead(0x41, name, serzTypeName(type), true, true);
    const size_t count = std::min<size_t>(elements.size(), 255);
    u8(quint8(count));
    for (size_t i = 0; i < count; ++i)
        scalar(type, elements[i], double(elements[i]));
}

void SerzWriter::blob(QByteArrayView bytes)
{
    lead(0x42);
    u32(quint32(bytes.size()));
    m_out.append(bytes);
}

void SerzWriter::unknownMarker(quint32 value)
{
    lead(0x43);
    u8(0);
    u32(value);
}
