/*
 * Converts between Windows-1252 bytes and QString with one table: bytes below 0x80 and from 0xA0
 * up map to the code point of the same value, while the 32 bytes 0x80 to 0x9F look theirs up in
 * kHighControls. Encoding reverses this by searching the table, and a character found nowhere
 * becomes '?'.
 */
#include "common/Cp1252.h"

#include <array>

namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the rest of the range maps to itself.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

} // namespace

QString fromCp1252(const char* data, qsizetype size)
{
    // One character per byte, so the result is sized up front and filled in place.
    QString result(size, Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // For example, byte 0x80 takes table entry 0, while 0xE4 passes through as U+00E4.
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return result;
}

QString fromCp1252(const QByteArray& bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}

unsigned char cp1252Code(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    // A linear search over the 32 entries; the index found plus 0x80 is the byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    // U+003F itself also yields '?', so a caller cannot tell it from an unmappable character by
    // the result alone.
    return '?';
}

void appendCp1252(QByteArray& out, QStringView text)
{
    const qsizetype offset = out.size();
    // Grows by one byte per UTF-16 unit; a character outside the BMP arrives as two surrogates,
    // and each becomes '?'.
    out.resize(offset + text.size());
    char* bytes = out.data() + offset;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        bytes[i] = static_cast<char>(c.unicode() < 0x80 ? c.unicode() : cp1252Code(c));
    }
}

QByteArray toCp1252(const QString& text)
{
    QByteArray result;
    appendCp1252(result, text);
    return result;
}
