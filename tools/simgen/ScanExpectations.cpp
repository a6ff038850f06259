#include "ScanExpectations.h"

namespace simgen {

namespace {

// The scan's text repair: a fixed list of replacements, in this order.
QByteArray repaired(QByteArray text)
{
    text.replace("'", "-");
    text.replace("\"", "");
    text.replace("&quot;", "");
    text.replace("\xC3\xBC", "\xFC");
    text.replace("\xC3\x96", "\xD6");
    text.replace("\xC3\x9F", "\xDF");
    text.replace("&apos;", "");
    return text;
}

// Windows-1252 to QString. The five bytes the code page leaves open keep their own code, as the
// scan's decoder does.
QString fromWindows1252(const QByteArray& bytes)
{
    static constexpr char16_t high[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
        0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
        0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.append(byte >= 0x80 && byte < 0xA0 ? QChar(high[byte - 0x80]) : QChar(char16_t(byte)));
    }
    return text;
}

// The element text as an XML parser hands it over.
QString parsed(const QByteArray& raw)
{
    QByteArray text = raw;
    text.replace("&lt;", "<");
    text.replace("&gt;", ">");
    text.replace("&apos;", "'");
    text.replace("&quot;", "\"");
    text.replace("&amp;", "&");
    return QString::fromUtf8(text);
}

// German first, English when the German text is empty (the XML read of localised strings).
QString parsedLocalised(const LocalisedText& text)
{
    const QString german = text.germanSelfClosing ? QString() : parsed(text.german);
    return german.isEmpty() ? parsed(text.english) : german;
}

} // namespace

QString expectedLocoName(const LocalisedText& name)
{
    // The English line stands in only for a German element with nothing between its tags; a
    // self-closing German element gives an empty name.
    QByteArray value = name.germanSelfClosing ? QByteArray() : (name.german.isEmpty() ? name.english : name.german);
    if (value.isEmpty())
        value = "Keine Lok ausgew\xE4hlt";
    return fromWindows1252(repaired(value));
}

QString expectedStartPoint(const LocalisedText& startLocation)
{
    const QByteArray german = startLocation.germanSelfClosing ? QByteArray() : startLocation.german;
    return fromWindows1252(repaired(german.isEmpty() ? startLocation.english : german));
}

QString expectedScenarioName(const LocalisedText& displayName)
{
    // Our names stay within Latin-1, where Windows-1252 agrees with it.
    const QString name = parsedLocalised(displayName).replace(u'\'', u'-');
    return fromWindows1252(repaired(name.toLatin1()));
}

QString expectedRouteName(const LocalisedText& displayName)
{
    return parsedLocalised(displayName).replace(u'\'', u'-');
}

} // namespace simgen
