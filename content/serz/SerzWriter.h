#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/serz/SerzReader.h"

// The character count a string field gives for the UTF-8 text, as the reader counts characters:
// every byte that is not a continuation byte.
quint32 serzCharacterCount(std::string_view utf8);

// Builds a ".bin" file from events, for tests and the generator. It encodes as the simulator
// does: a record is written in full the first time and later repeated through its history slot
// (255 slots, the n-th full record in slot n mod 255, an overwritten slot forgotten), a text is
// written inline the first time and later by its index. It checks nothing, so tests can also
// build damaged files with it (appendRaw adds bytes as they are).
class SerzWriter
{
public:
    // For open(): fill in the number of direct children when the element is closed.
    static constexpr quint32 countChildren = 0xFFFFFFFF;

    SerzWriter();

    void open(std::string_view name, quint32 id = 0, quint32 children = countChildren);
    void close(std::string_view name);
    void value(std::string_view name, SerzType type, qint64 value);
    void value(std::string_view name, double value, SerzType type = SerzType::Float32);
    void text(std::string_view name, std::string_view utf8);
    void reference(std::string_view name, quint32 id);
    void nil();
    // At most 255 elements (the count is one byte); further ones are dropped.
    void array(std::string_view name, SerzType type, std::span<const double> elements);
    // The same for an integer type, with values beyond a double's precision.
    void array(std::string_view name, SerzType type, std::span<const qint64> elements);
    void blob(QByteArrayView bytes);
    void unknownMarker(quint32 value);
    void appendRaw(QByteArrayView bytes) { m_out.put(bytes.data(), std::size_t(bytes.size())); }

    // Names and texts passed as views into this buffer are remembered by their address: for a caller
    // that copies a file record by record from a reader of the buffer, which must stay unchanged
    // while the writer is used.
    void setStableBuffer(QByteArrayView buffer);
    // Room for this many bytes in all, for a caller that knows about how large the file becomes.
    void reserve(qsizetype bytes) { m_out.reserve(std::size_t(bytes)); }
    // Bytes written so far (the header included).
    qsizetype size() const { return qsizetype(m_out.size()); }
    QByteArray finish() const { return m_out.bytes(); }

private:
    // Writes the record's lead: its slot when the same kind, name and type sit in the history,
    // else the full form (which then takes the next slot).
    void lead(quint8 kind, std::string_view name = {}, std::string_view type = {}, bool hasName = false,
        bool hasType = false);
    void string(std::string_view utf8);
    void u8(quint8 v) { m_out.put(char(v)); }
    void u32(quint32 v);
    void scalar(SerzType type, qint64 integer, double number);
    void childAdded();

    struct Frame
    {
        qsizetype childrenAt; // -1: children given by the caller
        quint32 counted;
    };

    // The bytes written. A file is written in very many pieces of one to eight bytes: appended here
    // without the checks of a string's append, the buffer grown by doubling.
    class Out
    {
    public:
        void put(const void* data, std::size_t size)
        {
            if (size > m_bytes.size() - m_size)
                grow(size);
            std::memcpy(m_bytes.data() + m_size, data, size);
            m_size += size;
        }
        void put(char c)
        {
            if (m_size == m_bytes.size())
                grow(1);
            m_bytes[m_size++] = c;
        }
        char* at(std::size_t offset) { return m_bytes.data() + offset; }
        std::size_t size() const { return m_size; }
        void reserve(std::size_t size)
        {
            if (size > m_bytes.size())
                m_bytes.resize(size);
        }
        QByteArray bytes() const { return QByteArray(m_bytes.data(), qsizetype(m_size)); }

    private:
        void grow(std::size_t more) { m_bytes.resize(std::max(m_bytes.size() * 2, m_size + more + 256)); }
        std::vector<char> m_bytes;
        std::size_t m_size = 0;
    };
    Out m_out;

    // The string table and the record kinds, looked up by their text the first time and interned.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, quint16, TextHash, std::equal_to<>> m_strings;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> m_keyIds; // record key -> its number
    std::vector<int> m_slotOfKey; // by key number: its history slot, -1 when in none
    std::array<int, 255> m_keyOfSlot; // by slot: the key number it holds, -1 when free
    std::string m_key; // the key being looked up

    // A caller copying a file passes the same few names and many repeated texts again and again as
    // views into the file's buffer, each text at one address. Texts inside the stable buffer are found
    // again by their address, without hashing their bytes (a direct-mapped cache: a miss only costs
    // the lookup by text).
    struct RecentKey
    {
        const char* name = nullptr;
        const char* type = nullptr; // always one of serzTypeName's constant texts, or none
        quint32 nameSize = 0;
        quint8 kind = 0;
        int id = -1;
    };
    struct RecentText
    {
        const char* data = nullptr;
        quint32 size = 0;
        int index = -1;
    };
    static constexpr std::size_t kRecent = 2048;
    QByteArrayView m_stable;
    std::vector<RecentKey> m_recentKeys;
    std::vector<RecentText> m_recentTexts;
    bool isStable(std::string_view text) const
    {
        return !m_stable.isEmpty() && text.data() >= m_stable.data()
            && text.data() + text.size() <= m_stable.data() + m_stable.size();
    }
    int keyIdOf(quint8 kind, std::string_view name, std::string_view type);
    quint32 m_fullRecords = 0;
    std::vector<Frame> m_stack;
};
