/*
 * Runs the scan tool at FK_SCAN_TOOL as its own process on a simulator folder built from samples,
 * and checks the swap and its undo end to end. Every run gets the same program folder first, so
 * the scan, the swap rules and the undo data one run leaves there are what the next run finds. The
 * calls must therefore keep their order: register and scan, list the missing stock, swap, refused
 * swap, undo, second undo. Built only when FK_SCAN_TOOL is defined.
 */
#if defined(FK_SCAN_TOOL)
#include "TestContext.h"
#include "store/SwapRules.h"
#include "swap_Fixture.h"

#include <QProcess>

namespace {

// Exit code and both output streams of one run; result lines are read from out, reasons from err.
struct ToolRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

} // namespace

// "fahrkontor-scan PROGRAMMORDNER --tausche ALT NEU [ROUTE/SCENARIO]" and "--tausch-zurueck": one
// line per changed scenario (route, scenario, vehicles changed), the stock shown anew by
// --fehlende-fahrzeuge, a refused swap with its reason on stderr, a non-zero exit and no file changed,
// and undo bringing back the original byte for byte.
TEST(SwapTool, SwapsPrintsAndUndoes)
{
    TestContext t;
    const QString rw = t.folder(QStringLiteral("RailWorks"));
    const QString id = QStringLiteral("a29bccd1-2ac7-4fa3-a61e-c5ca34fbf121");
    const QString sample = QStringLiteral("MasterPK__Trat-240");
    // Makes the parent folders first, since opening the file does not create them; a failing
    // ASSERT_TRUE here leaves only the lambda, and the test goes on.
    const auto write = [&](const QString& relative, const QByteArray& bytes) {
        const QString path = rw + u'/' + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(QStringLiteral("Content/Routes/Trat/RouteProperties.xml"),
        SwapFixture::sample(sample + QStringLiteral("/RouteProperties.xml")));
    for (const QString& name : { QStringLiteral("Scenario.bin"), QStringLiteral("ScenarioProperties.xml") })
        write(QStringLiteral("Content/Routes/Trat/Scenarios/%1/%2").arg(id, name),
            SwapFixture::sample(SwapFixture::sampleScenario(sample, id) + u'/' + name));
    // The player loco's provider folder: the scan records a scenario only when it is there.
    QDir().mkpath(rw + QStringLiteral("/Assets/RWAustria_2"));
    // Installs the wagon the swap targets; its asset path matches the bmz text below, with .bin
    // for .xml, and the swap to it is accepted.
    write(QStringLiteral("Assets/DTG/CzechCoaches/RailVehicles/Passenger/Bmz/Bmz.bin"),
        SwapFixture::blueprintBin("cWagonBlueprint", QStringLiteral("Bmz"), QStringLiteral("Bmz"), { 0, 0, 0, 0 }, 6));
    const QByteArray original = SwapFixture::sample(SwapFixture::sampleScenario(sample, id) + "/Scenario.bin");
    // Reads the scenario file as it is now on disk; an unreadable file gives an empty array, which
    // differs from every expected content.
    const auto scenarioBin = [&] {
        QFile in(rw + QStringLiteral("/Content/Routes/Trat/Scenarios/%1/Scenario.bin").arg(id));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };

    const QString programFolder = t.folder(QStringLiteral("werkzeug"));
    // Starts the tool with the program folder ahead of the given arguments and waits up to 120
    // seconds for it to end.
    const auto run = [&](const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(FK_SCAN_TOOL), QStringList { programFolder } + arguments);
        EXPECT_TRUE(tool.waitForFinished(120000));
        // Windows writes the tool's lines with CR LF.
        return ToolRun { tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()).remove(u'\r'),
            QString::fromUtf8(tool.readAllStandardError()) };
    };
    const QString bmto = QStringLiteral("CS_addon\\Majkl\\RailVehicles\\Passenger\\Bmto\\Bmto.xml");
    const QString bmz = QStringLiteral("DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml");
    // The line --fehlende-fahrzeuge prints for the missing wagon: route, scenario id, provider,
    // product and path, split by tabs.
    const QString missingBmto
        = QStringLiteral("Trat\t%1\tCS_addon\tMajkl\tRailVehicles\\Passenger\\Bmto\\Bmto.xml").arg(id);

    ASSERT_EQ(run({ QStringLiteral("--simulator"), rw, QStringLiteral("--neu") }).exitCode, 0);
    ASSERT_TRUE(run({ QStringLiteral("--fehlende-fahrzeuge") }).out.contains(missingBmto));

    const ToolRun swapped = run({ QStringLiteral("--tausche"), bmto, bmz });
    EXPECT_EQ(swapped.exitCode, 0) << swapped.err.toStdString();
    // One line for the only scenario: route, scenario id and 3 changed vehicles.
    EXPECT_EQ(swapped.out, QStringLiteral("Trat\t%1\t3\n").arg(id));
    const QList<SwapRule> rules = SwapRules::list(programFolder + u'/');
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0].alt, bmto);
    EXPECT_EQ(rules[0].neu, bmz);
    EXPECT_FALSE(run({ QStringLiteral("--fehlende-fahrzeuge") }).out.contains(missingBmto));
    const QByteArray afterSwap = scenarioBin();
    EXPECT_FALSE(afterSwap == original);

    // A swap to a blueprint that is not installed, limited to one scenario: exit 1, no result
    // line, a reason on stderr and the file left as the first swap wrote it.
    const ToolRun refused = run({ QStringLiteral("--tausche"), bmz, QStringLiteral("DTG\\Missing\\RailVehicles\\X.xml"),
        QStringLiteral("Trat/") + id });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.contains(QStringLiteral("nicht installiert"))) << refused.err.toStdString();
    EXPECT_TRUE(scenarioBin() == afterSwap);

    EXPECT_EQ(run({ QStringLiteral("--tausch-zurueck"), QStringLiteral("Trat/") + id }).exitCode, 0);
    EXPECT_TRUE(scenarioBin() == original);
    EXPECT_TRUE(run({ QStringLiteral("--fehlende-fahrzeuge") }).out.contains(missingBmto));
    // With nothing left to undo, a second undo fails with exit 1 and a message.
    const ToolRun nothing = run({ QStringLiteral("--tausch-zurueck"), QStringLiteral("Trat/") + id });
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_FALSE(nothing.err.isEmpty());
    // --tausche with only the old blueprint ends with exit 2, apart from the refusal's 1.
    EXPECT_EQ(run({ QStringLiteral("--tausche"), bmto }).exitCode, 2);
}
#endif
