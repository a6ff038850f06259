/*
 * Emits the simulator's properties-file XML into one growing byte buffer, one whole line per call,
 * indented with one tab per depth level. Composite writers such as localised(), guid() and
 * absoluteBlueprint() nest open(), value() and close() at rising depths. Text is appended exactly
 * as given, so callers must pass it already escaped. withLineEnds() rewrites the line ends of the
 * finished buffer in one pass.
 */
#include "XmlOut.h"

#include <cstring>

namespace simgen {

namespace {

void appendHex(QByteArray& out, quint64 value, int digits)
{
    static const char hex[] = "0123456789abcdef";
    // Writes exactly digits lower-case characters, most significant digit first: appendHex(0xAB,
    // 4) gives 00ab.
    for (int i = digits - 1; i >= 0; --i)
        out.append(hex[(value >> (4 * i)) & 0xF]);
}

// The little-endian bytes of the double in upper-case hex, as in d:alt_encoding="0000000000A4EF40".
QByteArray altEncoding(double value)
{
    quint64 bits = 0;
    // memcpy reads the bit pattern of the double. Example: 1.0 has the bits 0x3FF0000000000000,
    // whose bytes from the lowest up give 000000000000F03F.
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray out;
    for (int i = 0; i < 8; ++i)
        appendHex(out, (bits >> (8 * i)) & 0xFF, 2);
    return out.toUpper();
}

} // namespace

Guid Guid::make(Random& random)
{
    Guid guid { random.next(), random.next() };
    // Version 4 and the RFC variant, so the text looks like every other GUID in the files.
    guid.first = (guid.first & 0x0FFFFFFFFFFFFFFFULL) | 0x4000000000000000ULL;
    guid.second = (guid.second & ~0xC0ULL) | 0x80ULL;
    return guid;
}

QByteArray Guid::text() const
{
    // The first number holds Data1, Data2 and Data3; the second the last eight bytes in order.
    QByteArray out;
    out.reserve(36);
    // Data1, Data2 and Data3 are printed as numbers, most significant digit first. The last eight
    // bytes are printed lowest byte first, with a dash after the second of them. This gives groups
    // of 8-4-4-4-12 digits, 36 characters in all.
    appendHex(out, first & 0xFFFFFFFF, 8);
    out.append('-');
    appendHex(out, (first >> 32) & 0xFFFF, 4);
    out.append('-');
    appendHex(out, first >> 48, 4);
    out.append('-');
    for (int i = 0; i < 8; ++i) {
        if (i == 2)
            out.append('-');
        appendHex(out, (second >> (8 * i)) & 0xFF, 2);
    }
    return out;
}

void XmlOut::line(int depth, QByteArrayView text)
{
    indent(depth);
    m_bytes.append(text);
    m_bytes.append('\n');
}

void XmlOut::open(int depth, QByteArrayView name)
{
    indent(depth);
    m_bytes.append('<').append(name).append(">\n");
}

void XmlOut::openWithId(int depth, QByteArrayView name, quint32 id)
{
    indent(depth);
    m_bytes.append('<').append(name).append(" d:id=\"").append(QByteArray::number(id)).append("\">\n");
}

void XmlOut::close(int depth, QByteArrayView name)
{
    indent(depth);
    m_bytes.append("</").append(name).append(">\n");
}

void XmlOut::value(int depth, QByteArrayView name, QByteArrayView type, QByteArrayView text)
{
    indent(depth);
    m_bytes.append('<').append(name).append(" d:type=\"").append(type).append("\">");
    m_bytes.append(text).append("</").append(name).append(">\n");
}

void XmlOut::number(int depth, QByteArrayView name, QByteArrayView type, double value)
{
    // The value is first rounded to six significant digits as text, and the encoding is then taken
    // from that text, so the two agree. Example: 0.1234567 is written as 0.123457, with the
    // encoding of 0.123457.
    number(depth, name, type, QByteArray::number(value, 'g', 6));
}

void XmlOut::number(int depth, QByteArrayView name, QByteArrayView type, const QByteArray& text)
{
    indent(depth);
    m_bytes.append('<').append(name).append(" d:type=\"").append(type).append("\" d:alt_encoding=\"");
    m_bytes.append(altEncoding(text.toDouble())).append("\" d:precision=\"string\">");
    m_bytes.append(text).append("</").append(name).append(">\n");
}

void XmlOut::localised(int depth, QByteArrayView name, const LocalisedText& text, const Guid& key)
{
    static constexpr QByteArrayView others[] = { "French", "Italian" };
    static constexpr QByteArrayView later[] = { "Spanish", "Dutch", "Polish", "Russian" };
    // Without allLanguages the other languages still get elements, but empty ones.
    const QByteArray other = text.allLanguages ? text.english : QByteArray();

    open(depth, name);
    open(depth + 1, "Localisation-cUserLocalisedString");
    value(depth + 2, "English", "cDeltaString", text.english);
    for (QByteArrayView language : others)
        value(depth + 2, language, "cDeltaString", other);
    if (text.germanSelfClosing)
        line(depth + 2, "<German d:type=\"cDeltaString\"/>");
    else
        value(depth + 2, "German", "cDeltaString", text.german);
    for (QByteArrayView language : later)
        value(depth + 2, language, "cDeltaString", other);
    line(depth + 2, "<Other/>");
    value(depth + 2, "Key", "cDeltaString", key.text());
    close(depth + 1, "Localisation-cUserLocalisedString");
    close(depth, name);
}

void XmlOut::guid(int depth, QByteArrayView name, const Guid& guid)
{
    open(depth, name);
    open(depth + 1, "cGUID");
    open(depth + 2, "UUID");
    value(depth + 3, "e", "sUInt64", QByteArray::number(guid.first));
    value(depth + 3, "e", "sUInt64", QByteArray::number(guid.second));
    close(depth + 2, "UUID");
    value(depth + 2, "DevString", "cDeltaString", guid.text());
    close(depth + 1, "cGUID");
    close(depth, name);
}

void XmlOut::blueprintSet(int depth, QByteArrayView provider, QByteArrayView product, quint32 id)
{
    // An id of 0 means no d:id attribute. absoluteBlueprint() passes no id, so its nested set
    // never gets one.
    if (id != 0)
        openWithId(depth, "iBlueprintLibrary-cBlueprintSetID", id);
    else
        open(depth, "iBlueprintLibrary-cBlueprintSetID");
    value(depth + 1, "Provider", "cDeltaString", provider);
    value(depth + 1, "Product", "cDeltaString", product);
    close(depth, "iBlueprintLibrary-cBlueprintSetID");
}

void XmlOut::absoluteBlueprint(
    int depth, QByteArrayView name, QByteArrayView provider, QByteArrayView product, QByteArrayView blueprintId)
{
    open(depth, name);
    open(depth + 1, "iBlueprintLibrary-cAbsoluteBlueprintID");
    open(depth + 2, "BlueprintSetID");
    blueprintSet(depth + 3, provider, product);
    close(depth + 2, "BlueprintSetID");
    value(depth + 2, "BlueprintID", "cDeltaString", blueprintId);
    close(depth + 1, "iBlueprintLibrary-cAbsoluteBlueprintID");
    close(depth, name);
}

QByteArray withLineEnds(const QByteArray& text, LineEnds ends)
{
    // Mixed is handled the same way as CrLf; only the kBareLineFeed markers in the text keep some
    // lines at a bare LF.
    const bool crlf = ends != LineEnds::Lf;
    if (!crlf && !text.contains(kBareLineFeed))
        return text;
    QByteArray out;
    out.reserve(text.size() + (crlf ? text.count('\n') : 0));
    const char* begin = text.constData();
    const char* end = begin + text.size();
    const char* run = begin;
    for (const char* p = begin; p != end; ++p) {
        if (*p != '\n' && *p != kBareLineFeed)
            continue;
        out.append(run, p - run);
        // Example with CrLf: the text a, LF, b, marker, c becomes a, CR LF, b, LF, c.
        if (*p == '\n' && crlf)
            out.append('\r');
        out.append('\n');
        run = p + 1;
    }
    out.append(run, end - run);
    return out;
}

} // namespace simgen
