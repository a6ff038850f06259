// fk-bench-simresults [FOLDER]
//
// What reading the simulator's results adds to "Update": on a generated tree of 200 routes x 50
// scenarios whose Content/SDBCache.bin lists all 10,000 scenarios (and 15 % of them with a
// CurrentSave.bin), kept in FOLDER (default: fk-bench-simresults in the temporary folder), it times
//   c   a scan in mode "Update" over the unchanged tree, results step included
//   s1  the results step alone, storing all results into a new results file
//   s2  the results step alone over unchanged results
// and prints what the step adds to the rest of the run. Each figure is the best of three runs.

#include "ScanBench.h"

#include "common/LocalTimeZone.h"
#include "content/PathResolver.h"
#include "scan/SimulatorResults.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

double resultsStep(const QString& programFolder, const QString& simulator, bool freshResults)
{
    if (freshResults)
        QFile::remove(programFolder + SimulatorDatabase::fileName());
    Database con;
    con.open(programFolder + QStringLiteral("FKD.s3db"));
    SimulatorDatabase::attach(con);
    PathResolver resolver(true);
    QElapsedTimer timer;
    timer.start();
    const QStringList routes = resolver.subfolders(simulator + QStringLiteral("/Content/Routes"));
    aktualisiereImTs(con, resolver, programFolder, simulator, routes, {});
    const double seconds = timer.nsecsElapsed() / 1e9;
    const int stored = con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS WHERE Abschluss IS NOT NULL"));
    if (stored < 10000) {
        std::fprintf(stderr, "only %d results stored\n", stored);
        std::exit(1);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString base = !args.isEmpty() ? args.first() : QDir::tempPath() + QStringLiteral("/fk-bench-simresults");
    const QString tree = base + QStringLiteral("/sim-10000");
    const QString program = base + QStringLiteral("/programm/");
    SimGenOptions options { 200, 50, 1, false };
    options.resultShare = 1.0;
    options.saveShare = 0.15;
    prepareTree(tree, options);
    warmUp(tree);

    scan(program, tree, true, true); // the database the "Update" runs start from
    constexpr int kRuns = 3;
    double c = 1e9, s1 = 1e9, s2 = 1e9;
    for (int i = 0; i < kRuns; ++i) {
        c = std::min(c, scan(program, tree, false, false).seconds);
        s1 = std::min(s1, resultsStep(program, tree, true));
        s2 = std::min(s2, resultsStep(program, tree, false));
    }
    const double rest = c - s2;
    std::printf("c   scan \"Update\" of 10,000 scenarios, results step included  %.3f s\n", c);
    std::printf(
        "s1  results step, all 10,000 results stored anew              %.3f s  (%.1f %% of the rest of \"Update\")\n",
        s1, 100.0 * s1 / rest);
    std::printf(
        "s2  results step, nothing changed                             %.3f s  (%.1f %% of the rest of \"Update\")\n",
        s2, 100.0 * s2 / rest);
    std::printf("target: at most 10 %%\n");
    return 0;
}
