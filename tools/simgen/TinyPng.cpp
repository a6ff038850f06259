/*
 * Builds a complete PNG byte stream for a one-colour RGB picture: the signature, then IHDR, IDAT
 * and IEND chunks. appendChunk frames each chunk with a big-endian length and a CRC-32 over type
 * and data. The pixel rows go into a zlib stream that holds them in one stored deflate block and
 * ends with an Adler-32 of the raw rows, so no compression library is needed.
 */
#include "TinyPng.h"

#include <array>

namespace simgen {

namespace {

quint32 crc32(const QByteArray& bytes)
{
    // The table is computed once, on the first call, and reused by every later call.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFU;
    for (char c : bytes)
        crc = table[(crc ^ static_cast<unsigned char>(c)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

quint32 adler32(const QByteArray& bytes)
{
    quint32 a = 1;
    quint32 b = 0;
    for (char c : bytes) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    // Example: a single zero byte leaves a = 1 and b = 1, giving 0x00010001.
    return (b << 16) | a;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    // Most significant byte first: 0x0102 is written as 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    // The CRC covers type and data, while the length written before them counts the data alone.
    // For IEND the data is empty, so its length is 0.
    const QByteArray typed = QByteArray(type) + data;
    appendBigEndian(out, quint32(data.size()));
    out.append(typed);
    appendBigEndian(out, crc32(typed));
}

} // namespace

QByteArray tinyPng(int width, int height, quint32 rgb)
{
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append("\x08\x02\x00\x00\x00", 5); // 8 bits per channel, RGB, no interlace

    // Example: width 2 and rgb 0x112233 give the row 00 11 22 33 11 22 33, and the raw data is
    // height copies of that row.
    QByteArray row(1, '\0'); // filter "none"
    for (int x = 0; x < width; ++x) {
        row.append(char((rgb >> 16) & 0xFF));
        row.append(char((rgb >> 8) & 0xFF));
        row.append(char(rgb & 0xFF));
    }
    const QByteArray raw = row.repeated(height);

    // zlib stream with one stored (uncompressed) deflate block; fine for pictures this small.
    QByteArray zlib("\x78\x01", 2);
    zlib.append('\x01');
    const auto length = quint16(raw.size());
    zlib.append(char(length & 0xFF)).append(char(length >> 8));
    zlib.append(char(~length & 0xFF)).append(char((~length >> 8) & 0xFF));
    zlib.append(raw);
    appendBigEndian(zlib, adler32(raw));

    QByteArray png("\x89PNG\r\n\x1A\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace simgen
