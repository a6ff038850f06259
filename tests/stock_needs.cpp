#include "content/InstalledStock.h"
#include "content/ScenarioStock.h"
#include "content/SerzError.h"
#include "tools/simgen/ScenarioBin.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <string>

using simgen::BinConsist;
using simgen::BinVehicle;

namespace {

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
    const QList<StockNeed> needs = readScenarioStock(simgen::scenarioBin(consists, 40000), QStringLiteral("x"));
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
    EXPECT_FALSE(needs[0].player || needs[1].player);
}

TEST(StockNeeds, DamagedBytesRaise)
{
    QByteArray bytes
        = simgen::scenarioBin({ { BinConsist::Driver::Player, { { "P", "Q", "A\\B.xml", {}, {}, {} } } } });
    for (const QByteArray& damaged : { bytes.left(bytes.size() / 2), QByteArray(200, '\0'), QByteArray("SERZ") })
        EXPECT_THROW(readScenarioStock(damaged, QStringLiteral("x")), FkError);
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
    EXPECT_FALSE(asciiBlueprintHash("Ökö", "Q", "A.xml", unused, buffer));
    EXPECT_EQ(blueprintHash("ÖKÖ", "q", "a.bin"), blueprintHash("ökö", "Q", "A.xml"));
    EXPECT_NE(blueprintHash("P", "Q", "A.xml"), blueprintHash("P", "Q", "B.xml"));
}

// Scenario.bin files are read by a pass of their own that must find exactly what the reader's
// events find, and take every file the reader refuses as refused: checked on sound files (with
// reskins, free roam, texts beyond ASCII and 8-bit characters the reader repairs), the samples, and
// every truncation and many single-byte changes of a generated file.
TEST(StockNeeds, FastPassAgreesWithTheReader)
{
    // The needs with their keys' hashes, one a line, or "refused".
    const auto outcome
        = [](ScenarioNeeds (*read)(QByteArrayView, const QString&), const QByteArray& bytes) -> std::string {
        try {
            const ScenarioNeeds needs = read(QByteArrayView(bytes), QStringLiteral("x"));
            QStringList lines;
            for (const ScenarioNeeds::Need& need : needs.needs) {
                lines << described({ needOf(needs.spelling(need), need.player) }).constFirst()
                        + QStringLiteral("|%1").arg(need.key);
            }
            return lines.join(u'\n').toStdString();
        } catch (const FkError&) {
            return "refused";
        }
    };
    // The first is changed below: plain ASCII, so that the fast pass reads it to the end.
    QList<QByteArray> files;
    files << simgen::scenarioBin(
        { { BinConsist::Driver::Ai,
              { { "DTG", "Freight", "RailVehicles\\Wagons\\HHA.xml", "DTG", "Skins", "RailVehicles\\Red.xml" } } },
            { BinConsist::Driver::Player,
                { { "AP", "Class90", "RailVehicles\\Class90.xml", {}, {}, {} },
                    { "dtg", "FREIGHT", "railvehicles/wagons/hha.XML", {}, {}, {} } } },
            { BinConsist::Driver::None, { { "P", "Q", "A\\B.xml", {}, {}, {} } } } },
        3000);
    files << simgen::scenarioBin({ { BinConsist::Driver::Player,
        { { "Ökö", "Zügé", "RailVehicles\\Lök.xml", {}, {}, {} },
            { QStringLiteral(u"EK \uFFDCS"), "Q", "A.xml", {}, {}, {} } } } });
    QDirIterator samples(
        QStringLiteral(FK_SAMPLES_DIR), { QStringLiteral("Scenario.bin") }, QDir::Files, QDirIterator::Subdirectories);
    while (samples.hasNext()) {
        QFile file(samples.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files << file.readAll();
    }
    ASSERT_GE(files.size(), 6);
    for (const QByteArray& bytes : std::as_const(files)) {
        const std::string sound = outcome(readScenarioNeedsByEvents, bytes);
        EXPECT_NE(sound, "refused");
        EXPECT_FALSE(sound.empty());
        EXPECT_EQ(outcome(readScenarioNeeds, bytes), sound);
    }

    const QByteArray& bytes = files.front();
    int refused = 0;
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const QByteArray cut = bytes.left(size);
        const std::string byEvents = outcome(readScenarioNeedsByEvents, cut);
        refused += byEvents == "refused" ? 1 : 0;
        EXPECT_EQ(outcome(readScenarioNeeds, cut), byEvents) << "cut at " << size;
    }
    EXPECT_EQ(refused, bytes.size());
    for (qsizetype at = 8; at < bytes.size(); ++at) {
        for (const int change : { 1, 0x80, 0xFF }) {
            QByteArray changed = bytes;
            changed[at] = char(changed[at] ^ change);
            EXPECT_EQ(outcome(readScenarioNeeds, changed), outcome(readScenarioNeedsByEvents, changed))
                << "byte " << at << " ^ " << change;
        }
    }
}

TEST(StockNeeds, BlueprintKeysIgnoreCaseSeparatorAndExtension)
{
    const QString key = blueprintKey("DTG", "Class66", "RailVehicles\\Engine\\class66.xml");
    EXPECT_EQ(key, blueprintKey("dtg", "CLASS66", "railvehicles/engine//Class66.bin"));
    EXPECT_EQ(key, blueprintKey("DTG", "Class66", "\\RailVehicles\\Engine\\class66"));
    EXPECT_NE(key, blueprintKey("DTG", "Class66", "RailVehicles\\Engine\\class67.xml"));
    EXPECT_NE(key, blueprintKey("DTG", "Class6", "6\\RailVehicles\\Engine\\class66.xml"));
}
