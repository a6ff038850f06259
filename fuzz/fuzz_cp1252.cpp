// The Windows-1252 codec: every byte string survives the way to characters and back, and every
// character maps to its own byte or to "?".
#include "common/Cp1252.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_cp1252: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    // Bytes to characters and back.
    const QString text = fromCp1252(bytes);
    check(text.size() == bytes.size(), "one character per byte");
    check(toCp1252(text) == bytes, "bytes survive the round trip");
    check(fromCp1252(bytes.constData(), bytes.size()) == text, "both decoders agree");
    for (qsizetype i = 0; i < text.size(); ++i)
        check(cp1252Code(text[i]) == static_cast<unsigned char>(bytes[i]), "cp1252Code matches the decoder");

    // The same input read as UTF-16 characters: each one becomes its byte or "?", appended behind
    // what the buffer held.
    const QString characters(reinterpret_cast<const QChar*>(data), qsizetype(size / 2));
    QByteArray out = bytes.left(3);
    const qsizetype prefix = out.size();
    appendCp1252(out, characters);
    check(out.size() == prefix + characters.size(), "one byte per character");
    check(out.left(prefix) == bytes.left(prefix), "what was there stays");
    const QString back = fromCp1252(out.mid(prefix));
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const unsigned char code = static_cast<unsigned char>(out[prefix + i]);
        check(code == cp1252Code(characters[i]), "appendCp1252 matches cp1252Code");
        check(back[i] == characters[i] || code == '?', "a character with a byte comes back unchanged");
    }
    return 0;
}
