// fk-bench-scan [FOLDER]
//
// Times the content scan on generated simulator trees of 200 routes x 50 scenarios (10,000) and
// 40 x 50 (2,000), kept in FOLDER (default: fk-bench-scan in the temporary folder) and reused on
// later runs. A tenth of the regular scenarios is refused by the scan for each of its reasons, as in
// a player's collection, where many scenarios are never stored. Measures, in one run:
//   a  reading every properties file's bytes (run once before as warm-up, so the files are cached)
//   p  reading and parsing every file with pugixml alone
//   b  a full scan in mode "Neu"
//   c  a scan in mode "Update" over the unchanged tree
//   q  p, and reading every Scenario.bin and walking all its records with the binary reader
//   f  the first scan of a new program folder: a scan in mode "Neu" and the rolling-stock check
//      without the results of an earlier check
// and prints the ratios, the cost per scenario at both sizes and the scan's peak memory. Each
// figure is the best of three runs. Each tree has a program folder of its own, as a player's
// simulator has: the rolling-stock check of a "Neu" run (b) keeps the results of the last check
// whose files did not change.

#include "ScanBench.h"

#include "common/LocalTimeZone.h"
#include "content/PathResolver.h"
#include "content/serz/SerzReader.h"
#include "scan/PropertiesFile.h"
#include "store/SimulatorDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <pugixml.hpp>

namespace {

// The files of the tree's routes and scenario folders as real paths: each route's file named
// routeFile first (none when empty), then the file named scenarioFile of each of its scenarios.
QStringList treeFiles(const QString& simulator, const QString& routeFile, const QString& scenarioFile)
{
    PathResolver resolver;
    QStringList files;
    const QString routes = simulator + QStringLiteral("/Content/Routes/");
    for (const QString& route : resolver.subfolders(routes)) {
        if (!routeFile.isEmpty() && QFile::exists(routes + route + QLatin1Char('/') + routeFile))
            files << routes + route + QLatin1Char('/') + routeFile;
        const QString scenarios = routes + route + QStringLiteral("/Scenarios/");
        for (const QString& scenario : resolver.subfolders(scenarios)) {
            const QString file = scenarios + scenario + QLatin1Char('/') + scenarioFile;
            if (QFile::exists(file))
                files << file;
        }
    }
    return files;
}

QStringList propertiesFiles(const QString& simulator)
{
    return treeFiles(simulator, QStringLiteral("RouteProperties.xml"), QStringLiteral("ScenarioProperties.xml"));
}

QStringList scenarioBinFiles(const QString& simulator)
{
    return treeFiles(simulator, QString(), QStringLiteral("Scenario.bin"));
}

double readAll(const QStringList& files, qint64* bytes = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    PropertiesFile file;
    qint64 total = 0;
    for (const QString& path : files) {
        file.read(path);
        total += file.bytes().size();
    }
    if (bytes)
        *bytes = total;
    return timer.nsecsElapsed() / 1e9;
}

double readAndParse(const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    PropertiesFile file;
    pugi::xml_document document;
    for (const QString& path : files) {
        file.read(path);
        const QByteArray& bytes = file.bytes();
        if (!document.load_buffer(bytes.constData(), std::size_t(bytes.size()))) {
            std::fprintf(stderr, "parse failed: %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

// Reads every file and walks every record of it with the binary reader, as far as it can be read.
double readAndParseBinaries(const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            std::exit(1);
        }
        const QByteArray bytes = file.readAll();
        try {
            SerzReader reader(bytes, path);
            while (reader.next() != SerzEvent::End) { }
        } catch (const SerzError&) {
            // The tree's files may be empty (no rolling stock generated): found out at the header.
        }
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    // --scan-only: just the scan in mode "Neu" on the large tree, for profiling.
    const bool scanOnly = args.removeAll(QStringLiteral("--scan-only")) > 0;
    // --update-only: just the scan in mode "Update" over the database the last run left.
    const bool updateOnly = args.removeAll(QStringLiteral("--update-only")) > 0;
    const QString base = !args.isEmpty() ? args.first() : QDir::tempPath() + QStringLiteral("/fk-bench-scan");
    const QString large = base + QStringLiteral("/sim-10000");
    const QString small = base + QStringLiteral("/sim-2000");
    const QString program = base + QStringLiteral("/programm/");
    const QString smallProgram = base + QStringLiteral("/programm-2000/");
    SimGenOptions largeTree { 200, 50, 1, false };
    largeTree.refusedShare = 0.1;
    SimGenOptions smallTree = largeTree;
    smallTree.routes = 40;
    prepareTree(large, largeTree);
    prepareTree(small, smallTree);

    if (updateOnly) {
        for (int i = 0; i < 3; ++i) {
            const ScanResult c = scan(program, large, false, false);
            std::printf("c  scan \"Update\"  %.3f s, cpu %.3f s\n", c.seconds, c.cpuSeconds);
        }
        return 0;
    }
    if (scanOnly) {
        const ScanResult b = scan(program, large, true, true);
        std::printf("b  scan \"Neu\"  %.3f s, cpu %.3f s\n", b.seconds, b.cpuSeconds);
        return 0;
    }

    const QStringList files = propertiesFiles(large);
    const QStringList smallFiles = propertiesFiles(small);
    const QStringList binFiles = scenarioBinFiles(large);
    readAll(files); // warm-up: the page cache holds the tree from here on
    readAll(smallFiles);
    // The machine may be shared: every figure is the best of three runs.
    constexpr int kRuns = 3;
    qint64 bytes = 0;
    double a = 1e9, p = 1e9, pBin = 1e9, aSmall = 1e9;
    ScanResult b, c, bSmall;
    b.seconds = c.seconds = bSmall.seconds = 1e9;
    const auto best = [](ScanResult& kept, const ScanResult& next) {
        const long peak = std::max(kept.peakKb, next.peakKb);
        if (next.seconds < kept.seconds)
            kept = next;
        kept.peakKb = peak;
    };
    for (int run = 0; run < kRuns; ++run) {
        a = std::min(a, readAll(files, &bytes));
        p = std::min(p, readAndParse(files));
        pBin = std::min(pBin, readAndParseBinaries(binFiles));
        best(b, scan(program, large, true, true));
        best(c, scan(program, large, false, false));
        aSmall = std::min(aSmall, readAll(smallFiles));
        best(bSmall, scan(smallProgram, small, true, true));
    }
    // The first scan of a new program folder: the scan and the stock check without earlier results.
    ScanResult first;
    first.seconds = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QFile::remove(program + SimulatorDatabase::fileName());
        best(first, scan(program, large, true, true));
    }
    const double q = p + pBin; // reading and parsing every properties file and Scenario.bin

    std::printf("tree: %lld files, %.1f MB, %d scenarios recorded (small tree: %d)\n", qint64(files.size()),
        bytes / 1e6, b.scenarios, bSmall.scenarios);
    std::printf("a  read bytes            %8.3f s\n", a);
    std::printf("p  read + pugixml        %8.3f s\n", p);
    std::printf("b  scan \"Neu\"            %8.3f s   peak memory %.1f MB, cpu %.3f s\n", b.seconds, b.peakKb / 1024.0,
        b.cpuSeconds);
    std::printf("c  scan \"Update\"         %8.3f s   peak memory %.1f MB\n", c.seconds, c.peakKb / 1024.0);
    std::printf("q  p + read and parse %lld Scenario.bin %8.3f s\n", qint64(binFiles.size()), q);
    std::printf("f  first scan, no results of an earlier check %8.3f s   f/q = %.2f (target <= 1.5)\n", first.seconds,
        first.seconds / q);
    std::printf("b  scan \"Neu\", 2,000     %8.3f s   (read bytes %.3f s)\n", bSmall.seconds, aSmall);
    const double perLarge = b.seconds / b.scenarios * 1e6;
    const double perSmall = bSmall.seconds / bSmall.scenarios * 1e6;
    std::printf("b/a = %.2f (target <= 8)   b/p = %.2f (target <= 1.5)   c/a = %.2f (target <= 0.2)\n", b.seconds / a,
        b.seconds / p, c.seconds / a);
    std::printf("cost per scenario: %.1f us at 2,000, %.1f us at 10,000 (growth %.2f, target <= 1.33)\n", perSmall,
        perLarge, perLarge / perSmall);
    std::printf("peak memory of the scan: %.1f MB (target < 150 MB)\n",
        std::max({ b.peakKb, c.peakKb, bSmall.peakKb, first.peakKb }) / 1024.0);
    return 0;
}
