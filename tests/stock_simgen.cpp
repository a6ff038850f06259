/*
 * Checks the rolling-stock check against trees made by the simulator-tree generator, whose
 * per-scenario expectations are the ground truth: which blueprints are missing, whether the
 * player's train is hit, and whether a properties file exists. One test runs the check through the
 * fixture, and another builds Scenario.bin payloads of chosen sizes and reads their stock back.
 * The last runs a whole database update and follows the status lines, the stored rows and the
 * statistics text.
 */
#include "scan_Fixtures.h"
#include "stock_Fixture.h"

#include "app/Statistik.h"
#include "scan/UpdateRun.h"
#include "tools/simgen/SimGenerator.h"

namespace {

// Turns each need into a "provider|product|path" key and sorts the keys, so they compare with the
// generator's missingStock whatever order the record holds. For example, provider AP, product
// Class90 and path X.xml give "AP|Class90|X.xml".
QStringList keysOf(const QList<StockNeed>& needs)
{
    QStringList keys;
    for (const StockNeed& need : needs)
        keys << need.provider + u'|' + need.product + u'|' + need.path;
    keys.sort();
    return keys;
}

} // namespace

// A generated collection, loose and packed, with stock installed in every way the simulator finds
// it: the check misses exactly what the generator left out.
TEST(StockSimgen, FindsWhatTheGeneratorLeftOut)
{
    StockFixture f;
    SimGenOptions options;
    options.routes = 4;
    options.scenariosPerRoute = 8;
    options.packedShare = 0.4;
    options.rollingStock = true;
    options.seed = 11;
    const GeneratedTree tree = generateSimulatorTree(f.rw, options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
    // Every generated scenario gets a row before the single check runs over all of them.
    for (const GeneratedScenario& scenario : tree.scenarios)
        f.row(scenario.routeFolder, scenario.scenarioFolder);
    f.check();

    int complete = 0;
    int incomplete = 0;
    int playerIncomplete = 0;
    for (const GeneratedScenario& scenario : tree.scenarios) {
        const ScenarioStockRecord record = f.result(scenario.routeFolder, scenario.scenarioFolder);
        const std::string name = (scenario.routeFolder + u'/' + scenario.scenarioFolder).toStdString();
        // A scenario without a properties file ends up Unknown and is left out of the counts.
        if (scenario.outcome == ExpectedOutcome::NoPropertiesFile) {
            EXPECT_EQ(record.status, StockStatus::Unknown) << name; // its Scenario.bin is empty
            continue;
        }
        QStringList expected = scenario.missingStock;
        expected.sort();
        EXPECT_EQ(keysOf(record.missing), expected) << name;
        EXPECT_EQ(record.status, expected.isEmpty() ? StockStatus::Complete : StockStatus::Missing) << name;
        EXPECT_EQ(record.playerMissing(), scenario.playerStockMissing) << name;
        (expected.isEmpty() ? complete : incomplete) += 1;
        playerIncomplete += scenario.playerStockMissing ? 1 : 0;
    }
    // The per-scenario expectations could pass with only one kind of outcome, so the chosen seed
    // must produce complete, incomplete and player-incomplete scenarios.
    EXPECT_GT(complete, 0);
    EXPECT_GT(incomplete, 0);
    EXPECT_GT(playerIncomplete, 0);
}

TEST(StockSimgen, ScenarioBinSizesAreRealistic)
{
    const QList<simgen::BinConsist> consists = StockFixture::playerTrain("P", "Q", "A\\B.xml");
    for (const qint64 size : { 20000LL, 120000LL, 300000LL }) {
        // The padding must reach the requested size while staying under 200 bytes beyond it, and
        // must not disturb parsing: reading back still yields exactly one entry.
        const QByteArray bytes = simgen::scenarioBin(consists, size);
        EXPECT_GE(bytes.size(), size);
        EXPECT_LT(bytes.size(), size + 200);
        EXPECT_EQ(readScenarioStock(bytes, QStringLiteral("x")).size(), 1);
    }
}

// "Datenbank aktualisieren" checks the stock after the scenario phase, with its own status line and
// progress, and the overview counts the scenarios that lack stock.
TEST(StockSimgen, UpdateRunChecksTheStock)
{
    StockFixture f;
    SimGenOptions options;
    options.routes = 3;
    options.scenariosPerRoute = 6;
    options.edgeCases = false;
    options.rollingStock = true;
    options.seed = 5;
    const GeneratedTree tree = generateSimulatorTree(f.rw, options);
    ASSERT_TRUE(tree.error.isEmpty());
    scanfixtures::setSimulatorFolder(f.t.con, f.rw);
    scanfixtures::RecordingView view;
    ASSERT_EQ(scanfixtures::runScan(f.t, view, true), UpdateOutcome::Completed);

    // The stock check's status line must come after the line for reading the routes' scenarios and
    // before "wiederhergestellt".
    const qsizetype checking = view.calls.indexOf(QStringLiteral("status Fahrzeuge werden geprüft..."));
    ASSERT_GT(checking, view.calls.indexOf(QStringLiteral("status Aufgaben der Strecken werden gelesen...")));
    EXPECT_LT(checking, view.calls.indexOf(QStringLiteral("wiederhergestellt")));
    const int scenarios = f.t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben"));
    EXPECT_GT(scenarios, 0);
    // The attached sim database holds one StockScenarios row per scenario stored in TblAufgaben.
    EXPECT_EQ(f.t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.StockScenarios")), scenarios);

    // Only recorded scenarios with a non-empty missingStock count as lacking stock.
    int expected = 0;
    for (const GeneratedScenario& scenario : tree.scenarios)
        expected += scenario.outcome == ExpectedOutcome::Recorded && !scenario.missingStock.isEmpty() ? 1 : 0;
    ASSERT_GT(expected, 0);
    EXPECT_EQ(countScenariosMissingStock(f.t.con), expected);
    // The statistics label ends with a CRLF-separated line carrying that count.
    EXPECT_TRUE(berechneStatistik(f.t.con).label1.endsWith(
        QStringLiteral("\r\n%1 Aufgaben mit fehlenden Fahrzeugen").arg(expected)));
}
