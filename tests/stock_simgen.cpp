#include "stock_Fixture.h"
#include "tools/simgen/SimGenerator.h"

namespace {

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
    for (const GeneratedScenario& scenario : tree.scenarios)
        f.row(scenario.routeFolder, scenario.scenarioFolder);
    f.check();

    int complete = 0;
    int incomplete = 0;
    int playerIncomplete = 0;
    for (const GeneratedScenario& scenario : tree.scenarios) {
        const ScenarioStockRecord record = f.result(scenario.routeFolder, scenario.scenarioFolder);
        const std::string name = (scenario.routeFolder + u'/' + scenario.scenarioFolder).toStdString();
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
    EXPECT_GT(complete, 0);
    EXPECT_GT(incomplete, 0);
    EXPECT_GT(playerIncomplete, 0);
}

TEST(StockSimgen, ScenarioBinSizesAreRealistic)
{
    const QList<simgen::BinConsist> consists = StockFixture::playerTrain("P", "Q", "A\\B.xml");
    for (const qint64 size : { 20000LL, 120000LL, 300000LL }) {
        const QByteArray bytes = simgen::scenarioBin(consists, size);
        EXPECT_GE(bytes.size(), size);
        EXPECT_LT(bytes.size(), size + 200);
        EXPECT_EQ(readScenarioStock(bytes, QStringLiteral("x")).size(), 1);
    }
}
