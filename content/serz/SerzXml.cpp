/*
 * Turns the event stream of a SerzReader into indented XML text. appendSerzXml pulls one event at
 * a time and writes an element for each Open/Close pair, and a single line for each value, array,
 * reference, nil or blob. Out writes straight into the target QByteArray's spare room and cuts it
 * back to the written length when it is destroyed, so the text is only complete once the Out has
 * gone out of scope. ColonNames remembers, per name id of the reader, whether a name needs its
 * "::" rewritten. An Open's tag stays unfinished until the next event shows whether it closes at
 * once.
 */
#include "content/serz/SerzXml.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

#include "content/serz/SerzReader.h"

namespace {

// Appends to a QByteArray through a raw pointer: growing in large steps keeps the many short
// appends of a conversion cheap.
class Out
{
public:
    explicit Out(QByteArray& target)
        : m_target(target)
    {
        // The whole buffer becomes writable: its size is raised to the capacity, or to at least
        // 4096 bytes past the existing content, and writing starts after that content.
        const qsizetype used = target.size();
        target.resize(std::max<qsizetype>(target.capacity(), used + 4096));
        m_cur = target.data() + used;
        m_end = target.data() + target.size();
    }
    // Drops the spare bytes that were resized in but never written, leaving exactly the appended
    // text.
    ~Out() { m_target.truncate(m_cur - m_target.constData()); }

    // Room for the given bytes at the returned position; commit() or advancing m_cur uses it.
    char* room(qsizetype bytes)
    {
        // After a grow the buffer may have moved, so callers must write through the returned
        // pointer and not through one taken earlier.
        if (Q_UNLIKELY(bytes > m_end - m_cur))
            grow(bytes);
        return m_cur;
    }
    void commit(char* end) { m_cur = end; }
    void add(std::string_view text)
    {
        char* p = room(qsizetype(text.size()));
        std::memcpy(p, text.data(), text.size());
        m_cur = p + text.size();
    }
    template <size_t N> void add(const char (&literal)[N]) { add(std::string_view(literal, N - 1)); }
    void add(char c) { *room(1) = c, ++m_cur; }
    void tabs(int count)
    {
        char* p = room(count);
        std::memset(p, '\t', size_t(count));
        m_cur = p + count;
    }
    template <typename T> void number(T value)
    {
        // 24 bytes hold any 64-bit integer together with its sign.
        char* p = room(24);
        m_cur = std::to_chars(p, p + 24, value).ptr;
    }
    // C's "%.6g" (general) or "%.7f" (fixed). Whole numbers, the most common floats of the files
    // (0, 1, masses, ids), skip the general conversion.
    void floating(double value, std::chars_format format, int precision)
    {
        // Room for the widest %.7f of a double (309 digits and more).
        char* p = room(340);
        // Negative zero is excluded so that to_chars still prints its sign. The bound stops below
        // 1000000, which "%.6g" would print as "1e+06". For example, 3.0 gives "3" in general
        // format and "3.0000000" in fixed format with precision 7.
        if (value == std::trunc(value) && std::fabs(value) < 999999.5 && !(value == 0 && std::signbit(value))) {
            p = std::to_chars(p, p + 24, qint64(value)).ptr;
            if (format == std::chars_format::fixed) {
                // Eight bytes are copied, but only the point and `precision` zeros are kept by the
                // advance that follows.
                std::memcpy(p, ".0000000", 8);
                p += 1 + precision;
            }
            m_cur = p;
            return;
        }
        m_cur = std::to_chars(p, p + 340, value, format, precision).ptr;
    }
    // The name as an XML tag: "::" becomes "-", an empty name "e".
    void tag(std::string_view name, bool hasColon)
    {
        if (name.empty()) {
            add('e');
            return;
        }
        if (!hasColon) {
            add(name);
            return;
        }
        // Each "::" pair becomes one '-', while a lone ':' stays as it is; for example, "a::b:c"
        // gives "a-b:c".
        for (size_t i = 0; i < name.size(); ++i) {
            if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
                add('-');
                ++i;
            } else {
                add(name[i]);
            }
        }
    }
    void escaped(std::string_view text)
    {
        size_t from = 0;
        // Only &, < and > are replaced. The runs of text between them are copied in single pieces.
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '&' && c != '<' && c != '>')
                continue;
            add(text.substr(from, i - from));
            add(c == '&' ? std::string_view("&amp;") : c == '<' ? std::string_view("&lt;") : std::string_view("&gt;"));
            from = i + 1;
        }
        add(text.substr(from));
    }
    void hexUpper(const unsigned char* bytes, int count)
    {
        static constexpr char digits[] = "0123456789ABCDEF";
        char* p = room(count * 2);
        // The high nibble is written first, so the byte 0x3A gives "3A".
        for (int i = 0; i < count; ++i) {
            *p++ = digits[bytes[i] >> 4];
            *p++ = digits[bytes[i] & 15];
        }
        m_cur = p;
    }
    void hexLower(QByteArrayView bytes)
    {
        static constexpr char digits[] = "0123456789abcdef";
        char* p = room(bytes.size() * 2);
        for (const char b : bytes) {
            const auto c = static_cast<unsigned char>(b);
            *p++ = digits[c >> 4];
            *p++ = digits[c & 15];
        }
        m_cur = p;
    }

private:
    Q_NEVER_INLINE void grow(qsizetype bytes)
    {
        // The offset is taken before the resize because the resize may move the data.
        const qsizetype used = m_cur - m_target.constData();
        // Doubling keeps the cost of many small appends linear; a single request larger than that
        // is met exactly.
        m_target.resize(std::max(used + bytes, m_target.size() * 2));
        m_cur = m_target.data() + used;
        m_end = m_target.data() + m_target.size();
    }

    QByteArray& m_target;
    char* m_cur;
    char* m_end;
};

// Whether each name of the file holds a colon, found once per name rather than once per tag.
class ColonNames
{
public:
    bool has(const SerzReader& reader)
    {
        // m_known is indexed by name id. It grows to fit the id, or to twice its size, and new
        // entries are filled as unknown.
        const quint32 id = reader.nameId();
        if (id >= m_known.size())
            m_known.resize(std::max<size_t>(id + 1, m_known.size() * 2), unknown);
        if (m_known[id] == unknown)
            m_known[id] = reader.name().find(':') == std::string_view::npos ? without : with;
        return m_known[id] == with;
    }

private:
    static constexpr quint8 unknown = 0, without = 1, with = 2;
    std::vector<quint8> m_known = std::vector<quint8>(256, unknown);
};

// Writes a value's text. UInt64 goes through unsignedInteger, floats use "%.6g", strings are
// escaped, and every other type goes through integer().
void scalar(Out& out, const SerzReader& reader)
{
    switch (reader.type()) {
    case SerzType::UInt64:
        out.number(reader.unsignedInteger());
        break;
    case SerzType::Float32:
    case SerzType::Float64: {
        out.floating(reader.number(), std::chars_format::general, 6);
        break;
    }
    case SerzType::String:
        out.escaped(reader.text());
        break;
    default:
        out.number(reader.integer());
        break;
    }
}

} // namespace

void appendSerzXml(SerzReader& reader, QByteArray& target)
{
    Out out(target);
    ColonNames colons;
    out.add("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
    bool openPending = false; // an open tag waits for its ">" or "/>"
    for (;;) {
        const SerzEvent event = reader.next();
        // An Open directly followed by its Close becomes a self-closing tag such as "<x/>", and no
        // closing line is written.
        if (openPending) {
            openPending = false;
            if (event == SerzEvent::Close) {
                out.add("/>\n");
                continue;
            }
            out.add(">\n");
        }
        // End is checked only after a pending tag has been finished, so the last open tag is never
        // left without its ">".
        if (event == SerzEvent::End)
            break;
        // A record at depth 1 gets no tab, and each deeper level adds one tab.
        out.tabs(reader.depth() - 1);
        switch (event) {
        case SerzEvent::Open:
            out.add('<');
            out.tag(reader.name(), colons.has(reader));
            // Only the root element carries the namespace declaration and the version attribute.
            if (reader.depth() == 1)
                out.add(" xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\"");
            // An id of 0 writes no d:id attribute.
            if (reader.id() != 0) {
                out.add(" d:id=\"");
                out.number(reader.id());
                out.add('"');
            }
            openPending = true;
            break;
        case SerzEvent::Close:
            out.add("</");
            out.tag(reader.name(), colons.has(reader));
            out.add(">\n");
            break;
        case SerzEvent::Value:
            out.add('<');
            out.tag(reader.name(), colons.has(reader));
            out.add(" d:type=\"");
            out.add(reader.typeName());
            // The element text shows only six significant digits, so the exact double is also
            // given as the upper-case hex of its eight bytes.
            if (serzTypeIsFloat(reader.type())) {
                // The exact value: the double's bytes in memory order.
                const double exact = reader.number();
                unsigned char bytes[8];
                std::memcpy(bytes, &exact, 8);
                out.add("\" d:alt_encoding=\"");
                out.hexUpper(bytes, 8);
                out.add("\" d:precision=\"string");
            }
            out.add("\">");
            scalar(out, reader);
            out.add("</");
            out.tag(reader.name(), colons.has(reader));
            out.add(">\n");
            break;
        case SerzEvent::Array: {
            out.add('<');
            out.tag(reader.name(), colons.has(reader));
            out.add(" d:numElements=\"");
            out.number(reader.arraySize());
            out.add("\" d:elementType=\"");
            out.add(reader.typeName());
            const bool floats = serzTypeIsFloat(reader.type());
            out.add(floats ? "\" d:precision=\"string\">" : "\">");
            // Elements are separated by single spaces. Float elements use fixed notation with
            // seven decimals, so 1 is written as "1.0000000".
            for (int i = 0; i < reader.arraySize(); ++i) {
                if (i > 0)
                    out.add(' ');
                if (floats)
                    out.floating(reader.arrayElement(i), std::chars_format::fixed, 7);
                else if (reader.type() == SerzType::UInt64)
                    out.number(quint64(reader.arrayInteger(i)));
                else
                    out.number(reader.arrayInteger(i));
            }
            out.add("</");
            out.tag(reader.name(), colons.has(reader));
            out.add(">\n");
            break;
        }
        case SerzEvent::Reference:
            out.add('<');
            out.tag(reader.name(), colons.has(reader));
            out.add(" d:type=\"ref\">");
            out.number(reader.id());
            out.add("</");
            out.tag(reader.name(), colons.has(reader));
            out.add(">\n");
            break;
        case SerzEvent::Nil:
            out.add("<d:nil/>\n");
            break;
        case SerzEvent::Blob:
            out.add("<d:blob d:size=\"");
            out.number(reader.blob().size());
            out.add("\">");
            out.hexLower(reader.blob());
            out.add("</d:blob>\n");
            break;
        case SerzEvent::End:
        case SerzEvent::Marker:
            break;
        }
    }
}

QByteArray serzToXml(QByteArrayView data, const QString& fileName)
{
    SerzReader reader(data, fileName);
    QByteArray out;
    // Out begins by resizing to this capacity, so output up to seven times the input size needs no
    // further growth.
    out.reserve(data.size() * 7); // what real files grow by
    appendSerzXml(reader, out);
    return out;
}
