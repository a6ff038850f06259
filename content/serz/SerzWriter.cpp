/*
 * Encodes events into the SERZ byte stream. Every record starts with lead(), which writes either a
 * one-byte history slot or 0xFF, the kind and the name and type as string fields. A string field
 * is a 16-bit table index, or 0xFFFF followed by a character count and the bytes the first time a
 * text appears. open() pushes a frame whose child count is patched in by close(). With a stable
 * buffer set, names and texts are first looked up by address in two direct-mapped caches, so
 * repeats skip hashing.
 */
#include "content/serz/SerzWriter.h"

#include <cmath>
#include <cstdint>
#include <cstring>

quint32 serzCharacterCount(std::string_view utf8)
{
    quint32 count = 0;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The step follows the lead byte's sequence length, so "é" (C3 A9) advances two bytes and
        // counts one; a stray continuation byte or a byte of F8 and above counts as one character
        // of one byte.
        i += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
        ++count;
    }
    return count;
}

namespace {

template <typename T, typename Out> void append(Out& out, T value)
{
    // The value's bytes go out in the host's byte order, with no conversion.
    out.put(&value, sizeof value);
}

} // namespace

namespace {

std::size_t addressSlot(const void* address, std::size_t size, std::size_t extra)
{
    const std::size_t a = reinterpret_cast<std::uintptr_t>(address);
    // The mask keeps the result inside the 2048 cache entries; extra keeps the same name under
    // different kinds in different slots.
    return ((a >> 3) ^ (a >> 14) ^ (size * 0x9E3779B1u) ^ extra) & (2048 - 1);
}

} // namespace

SerzWriter::SerzWriter()
{
    m_out.put("SERZ\x00\x00\x01\x00", 8);
    // All 255 history slots start free.
    m_keyOfSlot.fill(-1);
}

void SerzWriter::u32(quint32 v)
{
    append(m_out, v);
}

void SerzWriter::setStableBuffer(QByteArrayView buffer)
{
    m_stable = buffer;
    // Emptied when the buffer changes, so an entry can't match an address from an earlier buffer.
    m_recentKeys.assign(kRecent, RecentKey());
    m_recentTexts.assign(kRecent, RecentText());
}

void SerzWriter::string(std::string_view utf8)
{
    RecentText* recent = nullptr;
    if (isStable(utf8)) {
        recent = &m_recentTexts[addressSlot(utf8.data(), utf8.size(), 0)];
        // A cache hit needs both the same address and the same length; the index is then written
        // without hashing the text.
        if (recent->data == utf8.data() && recent->size == utf8.size()) {
            append(m_out, quint16(recent->index));
            return;
        }
    }
    int index = -1;
    const auto found = m_strings.find(utf8);
    if (found != m_strings.end()) {
        index = found->second;
        // found->second is a quint16, so two bytes are written.
        append(m_out, found->second);
    } else {
        append(m_out, quint16(0xFFFF));
        u32(serzCharacterCount(utf8));
        m_out.put(utf8.data(), utf8.size());
        // Once the table holds 0xFFFF entries, new texts are not added and are written inline
        // every time; index stays -1, so the cache entry is left alone too.
        if (m_strings.size() < 0xFFFF) {
            index = int(m_strings.size());
            m_strings.emplace(std::string(utf8), quint16(index));
        }
    }
    if (recent && index >= 0)
        *recent = RecentText { utf8.data(), quint32(utf8.size()), index };
}

int SerzWriter::keyIdOf(quint8 kind, std::string_view name, std::string_view type)
{
    RecentKey* recent = nullptr;
    if (isStable(name)) {
        recent = &m_recentKeys[addressSlot(name.data(), name.size(), std::size_t(kind) << 7)];
        if (recent->name == name.data() && recent->nameSize == name.size() && recent->kind == kind
            && recent->type == type.data())
            return recent->id;
    }
    // The key is kind, name, a NUL, then type, so a name and type can't run together into another
    // key.
    m_key.clear();
    m_key.push_back(char(kind));
    m_key.append(name);
    m_key.push_back('\0');
    m_key.append(type);
    auto found = m_keyIds.find(std::string_view(m_key));
    if (found == m_keyIds.end()) {
        // Keys are numbered in order of first use, and m_slotOfKey grows in step, so every key
        // number indexes it.
        found = m_keyIds.emplace(m_key, int(m_keyIds.size())).first;
        m_slotOfKey.push_back(-1);
    }
    if (recent)
        *recent = RecentKey { name.data(), type.data(), quint32(name.size()), kind, found->second };
    return found->second;
}

void SerzWriter::lead(quint8 kind, std::string_view name, std::string_view type, bool hasName, bool hasType)
{
    const int key = keyIdOf(kind, name, type);
    const int held = m_slotOfKey[std::size_t(key)];
    // The key's last full record still sits in a slot, so that slot's number alone stands for the
    // kind, name and type.
    if (held >= 0) {
        u8(quint8(held));
        return;
    }
    u8(0xFF);
    u8(kind);
    if (hasName)
        string(name);
    if (hasType)
        string(type);
    // The n-th full record takes slot n mod 255: the 256th (m_fullRecords 255) takes slot 0 again.
    const int slot = int(m_fullRecords % 255);
    // The key evicted from the slot is forgotten, so its next record is written in full.
    if (m_keyOfSlot[slot] >= 0)
        m_slotOfKey[std::size_t(m_keyOfSlot[slot])] = -1;
    m_keyOfSlot[slot] = key;
    m_slotOfKey[std::size_t(key)] = slot;
    ++m_fullRecords;
}

void SerzWriter::childAdded()
{
    if (!m_stack.empty())
        ++m_stack.back().counted;
}

void SerzWriter::open(std::string_view name, quint32 id, quint32 children)
{
    // Counted before the push, so the open counts as a child of its parent.
    childAdded();
    lead(0x50, name, {}, true);
    u32(id);
    // With countChildren, the offset of the count field is kept and a 0 is written there until
    // close().
    m_stack.push_back(Frame { children == countChildren ? qsizetype(m_out.size()) : -1, 0 });
    u32(children == countChildren ? 0 : children);
}

void SerzWriter::close(std::string_view name)
{
    if (!m_stack.empty()) {
        const Frame frame = m_stack.back();
        m_stack.pop_back();
        // The count is copied into the placeholder in host byte order, after the pop so this
        // element's frame is the one closed.
        if (frame.childrenAt >= 0)
            std::memcpy(m_out.at(std::size_t(frame.childrenAt)), &frame.counted, sizeof frame.counted);
    }
    lead(0x70, name, {}, true);
}

void SerzWriter::scalar(SerzType type, qint64 integer, double number)
{
    switch (type) {
    case SerzType::Bool:
    case SerzType::UInt8:
    case SerzType::Int8:
        // Signed and unsigned types share a case: only the low bytes of the value are kept.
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
        // A string type writes the integer as decimal text.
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
        // A non-float type takes the value clamped to the 64-bit range, then truncated to the
        // type's width.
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
    // Only the first 255 elements fit the one-byte count.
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
    // A blob takes no name and is not counted as a child of the open element.
    lead(0x42);
    u32(quint32(bytes.size()));
    m_out.put(bytes.data(), std::size_t(bytes.size()));
}

void SerzWriter::unknownMarker(quint32 value)
{
    lead(0x43);
    // A zero byte comes before the marker's value.
    u8(0);
    u32(value);
}
