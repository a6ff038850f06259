/*
 * Checks three scan text helpers on fixed cases: the repairs of BereinigeText, StartZeit's
 * conversion of seconds to a clock time, and ZeilenWert with ZeilenWertLaenge on single XML lines.
 */
#include "common/Cp1252.h"
#include "scan/BereinigeText.h"
#include "scan/SpielerLok.h"
#include "scan/StartZeit.h"

#include <gtest/gtest.h>

namespace {

// Texts as the line reader hands them over: the file's bytes, one Windows-1252 character each.
QString raw(const char* bytes)
{
    // Each byte becomes one character, so UTF-8 "ü" (C3 BC) arrives as two characters, which is
    // the form the repairs work on.
    return fromCp1252(QByteArray(bytes));
}

// The cases show the order: "'" turns into '-', &apos; and quotes vanish, then the UTF-8 pairs for
// ü, ß and Ö are joined into single bytes while other pairs and other references stay; the C3
// &quot; BC case joins only because the reference is removed first.
TEST(ScanText, BereinigeTextRepairsInItsOrder)
{
    const struct
    {
        const char* input;
        const char* expected; // Windows-1252 bytes
    } cases[] = {
        { "", "" },
        { "Bob's Express", "Bob-s Express" },
        { "Bob&apos;s Express", "Bobs Express" }, // the reference goes without a hyphen
        { "\"Rheingold\" Express", "Rheingold Express" },
        { "&quot;Rheingold&quot; Express", "Rheingold Express" },
        { "Gr\xC3\xBC\xC3\x9F Gott", "Gr\xFC\xDF Gott" }, // UTF-8 "ü" and "ß"
        { "\xC3\x96"
          "BB 1116",
            "\xD6"
            "BB 1116" }, // UTF-8 "Ö"
        { "K\xC3\xB6ln \xC3\xA4 \xC3\x9C", "K\xC3\xB6ln \xC3\xA4 \xC3\x9C" }, // "ö", "ä", "Ü" stay two characters
        { "\xC3&quot;\xBC", "\xFC" }, // the quote reference is removed before the letter is joined
        { "A &amp; B &lt;1&gt; &#39;", "A &amp; B &lt;1&gt; &#39;" },
        { "Plain text 123", "Plain text 123" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BereinigeText(raw(c.input)), raw(c.expected)) << c.input;
}

// Whole seconds give hours and minutes, truncated: 45015 is 12 h 30 min 15 s, so "12:30". Anything
// after '.' or ',' is dropped, and hours run past 24 (90000 gives "25:00"). Signs, exponents,
// letters and blanks give no value.
TEST(ScanText, StartZeitFromSecondsAfterMidnight)
{
    const struct
    {
        const char* input;
        const char* expected;
    } cases[] = {
        { "25200", "07:00" },
        { "25200.5", "07:00" },
        { "25200,5", "07:00" },
        { "45015", "12:30" },
        { "30", "00:00" },
        { "90000", "25:00" },
        { "3599.999", "00:59" },
        { "0", "00:00" },
        { "36000", "10:00" },
        { "600", "00:10" },
    };
    for (const auto& c : cases) {
        const auto zeit = StartZeit(QString::fromLatin1(c.input));
        // ASSERT stops at the first case without a value, so *zeit is never read from an empty
        // optional.
        ASSERT_TRUE(zeit.has_value()) << c.input;
        EXPECT_EQ(*zeit, QString::fromLatin1(c.expected)) << c.input;
    }
    for (const char* invalid : { "", "abc", "-5", "12a", "1e5", " " })
        EXPECT_FALSE(StartZeit(QString::fromLatin1(invalid)).has_value()) << invalid;
}

// The length equals the index of the first "</" minus the index of the first '>' minus one, with
// -1 for a missing mark: "</a>text" gives 0 - 3 - 1 = -4, and the self-closing German line gives
// -1 - 30 - 1 = -32. In every case here with a length that is not positive, the value is empty.
TEST(ScanText, ZeilenWertTakesTheSpanBetweenFirstGreaterAndFirstClosingTag)
{
    const struct
    {
        const char* line;
        const char* value;
        qsizetype length;
    } cases[] = {
        { "\t\t<English d:type=\"cDeltaString\">BR 101</English>", "BR 101", 6 },
        { "<German d:type=\"cDeltaString\"></German>", "", 0 },
        { "<German d:type=\"cDeltaString\"/>", "", -32 },
        { "name only</English", "name only", 9 },
        { "no markup at all", "", -1 },
        { "</a>text", "", -4 },
        { "", "", -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZeilenWert(raw(c.line)), raw(c.value)) << c.line;
        EXPECT_EQ(ZeilenWertLaenge(raw(c.line)), c.length) << c.line;
    }
}

} // namespace
