#if defined(FK_HAVE_SIMGEN) && defined(FK_SCAN_TOOL)
#include "TestContext.h"
#include "tools/simgen/SimGenerator.h"

#include <QProcess>
#include <algorithm>

// "fahrkontor-scan PROGRAMMORDNER --fehlende-fahrzeuge" after an update run of the same tool: one
// line per scenario and missing blueprint, tab-separated and sorted, exactly what the generator left
// out (loose and packed scenarios and stock alike).
TEST(StockTool, PrintsTheMissingStockSorted)
{
    TestContext t;
    const QString rw = t.folder(QStringLiteral("RailWorks"));
    SimGenOptions options;
    options.routes = 3;
    options.scenariosPerRoute = 5;
    options.edgeCases = false;
    options.packedShare = 0.3;
    options.rollingStock = true;
    options.seed = 17;
    const GeneratedTree tree = generateSimulatorTree(rw, options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();

    QStringList expected;
    for (const GeneratedScenario& scenario : tree.scenarios) {
        if (scenario.outcome != ExpectedOutcome::Recorded)
            continue;
        for (const QString& need : scenario.missingStock) {
            expected << QStringList { scenario.routeFolder, scenario.scenarioFolder, need.section(u'|', 0, 0),
                need.section(u'|', 1, 1), need.section(u'|', 2) }
                            .join(u'\t');
        }
    }
    ASSERT_FALSE(expected.isEmpty());

    // The tool's own program folder: the test's connection stays away from it.
    const QString programFolder = t.folder(QStringLiteral("werkzeug"));
    const auto run = [&](const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(FK_SCAN_TOOL), QStringList { programFolder } + arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        // Windows' console tools end their lines with CR LF.
        return QString::fromUtf8(tool.readAllStandardOutput()).remove(u'\r').split(u'\n', Qt::SkipEmptyParts);
    };

    const QStringList update = run({ QStringLiteral("--simulator"), rw, QStringLiteral("--neu") });
    ASSERT_TRUE(update.contains(QStringLiteral("Fahrzeuge werden geprüft..."))) << update.join(u'\n').toStdString();
    const QStringList stock = run({ QStringLiteral("--fehlende-fahrzeuge") });
    for (const QString& line : stock)
        EXPECT_EQ(line.count(u'\t'), 4) << line.toStdString();

    QList<QStringList> fields;
    for (const QString& line : stock)
        fields << line.split(u'\t');
    EXPECT_TRUE(std::is_sorted(fields.begin(), fields.end())) << stock.join(u'\n').toStdString();
    QStringList sortedExpected = expected;
    QStringList sortedStock = stock;
    sortedExpected.sort();
    sortedStock.sort();
    EXPECT_EQ(sortedStock, sortedExpected);
}
#endif
