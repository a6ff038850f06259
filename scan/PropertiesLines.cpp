#include "scan/PropertiesLines.h"

#include "common/Cp1252.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view kPlayerDriver = "<PlayerDriver d:type=\"bool\">1</PlayerDriver>";
constexpr int kWindowLinesAbove = 54;

qsizetype find(const QByteArray& bytes, std::string_view marker, qsizetype from)
{
    if (from >= bytes.size())
        return -1;
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    const std::size_t hit = text.find(marker, std::size_t(from));
    return hit == std::string_view::npos ? -1 : qsizetype(hit);
}

// Start of the line that lies the given number of lines above the line holding the position
// (0 lines: that line itself); the file's start when there are fewer lines above.
qsizetype lineStartAbove(const QByteArray& bytes, qsizetype position, int linesAbove)
{
    const char* data = bytes.constData();
    int newlines = 0;
    for (qsizetype i = position - 1; i >= 0; --i) {
        if (data[i] == '\n' && newlines++ == linesAbove)
            return i + 1;
    }
    return 0;
}

qsizetype lineStartOf(const QByteArray& bytes, qsizetype position)
{
    return lineStartAbove(bytes, position, 0);
}

// Offset just past the line's LF, or the size when the line is the last.
qsizetype nextLineStart(const QByteArray& bytes, qsizetype position)
{
    if (position >= bytes.size())
        return bytes.size();
    const void* newline = memchr(bytes.constData() + position, '\n', size_t(bytes.size() - position));
    return newline ? static_cast<const char*>(newline) - bytes.constData() + 1 : bytes.size();
}

QString lineText(const QByteArray& bytes, qsizetype start, qsizetype next)
{
    qsizetype end = next;
    if (end > start && bytes[end - 1] == '\n')
        --end;
    if (end > start && bytes[end - 1] == '\r')
        --end;
    return fromCp1252(bytes.constData() + start, end - start);
}

// Walks the lines one marker after the other; every search starts on the line after the one taken.
class LineCursor
{
public:
    explicit LineCursor(const QByteArray& bytes, qsizetype start)
        : m_bytes(bytes)
        , m_position(start)
    {
    }

    // The marked lines lie close together, a few lines apart: a plain search is quickest.
    QString takeLineWith(std::string_view marker)
    {
        const qsizetype hit = find(m_bytes, marker, m_position);
        if (hit < 0) {
            m_position = m_bytes.size();
            return {};
        }
        return takeLineAt(lineStartOf(m_bytes, hit));
    }

    QString takeNextLine()
    {
        if (m_position >= m_bytes.size())
            return {};
        return takeLineAt(m_position);
    }

private:
    QString takeLineAt(qsizetype start)
    {
        const qsizetype next = nextLineStart(m_bytes, start);
        m_position = next;
        return lineText(m_bytes, start, next);
    }

    const QByteArray& m_bytes;
    qsizetype m_position;
};

} // namespace

namespace {

// Whether one of the words stands around the "f" or "F" found at the offset (index 4 of each word).
bool railfanAround(const QByteArray& bytes, qsizetype at)
{
    if (at < 4 || at + 3 > bytes.size())
        return false;
    const std::string_view word(bytes.constData() + at - 4, 7);
    return word == "Railfan" || word == "railfan" || word == "RailFan";
}

bool railfanAt(const QByteArray& bytes, char letter)
{
    const char* data = bytes.constData();
    const char* end = data + bytes.size();
    for (const char* p = data; p < end;) {
        const void* hit = memchr(p, letter, size_t(end - p));
        if (!hit)
            return false;
        const qsizetype at = static_cast<const char*>(hit) - data;
        if (railfanAround(bytes, at))
            return true;
        p = data + at + 1;
    }
    return false;
}

} // namespace

bool istRailfanAufgabe(const QByteArray& bytes)
{
    // The letter "f" is rare in the simulator's files, and each spelling has it at the same place.
    return railfanAt(bytes, 'f') || railfanAt(bytes, 'F');
}

qsizetype spielerFahrerPosition(const QByteArray& bytes)
{
    // The marker may stand far down the file. Its "v" is rare in the simulator's files, so the
    // library's fast byte search for it, with a comparison at each hit, passes over most bytes
    // quickest.
    constexpr qsizetype kRareOffset = qsizetype(kPlayerDriver.find('v'));
    const qsizetype length = qsizetype(kPlayerDriver.size());
    const char* data = bytes.constData();
    const char* end = data + bytes.size();
    for (const char* from = data + kRareOffset; from < end;) {
        const char* hit = static_cast<const char*>(memchr(from, 'v', std::size_t(end - from)));
        if (!hit)
            return -1;
        const qsizetype at = hit - data - kRareOffset;
        if (at + length <= bytes.size() && std::memcmp(data + at, kPlayerDriver.data(), std::size_t(length)) == 0)
            return at;
        from = hit + 1;
    }
    return -1;
}

SpielerLokZeilen leseSpielerLokZeilen(const QByteArray& bytes)
{
    return leseSpielerLokZeilen(bytes, spielerFahrerPosition(bytes));
}

SpielerLokZeilen leseSpielerLokZeilen(const QByteArray& bytes, qsizetype spielerFahrer)
{
    if (spielerFahrer < 0)
        return {};
    const qsizetype windowStart = lineStartAbove(bytes, spielerFahrer, kWindowLinesAbove);

    LineCursor cursor(bytes, windowStart);
    SpielerLokZeilen lines;
    lines.english1 = cursor.takeLineWith("<English");
    lines.german1 = cursor.takeLineWith("<German");
    lines.provider = cursor.takeLineWith("<Provider");
    lines.produkt = cursor.takeNextLine();
    lines.english2 = cursor.takeLineWith("<English");
    lines.german2 = cursor.takeLineWith("<German");
    lines.lokKlasse = cursor.takeLineWith("<LocoClass");
    lines.dateiPfad = cursor.takeLineWith("<FilePath");
    return lines;
}
