// fk-bench-simresults [FOLDER]
//
// What reading the simulator's results adds to "Update": on a generated tree of 200 routes x 50
// scenarios whose Content/SDBCache.bin lists all 10,000 scenarios (and 15 % of them with a
// CurrentSave.bin), and on its twin without those files (the same seed, so every other file is the
// same), both kept in FOLDER (default: fk-bench-simresults in the temporary folder), it times
//   c0  a scan in mode "Update" over the unchanged twin, which has nothing of the simulator's to read
//   c1  the same over the tree, its results file removed first: all 10,000 results read and stored
//   c2  the same over the tree again: the results unchanged
// and, each on its own, the reading of the files and the storing. Each figure is the best of three.

#include "ScanBench.h"

#include "common/LocalTimeZone.h"
#include "content/PathResolver.h"
#include "scan/results/SimulatorResults.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

double updateRun(const QString& programFolder, const QString& simulator, bool freshResults)
{
    if (freshResults)
        QFile::remove(programFolder + SimulatorDatabase::fileName());
    return scan(programFolder, simulator, false, false).seconds;
}

struct Parts
{
    double read = 1e9; // cache and saves, on any thread
    double storeFirst = 1e9;
    double storeUnchanged = 1e9;
};

void timeParts(const QString& programFolder, const QString& simulator, Parts& parts)
{
    QFile::remove(programFolder + SimulatorDatabase::fileName());
    Database con;
    con.open(programFolder + QStringLiteral("FKD.s3db"));
    SimulatorDatabase::attach(con);
    PathResolver resolver;
    const QStringList routes = resolver.subfolders(simulator + QStringLiteral("/Content/Routes"));
    QElapsedTimer timer;
    timer.start();
    const ImTsDateien dateien = leseImTsDateien(simulator, routes, {}, QString());
    parts.read = std::min(parts.read, timer.nsecsElapsed() / 1e9);
    timer.restart();
    speichereImTs(con, programFolder, dateien, routes);
    parts.storeFirst = std::min(parts.storeFirst, timer.nsecsElapsed() / 1e9);
    const ImTsDateien again = leseImTsDateien(simulator, routes, {}, SimulatorDatabase::quelle(con));
    timer.restart();
    speichereImTs(con, programFolder, again, routes);
    parts.storeUnchanged = std::min(parts.storeUnchanged, timer.nsecsElapsed() / 1e9);
    const int stored = con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS WHERE Abschluss IS NOT NULL"));
    if (stored < 10000) {
        std::fprintf(stderr, "only %d results stored\n", stored);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString base = !args.isEmpty() ? args.first() : QDir::tempPath() + QStringLiteral("/fk-bench-simresults");
    const QString tree = base + QStringLiteral("/sim-10000");
    const QString twin = base + QStringLiteral("/sim-10000-ohne");
    const QString program = base + QStringLiteral("/programm/");
    const QString twinProgram = base + QStringLiteral("/programm-ohne/");
    SimGenOptions options { 200, 50, 1, false };
    options.resultShare = 1.0;
    options.saveShare = 0.15;
    prepareTree(tree, options);
    options.resultShare = 0;
    options.saveShare = 0;
    prepareTree(twin, options);
    warmUp(tree);
    warmUp(twin);

    // The databases the "Update" runs start from.
    scan(program, tree, true, true);
    scan(twinProgram, twin, true, true);
    constexpr int kRuns = 3;
    double c0 = 1e9, c1 = 1e9, c2 = 1e9;
    Parts parts;
    for (int i = 0; i < kRuns; ++i) {
        c0 = std::min(c0, updateRun(twinProgram, twin, true));
        c1 = std::min(c1, updateRun(program, tree, true));
        c2 = std::min(c2, updateRun(program, tree, false));
        timeParts(program, tree, parts);
    }
    std::printf("c0  \"Update\", nothing of the simulator's to read   %.3f s\n", c0);
    std::printf("c1  \"Update\", 10,000 results read and stored      %.3f s  (+%.1f %%)\n", c1, 100.0 * (c1 - c0) / c0);
    std::printf("c2  \"Update\", results unchanged                   %.3f s  (+%.1f %%)\n", c2, 100.0 * (c2 - c0) / c0);
    std::printf("    reading cache and saves %.1f ms (beside the run's own work), storing %.1f ms anew, "
                "%.1f ms unchanged\n",
        parts.read * 1e3, parts.storeFirst * 1e3, parts.storeUnchanged * 1e3);
    std::printf("target: at most +10 %%\n");
    return 0;
}
