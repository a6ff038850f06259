/*
 * Tests reading the player's loco from a scenario properties file. The reader finds the first
 * exact player-driver marker and starts a window 54 lines above it, clamped to the file's first
 * line. From there it looks for the roles in turn: English and German names, provider, product,
 * start point, loco class and file path. A role that is missing leaves every later role empty. The
 * lines become a name, a start point, a category and a LocoInformation path, and a provider folder
 * that does not exist drops the loco. Marker and railfan detection are checked byte for byte.
 */
#include "common/Cp1252.h"
#include "scan/PropertiesLines.h"
#include "scan/SpielerLok.h"
#include "scan_Fixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;

const QString kKeineLok = QStringLiteral("Keine Lok ausgewählt");

// Joins the lines with LF and encodes them with toCp1252, giving the single-byte form that the
// line readers take as input.
QByteArray linesToBytes(const QStringList& lines)
{
    return toCp1252(lines.join(QLatin1Char('\n')));
}

// A file of the given length whose numbered lines (from 1) hold the given texts; the rest filler.
QByteArray numberedFile(int lineCount, const QMap<int, QString>& lines)
{
    QStringList all;
    // Each filler line carries its own number, so a test can tell which line landed in a field,
    // for example "\t<Filler>4</Filler>".
    for (int i = 1; i <= lineCount; ++i)
        all << lines.value(i, QStringLiteral("\t<Filler>%1</Filler>").arg(i));
    return linesToBytes(all);
}

// The only spelling that counts as the player driver: value 1, double quotes, and no space or line
// break inside.
const QString kMarker = QStringLiteral("<PlayerDriver d:type=\"bool\">1</PlayerDriver>");

QString english(const QString& text)
{
    return QStringLiteral("<English d:type=\"cDeltaString\">%1</English>").arg(text);
}
QString german(const QString& text)
{
    return QStringLiteral("<German d:type=\"cDeltaString\">%1</German>").arg(text);
}

TEST(ScanLoco, WindowStartsFiftyFourLinesAboveThePlayerDriverLine)
{
    const QByteArray bytes = numberedFile(310,
        {
            { 245, english(QStringLiteral("Outside")) },
            { 246, english(QStringLiteral("Inside")) },
            { 247, german(QString()) },
            { 248, QStringLiteral("<Provider>DTG</Provider>") },
            { 249, QStringLiteral("<Product>Pack</Product>") },
            { 250, english(QStringLiteral("Start")) },
            { 251, german(QString()) },
            { 252, QStringLiteral("<LocoClass>LOCO_CLASS_STEAM</LocoClass>") },
            { 253, QStringLiteral("<FilePath>A\\B\\C</FilePath>") },
            { 300, kMarker },
        });
    const SpielerLok lok = leseSpielerLok(bytes);
    EXPECT_EQ(lok.lok, QStringLiteral("Inside"));
    EXPECT_EQ(lok.provider, QStringLiteral("DTG"));
    EXPECT_EQ(lok.produkt, QStringLiteral("Pack"));
    EXPECT_EQ(lok.startpunkt, QStringLiteral("Start"));
    EXPECT_EQ(lok.kategorie, QStringLiteral("Dampflok"));
    EXPECT_EQ(lok.lokoHtml, QStringLiteral("\\Assets\\A\\B\\C\\LocoInformation"));

    // One line further down and the English line of line 246 is outside the window too.
    QByteArray shifted = numberedFile(310,
        {
            { 246, english(QStringLiteral("Outside")) },
            { 247, english(QStringLiteral("Inside")) },
            { 301, kMarker },
        });
    EXPECT_EQ(
        leseSpielerLokZeilen(shifted).english1, QStringLiteral("<English d:type=\"cDeltaString\">Inside</English>"));
}

// An empty German element falls back to the English name. A self-closing German element, or a
// missing English name, gives "Keine Lok ausgewählt". Double quotes are dropped and an apostrophe
// becomes "-". An empty German start point falls back to the fixture's "Platform 1".
TEST(ScanLoco, NameAndStartPointRules)
{
    const QString closedEmpty = german(QString());
    const QString selfClosing = QStringLiteral("<German d:type=\"cDeltaString\"/>");
    const struct
    {
        QString germanName;
        QString englishName;
        QString expectedName;
        QString germanStart;
        QString expectedStart;
    } cases[] = {
        { closedEmpty, QStringLiteral("BR 101"), QStringLiteral("BR 101"), closedEmpty, QStringLiteral("Platform 1") },
        { german(QStringLiteral("BR 101 DB")), QStringLiteral("BR 101"), QStringLiteral("BR 101 DB"),
            german(QStringLiteral("Gleis 1")), QStringLiteral("Gleis 1") },
        { selfClosing, QStringLiteral("BR 101"), kKeineLok, selfClosing, QStringLiteral("Platform 1") },
        { closedEmpty, QString(), kKeineLok, closedEmpty, QStringLiteral("Platform 1") },
        { german(QStringLiteral("Bob's \"Lok\"")), QString(), QStringLiteral("Bob-s Lok"), closedEmpty,
            QStringLiteral("Platform 1") },
    };
    // Each case changes only these three lines of the default fixture scenario.
    for (const auto& c : cases) {
        ScenarioContent content;
        content.locoGermanLine = c.germanName;
        content.locoEnglish = c.englishName;
        content.startGermanLine = c.germanStart;
        const SpielerLok lok = leseSpielerLok(scenarioXml(content));
        EXPECT_EQ(lok.lok, c.expectedName) << c.germanName.toStdString();
        EXPECT_EQ(lok.startpunkt, c.expectedStart) << c.germanStart.toStdString();
    }
}

// The same letters go through CRLF line endings and are still repaired, as are the category and
// product.
TEST(ScanLoco, Utf8LettersOfNameAndStartPointAreRepaired)
{
    ScenarioContent content;
    content.locoGermanLine = german(QStringLiteral("Triebzug Führerstand"));
    content.startGermanLine = german(QStringLiteral("Gießen Süd"));
    content.crlf = true;
    const SpielerLok lok = leseSpielerLok(scenarioXml(content));
    EXPECT_EQ(lok.lok, QStringLiteral("Triebzug Führerstand"));
    EXPECT_EQ(lok.startpunkt, QStringLiteral("Gießen Süd"));
    EXPECT_EQ(lok.kategorie, QStringLiteral("Electric"));
    EXPECT_EQ(lok.produkt, QStringLiteral("BR101Pack"));
}

TEST(ScanLoco, AnchorNearTheTopAndShortFilesReadNothingBeyondTheEnd)
{
    // The player-driver line is line 10: the window starts at line 1.
    const QByteArray nearTop = numberedFile(12,
        {
            { 1, english(QStringLiteral("First")) },
            { 2, german(QStringLiteral("Erste")) },
            { 3, QStringLiteral("<Provider>P</Provider>") },
            { 10, kMarker },
        });
    SpielerLokZeilen zeilen = leseSpielerLokZeilen(nearTop);
    EXPECT_EQ(ZeilenWert(zeilen.german1), QStringLiteral("Erste"));
    EXPECT_EQ(zeilen.produkt, QStringLiteral("\t<Filler>4</Filler>"));
    // No English line follows after the German one, so this field and every later one stays empty.
    EXPECT_TRUE(zeilen.english2.isEmpty());
    EXPECT_TRUE(zeilen.lokKlasse.isEmpty());
    EXPECT_TRUE(zeilen.dateiPfad.isEmpty());

    // The provider line is the last line: no product line, and nothing after it.
    const QByteArray providerLast = linesToBytes({ english(QStringLiteral("E")), german(QStringLiteral("G")), kMarker,
        QStringLiteral("<Provider>P</Provider>") });
    // The provider is the file's last line, so there is no product line, and path and start point
    // are empty. An empty path still gives "\Assets\\LocoInformation".
    zeilen = leseSpielerLokZeilen(providerLast);
    EXPECT_EQ(ZeilenWert(zeilen.provider), QStringLiteral("P"));
    EXPECT_TRUE(zeilen.produkt.isEmpty());
    const SpielerLok lok = leseSpielerLok(providerLast);
    EXPECT_EQ(lok.lok, QStringLiteral("G"));
    EXPECT_EQ(lok.startpunkt, QString());
    EXPECT_EQ(lok.lokoHtml, QStringLiteral("\\Assets\\\\LocoInformation"));

    // Once a marker is missing the file has ended: the later lines are missing too.
    zeilen = leseSpielerLokZeilen(
        linesToBytes({ english(QStringLiteral("E")), kMarker, QStringLiteral("<Provider>P</Provider>") }));
    // No German line follows the English one, so the provider is empty too, even though a provider
    // line is present.
    EXPECT_TRUE(zeilen.german1.isEmpty());
    EXPECT_TRUE(zeilen.provider.isEmpty());
    EXPECT_EQ(leseSpielerLok(linesToBytes({ english(QStringLiteral("E")), kMarker })).lok, kKeineLok);

    // Without a player driver nothing is taken from the file.
    const QByteArray noDriver = linesToBytes(
        { english(QStringLiteral("E")), QStringLiteral("<PlayerDriver d:type=\"bool\">0</PlayerDriver>") });
    // A marker with value 0 is not the player driver: the position is -1 and no lines are taken.
    EXPECT_TRUE(leseSpielerLokZeilen(noDriver).english1.isEmpty());
    EXPECT_EQ(spielerFahrerPosition(noDriver), -1);
}

// The injected exists callback records every folder asked about. It reports only paths ending in
// "DTG", the fixture's default provider.
TEST(ScanLoco, MissingProviderFolderSkipsWithOneLogLine)
{
    TestContext t;
    QStringList asked;
    const auto exists = [&](const QString& folder) {
        asked << folder;
        return folder.endsWith(QLatin1String("DTG"));
    };
    ScenarioContent content;
    EXPECT_TRUE(
        ErmittleSpielerLok(scenarioXml(content), QStringLiteral("C:\\RW"), t.programFolder, exists).has_value());
    EXPECT_TRUE(errorLog(t).isEmpty());

    content.provider = QStringLiteral("Missing");
    EXPECT_FALSE(
        ErmittleSpielerLok(scenarioXml(content), QStringLiteral("C:\\RW"), t.programFolder, exists).has_value());
    // Provider folders are formed as root + "\Assets\" + provider, one query per call.
    EXPECT_EQ(asked, QStringList({ QStringLiteral("C:\\RW\\Assets\\DTG"), QStringLiteral("C:\\RW\\Assets\\Missing") }));
    const QStringList log = errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(" >Provider C:\\RW\\Assets\\Missing existiert nicht. Lok ignoriert !")))
        << log[0].toStdString();
}

// Only "Railfan", "railfan" and "RailFan" are accepted. "RAILFAN" and "railFan" are not, so the
// match is not case-insensitive.
TEST(ScanLoco, RailfanAndPlayerDriverMarkersAreExact)
{
    EXPECT_TRUE(istRailfanAufgabe("a\n<Description>A Railfan tour</Description>\n"));
    EXPECT_TRUE(istRailfanAufgabe("railfan"));
    EXPECT_TRUE(istRailfanAufgabe("RailFan"));
    EXPECT_FALSE(istRailfanAufgabe("RAILFAN only in capitals"));
    EXPECT_FALSE(istRailfanAufgabe("railFan"));
    const QByteArray marker = "<PlayerDriver d:type=\"bool\">1</PlayerDriver>";
    const QByteArray other = "<PlayerDriver d:type=\"bool\">0</PlayerDriver>\n";
    // The first marker is found wherever it stands: at the very start, after near misses, at the end.
    EXPECT_EQ(spielerFahrerPosition(marker), 0);
    // The result is the byte offset of the first marker: "x\n\t" is 3 bytes long.
    EXPECT_EQ(spielerFahrerPosition("x\n\t" + marker + "\n" + marker), 3);
    // "vv<PlayerDri" is 12 bytes long. A partial marker does not hide the full one that follows
    // it.
    EXPECT_EQ(spielerFahrerPosition(other + "vv<PlayerDri" + marker), other.size() + 12);
    EXPECT_EQ(spielerFahrerPosition(marker.chopped(1)), -1);
    // A line break, a leading space or single quotes each make the marker unknown, giving -1.
    EXPECT_EQ(spielerFahrerPosition("<PlayerDriver d:type=\"bool\">\n1</PlayerDriver>"), -1);
    EXPECT_EQ(spielerFahrerPosition("<PlayerDriver d:type=\"bool\"> 1</PlayerDriver>"), -1);
    EXPECT_EQ(spielerFahrerPosition("<PlayerDriver d:type='bool'>1</PlayerDriver>"), -1);
}

} // namespace
