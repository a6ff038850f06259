// fk-bench-scan-packed [FOLDER]
//
// Times the content scan on a tree of 200 routes x 50 scenarios (10,000) with about half of the
// properties files packed in ".ap" archives (every route with an archive of its own holding part of
// its scenarios, the rest of the packed scenarios in archives in their own folders), against its
// loose twin of the same seed. The trees are kept in FOLDER (default: fk-bench-scan in the temporary
// folder, where fk-bench-scan keeps the same loose tree) and reused on later runs. Measures:
//   L  a full scan in mode "Neu" of the loose tree
//   P  a full scan in mode "Neu" of the packed tree
//   U  a scan in mode "Update" over the unchanged packed tree
// each as wall-clock and processor time (of the whole process: the scan reads on worker threads),
// the best of three runs, and the peak memory of the packed scans. With --scan-only it runs just P,
// once, for profiling.

#include "ScanBench.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRoutes = 200;
constexpr int kScenariosPerRoute = 50;
constexpr double kPackedShare = 0.5;

// How the packed tree is made up, counted on disk.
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

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // --scan-only: just the scan in mode "Neu" on the packed tree, for profiling.
    const bool scanOnly = args.removeAll(QStringLiteral("--scan-only")) > 0;
    const QString base = !args.isEmpty() ? args.first() : QDir::tempPath() + QStringLiteral("/fk-bench-scan");
    const QString loose = base + QStringLiteral("/sim-10000");
    const QString packed = base + QStringLiteral("/sim-10000-packed");
    const QString program = base + QStringLiteral("/programm-packed/");
    SimGenOptions options { kRoutes, kScenariosPerRoute, 1, false };
    prepareTree(loose, options);
    options.packedShare = kPackedShare;
    prepareTree(packed, options);

    if (scanOnly) {
        const ScanResult once = scan(program, packed, true, true);
        std::printf("P  scan \"Neu\", packed  %.3f s, cpu %.3f s\n", once.seconds, once.cpuSeconds);
        return 0;
    }

    const Shape shape = shapeOf(packed);
    const int packedScenarios = kRoutes * kScenariosPerRoute - shape.looseScenarioFiles;
    std::printf("packed tree: %d route archives for %d routes (%d route properties files packed), %d of %d "
                "scenarios packed: %d in their route's archive, %d in an archive of their own folder\n",
        shape.routeArchives, kRoutes, kRoutes - shape.looseRouteFiles, packedScenarios, kRoutes * kScenariosPerRoute,
        packedScenarios - shape.scenarioArchives, shape.scenarioArchives);

    warmUp(loose); // the page cache holds both trees from here on
    warmUp(packed);
    // The machine may be shared: every figure is the best of three runs, taken in turns.
    constexpr int kRuns = 3;
    Best l, p, u;
    for (int run = 0; run < kRuns; ++run) {
        l.take(scan(program, loose, true, true));
        p.take(scan(program, packed, true, true));
        u.take(scan(program, packed, false, false));
    }
    if (p.scenarios != l.scenarios) {
        std::fprintf(stderr, "the packed tree gave %d scenarios, its loose twin %d\n", p.scenarios, l.scenarios);
        return 1;
    }

    std::printf("%d scenarios recorded from either tree\n", l.scenarios);
    std::printf("L  scan \"Neu\", loose          %8.3f s   cpu %8.3f s   peak memory %.1f MB\n", l.seconds,
        l.cpuSeconds, l.peakKb / 1024.0);
    std::printf("P  scan \"Neu\", packed         %8.3f s   cpu %8.3f s   peak memory %.1f MB\n", p.seconds,
        p.cpuSeconds, p.peakKb / 1024.0);
    std::printf("U  scan \"Update\", packed      %8.3f s   cpu %8.3f s   peak memory %.1f MB\n", u.seconds,
        u.cpuSeconds, u.peakKb / 1024.0);
    const double pl = p.seconds / l.seconds;
    const double plCpu = p.cpuSeconds / l.cpuSeconds;
    const double ul = u.seconds / l.seconds;
    const double ulCpu = u.cpuSeconds / l.cpuSeconds;
    const double peakMb = std::max(p.peakKb, u.peakKb) / 1024.0;
    std::printf(
        "P/L = %.2f (cpu %.2f)   target <= 1.5: %s (cpu: %s)\n", pl, plCpu, verdict(pl <= 1.5), verdict(plCpu <= 1.5));
    std::printf(
        "U/L = %.2f (cpu %.2f)   target < 0.5: %s (cpu: %s)\n", ul, ulCpu, verdict(ul < 0.5), verdict(ulCpu < 0.5));
    std::printf("peak memory of the packed scans: %.1f MB   target < 150 MB: %s\n", peakMb, verdict(peakMb < 150));
    return 0;
}
