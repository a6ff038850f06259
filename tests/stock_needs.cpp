/*
 * Tests how readScenarioStock turns the bytes of a Scenario.bin, built by simgen::scenarioBin or
 * read from the sample files, into a list of StockNeed entries, and how blueprint keys and hashes
 * fold different spellings of one blueprint together. The needs tests compare that list through
 * described, so both order and duplicates count. Damaged input must end in FkError or SerzError,
 * never in another outcome. The key tests require the ASCII fast hash, blueprintHash and the hash
 * of blueprintKey to agree for the same names.
 */
#include "content/InstalledStock.h"
#include "content/ScenarioStock.h"
#include "content/serz/SerzError.h"
#include "tools/simgen/ScenarioBin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using simgen::BinConsist;
using simgen::BinVehicle;

namespace {

// Flattens each need into one provider|product|path line, in list order, adding "|Spieler" only to
// needs marked as the player's, so one list comparison checks content, order and the player mark
// together.
QStringList described(const QList<StockNeed>& needs)
{
    QStringList lines;
    for (const StockNeed& need : needs)
        lines << need.provider + u'|' + need.product + u'|' + need.path
                + (need.player ? QStringLiteral("|Spieler") : QString());
    return lines;
}

} // namespace

TEST(StockNeeds, EveryConsistReskinsAndThePlayerMark)
{
    const QList<BinConsist> consists {
        { BinConsist::Driver::Ai,
            { { "DTG", "Freight", "RailVehicles\\Diesel\\Class66\\Engine\\class66.xml", {}, {}, {} },
                { "DTG", "Freight", "RailVehicles\\Wagons\\HHA.xml", {}, {}, {} } } },
        { BinConsist::Driver::Player,
            { { "AP", "Class90", "RailVehicles\\Electric\\Engine\\Class90.xml", "AP", "Reskins",
                  "RailVehicles\\Electric\\Engine\\Class90_Intercity.xml" },
                // Written in another case: the same blueprint, named once, now needed by the player too.
                { "dtg", "FREIGHT", "Railvehicles/wagons/hha.XML", {}, {}, {} } } },
        { BinConsist::Driver::None, { { "DTG", "Freight", "RailVehicles\\Wagons\\MGR.xml", {}, {}, {} } } },
    };
    // The second argument to scenarioBin adds scenery after the consists, as DamagedBytesRaise
    // also relies on, so the reader must pass over that data.
    const QList<StockNeed> needs = readScenarioStock(simgen::scenarioBin(consists, 40000), QStringLiteral("x"));
    // Each vehicle gives its base blueprint first, then its reskin. The differently spelt HHA
    // wagon is not listed again; the first spelling keeps its place and gains the player mark.
    // MGR, in a consist without a driver, stays unmarked.
    EXPECT_EQ(described(needs),
        QStringList({ "DTG|Freight|RailVehicles\\Diesel\\Class66\\Engine\\class66.xml",
            "DTG|Freight|RailVehicles\\Wagons\\HHA.xml|Spieler",
            "AP|Class90|RailVehicles\\Electric\\Engine\\Class90.xml|Spieler",
            "AP|Reskins|RailVehicles\\Electric\\Engine\\Class90_Intercity.xml|Spieler",
            "DTG|Freight|RailVehicles\\Wagons\\MGR.xml" }));
}

TEST(StockNeeds, FreeRoamHasNoPlayerConsist)
{
    const QList<BinConsist> consists { { BinConsist::Driver::None, { { "P", "Q", "A\\B.xml", {}, {}, {} } } },
        { BinConsist::Driver::Ai, { { "P", "Q", "A\\C.xml", {}, {}, {} } } } };
    const QList<StockNeed> needs = readScenarioStock(simgen::scenarioBin(consists), QStringLiteral("x"));
    ASSERT_EQ(needs.size(), 2);
    // Neither the driverless consist nor the AI consist marks its needs as the player's.
    EXPECT_FALSE(needs[0].player || needs[1].player);
}

TEST(StockNeeds, DamagedBytesRaise)
{
    QByteArray bytes
        = simgen::scenarioBin({ { BinConsist::Driver::Player, { { "P", "Q", "A\\B.xml", {}, {}, {} } } } });
    // Cut in the scenery after the consists: what is passed over is checked all the same.
    const QByteArray withScenery
        = simgen::scenarioBin({ { BinConsist::Driver::Player, { { "P", "Q", "A\\B.xml", {}, {}, {} } } } }, 20000);
    // Four inputs: cut at half, the last 100 bytes of the scenery cut off, 200 zero bytes, and the
    // four signature bytes alone. Each must throw.
    for (const QByteArray& damaged : { bytes.left(bytes.size() / 2), withScenery.left(withScenery.size() - 100),
             QByteArray(200, '\0'), QByteArray("SERZ") })
        EXPECT_THROW(readScenarioStock(damaged, QStringLiteral("x")), FkError);
}

// Every byte of a real scenario damaged in turn: the stock reader gives a list or a SerzError at a
// byte of the file, never anything else.
TEST(StockNeeds, EveryDamagedByteOfARealScenarioGivesAListOrAnError)
{
    QFile file(QStringLiteral(
        FK_SAMPLES_DIR "/RobSkip__EVR-WIP-TS/Scenarios/b14becdc-35a4-4538-b0db-a1123466fc88/Scenario.bin"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    for (qsizetype at = 0; at < data.size(); ++at) {
        QByteArray damaged(data.constData(), data.size());
        // XOR with 0xFF flips every bit of the one byte at position at. Only SerzError is caught,
        // so any other exception escapes and fails the test.
        damaged[at] = char(damaged[at] ^ 0xFF);
        try {
            readScenarioStock(damaged, QStringLiteral("flip.bin"));
        } catch (const SerzError& e) {
            ASSERT_GE(e.offset(), 0) << "byte " << at;
            // The offset may equal the file size, meaning an error found at the very end of the
            // data.
            ASSERT_LE(e.offset(), data.size()) << "byte " << at;
        }
    }
}

// The real files: every one has consists with vehicles, and each standard scenario one player consist.
TEST(StockNeeds, SampleScenarios)
{
    QDir samples(QStringLiteral(FK_SAMPLES_DIR));
    int files = 0;
    int withPlayer = 0;
    for (const QString& route : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QDir scenarios(samples.filePath(route + QStringLiteral("/Scenarios")));
        for (const QString& scenario : scenarios.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(scenarios.filePath(scenario + QStringLiteral("/Scenario.bin")));
            // Scenario folders without a Scenario.bin are skipped and are not counted in files.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QList<StockNeed> needs = readScenarioStock(file.readAll(), file.fileName());
            ++files;
            EXPECT_FALSE(needs.isEmpty()) << file.fileName().toStdString();
            for (const StockNeed& need : needs) {
                EXPECT_FALSE(need.provider.isEmpty());
                EXPECT_TRUE(need.path.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive));
            }
            withPlayer += std::any_of(needs.begin(), needs.end(), [](const StockNeed& n) { return n.player; }) ? 1 : 0;
        }
    }
    EXPECT_EQ(files, 4);
    EXPECT_EQ(withPlayer, 3); // one of them is a free roam
}

// The check compares keys by hash, made from the bytes of ASCII texts directly: it must be the hash
// of the key blueprintKey spells.
TEST(StockNeeds, AsciiHashesAreTheHashesOfTheKeys)
{
    // The paths include doubled, leading and trailing separators, an empty path and odd
    // extensions. Each is tried with a real provider and product and with empty ones, and the
    // buffer is reused across calls.
    const char* const paths[] = { "RailVehicles\\Engine\\class66.xml", "railvehicles/engine//Class66.BIN", "\\A\\\\B\\",
        "x.xml", ".xml", "a.XmL.bin", "Kein/Ende.xm", "", "\\" };
    std::string buffer;
    for (const char* path : paths) {
        for (const auto& [provider, product] : { std::pair { "DTG", "Class66" }, std::pair { "", "" } }) {
            BlueprintHash fast = 0;
            ASSERT_TRUE(asciiBlueprintHash(provider, product, path, fast, buffer));
            EXPECT_EQ(fast, blueprintHash(provider, product, path)) << path;
            EXPECT_EQ(fast, blueprintKeyHash(blueprintKey(provider, product, path).toStdString())) << path;
        }
    }
    BlueprintHash unused = 0;
    // The fast hash refuses non-ASCII names by returning false. blueprintHash still folds case
    // beyond ASCII (ÖKÖ and ökö) as well as the .bin and .xml extensions.
    EXPECT_FALSE(asciiBlueprintHash("Ökö", "Q", "A.xml", unused, buffer));
    EXPECT_EQ(blueprintHash("ÖKÖ", "q", "a.bin"), blueprintHash("ökö", "Q", "A.xml"));
    EXPECT_NE(blueprintHash("P", "Q", "A.xml"), blueprintHash("P", "Q", "B.xml"));
}

TEST(StockNeeds, BlueprintKeysIgnoreCaseSeparatorAndExtension)
{
    const QString key = blueprintKey("DTG", "Class66", "RailVehicles\\Engine\\class66.xml");
    EXPECT_EQ(key, blueprintKey("dtg", "CLASS66", "railvehicles/engine//Class66.bin"));
    EXPECT_EQ(key, blueprintKey("DTG", "Class66", "\\RailVehicles\\Engine\\class66"));
    EXPECT_NE(key, blueprintKey("DTG", "Class66", "RailVehicles\\Engine\\class67.xml"));
    // The key ignores case, the kind and doubling of separators, the extension and a leading
    // separator. Moving the "6" from the product to the front of the path still changes the key,
    // so the boundary between product and path stays part of it.
    EXPECT_NE(key, blueprintKey("DTG", "Class6", "6\\RailVehicles\\Engine\\class66.xml"));
}
