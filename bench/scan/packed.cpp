// fk-bench-scan-packed [FOLDER] [--scan-only]
//
// Times the content scan on trees of 200 routes x 50 scenarios (10,000) with about half of the
// properties files packed in ".ap" archives, against their loose twin of the same seed. The trees
// are kept in FOLDER (default: fk-bench-scan in the temporary folder, where fk-bench-scan keeps the
// same loose tree) and reused on later runs. Measures:
//   L  a full scan in mode "Neu" of the loose tree
//   P  a full scan in mode "Neu" of the packed tree: every route has one archive, holding its packed
//      scenarios (and its RouteProperties.xml when that is packed); 200 archives in all
//   U  a scan in mode "Update" over the unchanged packed tree
//   M  a full scan in mode "Neu" of a packed tree with half of the packed scenarios in an archive of
//      their own folder instead (about 2,500 archives more)
// each as wall-clock and processor time (of the whole process: the scan reads on worker threads),
// the best of three runs, and the peak memory of the packed scans. With --scan-only it runs just P,
// once, for profiling.

#include "ScanBench.h"
#include "common/LocalTimeZone.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRoutes = 200;
constexpr int kScenariosPerRoute = 50;
constexpr int kScenarios = kRoutes * kScenariosPerRoute;

// How a packed tree is made up, counted on disk.
struct Shape
{
    int routeArchives = 0; // ".ap" files lying directly in a route folder
    int scenarioArchives = 0; // ".ap" files in a scenario's own folder
    int looseRouteFiles = 0;
    int looseScenarioFiles = 0;
};

Shape shapeOf(const QString& simulator)
{
    Shape shape;
    const QString routes = simulator + QStringLiteral("/Content/Routes");
    QDirIterator it(routes, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Route folder, then "Scenarios" and the scenario folder.
        const qsizetype depth = QDir(routes).relativeFilePath(path).count(u'/');
        if (path.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
            (depth == 1 ? shape.routeArchives : shape.scenarioArchives) += 1;
        else if (path.endsWith(QLatin1String("/RouteProperties.xml")))
            ++shape.looseRouteFiles;
        else if (path.endsWith(QLatin1String("/ScenarioProperties.xml")))
            ++shape.looseScenarioFiles;
    }
    return shape;
}

void printShape(const char* label, const Shape& shape)
{
    const int packed = kScenarios - shape.looseScenarioFiles;
    std::printf("%s tree: %d route archives for %d routes (%d RouteProperties.xml packed), %d of %d scenarios "
                "packed: %d in their route's archive, %d in an archive of their own folder\n",
        label, shape.routeArchives, kRoutes, kRoutes - shape.looseRouteFiles, packed, kScenarios,
        packed - shape.scenarioArchives, shape.scenarioArchives);
}

struct Best
{
    double seconds = 1e9;
    double cpuSeconds = 1e9;
    int scenarios = 0;
    long peakKb = 0;

    void take(const ScanResult& run)
    {
        seconds = std::min(seconds, run.seconds);
        cpuSeconds = std::min(cpuSeconds, run.cpuSeconds);
        scenarios = run.scenarios;
        peakKb = std::max(peakKb, run.peakKb);
    }
};

void printRun(const char* label, const Best& run)
{
    std::printf(
        "%-34s %8.3f s   cpu %8.3f s   peak memory %.1f MB\n", label, run.seconds, run.cpuSeconds, run.peakKb / 1024.0);
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    const bool scanOnly = args.removeAll(QStringLiteral("--scan-only")) > 0;
    const QString base = !args.isEmpty() ? args.first() : QDir::tempPath() + QStringLiteral("/fk-bench-scan");
    const QString loose = base + QStringLiteral("/sim-10000");
    const QString packed = base + QStringLiteral("/sim-10000-packed");
    const QString mixed = base + QStringLiteral("/sim-10000-packed-mixed");
    // A program folder per tree, as a player has one per simulator: the rolling-stock check of a
    // "Neu" run keeps the results of the last check whose files did not change.
    const QString program = base + QStringLiteral("/programm-packed/");
    const QString looseProgram = base + QStringLiteral("/programm-packed-loose/");
    const QString mixedProgram = base + QStringLiteral("/programm-packed-mixed/");
    SimGenOptions options { kRoutes, kScenariosPerRoute, 1, false };
    bool generated = prepareTree(loose, options);
    options.packedShare = 0.5;
    options.inRouteArchiveShare = 1.0;
    generated |= prepareTree(packed, options);

    if (scanOnly) {
        const ScanResult once = scan(program, packed, true, true);
        std::printf("P  scan \"Neu\", packed  %.3f s, cpu %.3f s\n", once.seconds, once.cpuSeconds);
        return 0;
    }
    options.inRouteArchiveShare = 0.5;
    generated |= prepareTree(mixed, options);
    printShape("packed (P, U)", shapeOf(packed));
    printShape("mixed (M)", shapeOf(mixed));

    warmUp(loose); // the page cache holds the trees from here on
    warmUp(packed);
    warmUp(mixed);
    // The machine may be shared: every figure is the best of three runs, taken in turns.
    constexpr int kRuns = 3;
    Best l, p, u, m;
    for (int run = 0; run < kRuns; ++run) {
        l.take(scan(looseProgram, loose, true, true));
        p.take(scan(program, packed, true, true));
        u.take(scan(program, packed, false, false));
        m.take(scan(mixedProgram, mixed, true, true));
    }
    if (p.scenarios != l.scenarios || m.scenarios != l.scenarios) {
        std::fprintf(stderr, "the packed trees gave %d and %d scenarios, their loose twin %d\n", p.scenarios,
            m.scenarios, l.scenarios);
        return 1;
    }

    std::printf("%d scenarios recorded from each tree\n", l.scenarios);
    printRun("L  scan \"Neu\", loose", l);
    printRun("P  scan \"Neu\", packed", p);
    printRun("U  scan \"Update\", packed", u);
    printRun("M  scan \"Neu\", packed, mixed", m);
    const double pl = p.seconds / l.seconds;
    const double plCpu = p.cpuSeconds / l.cpuSeconds;
    const double ul = u.seconds / l.seconds;
    const double ulCpu = u.cpuSeconds / l.cpuSeconds;
    const double peakMb = std::max({ p.peakKb, u.peakKb, m.peakKb }) / 1024.0;
    std::printf(
        "P/L = %.2f (cpu %.2f)   target <= 1.5: %s (cpu: %s)\n", pl, plCpu, verdict(pl <= 1.5), verdict(plCpu <= 1.5));
    std::printf(
        "U/L = %.2f (cpu %.2f)   target < 0.5: %s (cpu: %s)\n", ul, ulCpu, verdict(ul < 0.5), verdict(ulCpu < 0.5));
    std::printf("M/L = %.2f (cpu %.2f)\n", m.seconds / l.seconds, m.cpuSeconds / l.cpuSeconds);
    std::printf("peak memory of the packed scans: %.1f MB   target < 150 MB: %s\n", peakMb, verdict(peakMb < 150));
    if (generated) {
        // The peak can only be reset to what the process holds, and generating leaves much resident.
        std::printf("(trees were generated in this run, which the first scans' peak memory includes: run again for "
                    "clean figures)\n");
    }
    return 0;
}
