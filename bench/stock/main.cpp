// fk-bench-stock [FOLDER]
//
// Times the rolling-stock check on a generated collection of 200 routes x 50 scenarios (10,000),
// each with a Scenario.bin of 20 to 300 KB, and an Assets tree filled up to 100,000 files and
// 1,000 archives; kept in FOLDER (default: fk-bench-stock in the temporary folder) and reused on
// later runs. Measures, in one run:
//   a  reading every Scenario.bin's bytes and listing the Assets tree (warmed up first)
//   r  decoding what the check needs of every Scenario.bin on one thread (its bytes read untimed)
//   b  the first check, with an empty simulator database
//   c  the check again over the unchanged collection
// and prints the ratios b/a and c/b and the check's peak memory. Each figure is the best of three.
// The processor time of a and b (the whole process, all threads) shows the floor on the machine:
// b cannot take less than its processor time divided by the cores.

#include "bench/scan/PeakMemory.h"
#include "common/ErrorLog.h"
#include "common/FkError.h"
#include "common/LocalTimeZone.h"
#include "content/ScenarioStock.h"
#include "scan/stock/StockCheck.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"
#include "tools/simgen/SimGenerator.h"
#include "tools/simgen/ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

constexpr int kAssetFiles = 100000;
constexpr int kAssetArchives = 1000;

struct AssetsCount
{
    int files = 0;
    int archives = 0;
};

AssetsCount countAssets(const QString& assets)
{
    AssetsCount count;
    QDirIterator it(assets, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count.files;
        count.archives += it.fileName().endsWith(QLatin1String(".ap"), Qt::CaseInsensitive) ? 1 : 0;
    }
    return count;
}

// Scenery add-ons: folders of blueprints and archives, up to the sizes the check is timed at.
void fillAssets(const QString& assets)
{
    const AssetsCount have = countAssets(assets);
    const int archives = std::max(0, kAssetArchives - have.archives);
    const int files = std::max(0, kAssetFiles - have.files - archives);
    const QByteArray blueprint("SERZ\0\0\1\0", 8);
    for (int i = 0; i < files; ++i) {
        const QString folder = QStringLiteral("%1/Scenery/Pack%2/Scenery/Set%3").arg(assets).arg(i / 2000).arg(i / 40);
        if (i % 40 == 0)
            QDir().mkpath(folder);
        QFile file(QStringLiteral("%1/Object%2.bin").arg(folder).arg(i));
        if (!file.open(QIODevice::WriteOnly) || file.write(blueprint) != blueprint.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            std::exit(1);
        }
    }
    for (int i = 0; i < archives; ++i) {
        QList<simgen::ZipEntry> entries;
        for (int e = 0; e < 60; ++e)
            entries.append({ QStringLiteral("Scenery/Packed%1/Object%2.bin").arg(i).arg(e), blueprint });
        const QString folder = QStringLiteral("%1/PackedScenery/Pack%2").arg(assets).arg(i / 50);
        QDir().mkpath(folder);
        const QString error = simgen::writeZip(QStringLiteral("%1/Pack%2.ap").arg(folder).arg(i), entries);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
    }
}

// The Scenario.bin files of the tree, and the scenarios for TblAufgaben.
struct Collection
{
    QStringList binFiles;
    QList<std::pair<QString, QString>> scenarios; // route, scenario
};

Collection collect(const QString& simulator)
{
    Collection collection;
    QDir routes(simulator + QStringLiteral("/Content/Routes"));
    for (const QString& route : routes.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QDir scenarios(routes.filePath(route + QStringLiteral("/Scenarios")));
        for (const QString& scenario : scenarios.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString bin = scenarios.filePath(scenario + QStringLiteral("/Scenario.bin"));
            if (QFile::exists(bin))
                collection.binFiles << bin;
            collection.scenarios.append({ route, scenario });
        }
    }
    return collection;
}

// a: the bytes of every Scenario.bin, and a listing of every folder of Assets.
double baseline(const Collection& collection, const QString& assets, qint64& bytes, int& listed)
{
    QElapsedTimer timer;
    timer.start();
    bytes = 0;
    for (const QString& path : collection.binFiles) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll().size();
    }
    listed = 0;
    namespace fs = std::filesystem;
    for (const auto& entry : fs::recursive_directory_iterator(QFile::encodeName(assets).toStdString())) {
        (void)entry;
        ++listed;
    }
    return timer.nsecsElapsed() / 1e9;
}

// r: decoding what the check needs of every Scenario.bin, on one thread, each file's bytes read
// (untimed) just before. With a and the processor time of b it tells the floor of b on the cores.
double parseAlone(const Collection& collection)
{
    QByteArray bytes;
    qint64 nanoseconds = 0;
    QElapsedTimer timer;
    for (const QString& path : collection.binFiles) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        bytes = file.readAll();
        timer.start();
        try {
            (void)readScenarioNeeds(QByteArrayView(bytes), path);
        } catch (const FkError&) {
            // Timed all the same: the check decodes it just as far.
        }
        nanoseconds += timer.nsecsElapsed();
    }
    return nanoseconds / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce(); // as the program does: archives convert every entry's time
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QString root
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath(QStringLiteral("fk-bench-stock"));
    const QString simulator = root + QStringLiteral("/RailWorks");
    const QString programFolder = root + QStringLiteral("/programm/");
    const QString assets = simulator + QStringLiteral("/Assets");

    if (!QFile::exists(root + QStringLiteral("/complete"))) {
        QDir(root).removeRecursively();
        QDir().mkpath(programFolder);
        SimGenOptions options;
        options.routes = 200;
        options.scenariosPerRoute = 50;
        options.edgeCases = false;
        options.rollingStock = true;
        options.seed = 2024;
        QElapsedTimer timer;
        timer.start();
        const GeneratedTree tree = generateSimulatorTree(simulator, options);
        if (!tree.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(tree.error));
            return 1;
        }
        fillAssets(assets);
        QFile(root + QStringLiteral("/complete")).open(QIODevice::WriteOnly);
        out << "generated in " << timer.elapsed() / 1000 << " s, " << tree.totalScenarioBinBytes / (1024 * 1024)
            << " MB of Scenario.bin" << Qt::endl;
        // Folders written in the last moments are not trusted by the check; let them settle.
        std::this_thread::sleep_for(std::chrono::seconds(4));
    }

    const Collection collection = collect(simulator);
    const AssetsCount assetsCount = countAssets(assets);
    qint64 bytes = 0;
    int listed = 0;
    baseline(collection, assets, bytes, listed); // warm-up: the page cache holds the tree from here on
    double a = 1e9;
    double aCpu = 1e9;
    for (int i = 0; i < 3; ++i) {
        const double cpuBefore = cpuSeconds();
        a = std::min(a, baseline(collection, assets, bytes, listed));
        aCpu = std::min(aCpu, cpuSeconds() - cpuBefore);
    }

    double r = 1e9;
    for (int i = 0; i < 3; ++i)
        r = std::min(r, parseAlone(collection));

    QFile::remove(programFolder + QStringLiteral("FKD.s3db"));
    Database con;
    con.open(programFolder + QStringLiteral("FKD.s3db"));
    ErstelleDatenbank(con);
    con.beginTransaction();
    for (const auto& [route, scenario] : collection.scenarios) {
        con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioNummer) VALUES (:id, :r, :s)"),
            { { QStringLiteral("id"), route + scenario }, { QStringLiteral("r"), route },
                { QStringLiteral("s"), scenario } });
    }
    con.commit();
    const QString simFile = programFolder + QStringLiteral("FKD_Simulator.s3db");

    double b = 1e9;
    double bCpu = 1e9;
    double c = 1e9;
    long peakKb = 0;
    StockCheckFigures first;
    StockCheckFigures again;
    int missing = 0;
    for (int run = 0; run < 3; ++run) {
        if (run > 0)
            con.execute(QStringLiteral("DETACH DATABASE sim"));
        QFile::remove(simFile);
        SimulatorDatabase::attach(con);
        QFile::remove(programFolder + QStringLiteral("ErrorLog.txt"));
        resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = cpuSeconds();
        first = PruefeFahrzeuge(con, simulator, programFolder, nullptr);
        b = std::min(b, timer.nsecsElapsed() / 1e9);
        bCpu = std::min(bCpu, cpuSeconds() - cpuBefore);
        timer.restart();
        again = PruefeFahrzeuge(con, simulator, programFolder, nullptr);
        c = std::min(c, timer.nsecsElapsed() / 1e9);
        peakKb = std::max(peakKb, peakMemoryKb());
    }
    missing = con.count(QStringLiteral("SELECT COUNT(*) FROM sim.StockScenarios WHERE Status = :s"),
        { { QStringLiteral("s"), stockStatusText(StockStatus::Missing) } });

    out << collection.scenarios.size() << " scenarios, " << collection.binFiles.size() << " Scenario.bin files ("
        << bytes / (1024 * 1024) << " MB), Assets: " << assetsCount.files << " files, " << assetsCount.archives
        << " archives, " << listed << " entries listed" << Qt::endl;
    out << "a  read Scenario.bin + list Assets: " << a << " s (cpu " << aCpu << " s)" << Qt::endl;
    out << "r  decode the needs, one thread:    " << r << " s (" << r / a << " of a)" << Qt::endl;
    out << "b  first check:                     " << b << " s (" << first.scenariosRead << " read, "
        << first.foldersListed << " folders listed, " << first.archivesOpened << " archives opened; " << missing
        << " scenarios with missing stock; cpu " << bCpu << " s)" << Qt::endl;
    out << "c  check again, nothing changed:    " << c << " s (" << again.scenariosRead << " read, "
        << again.foldersListed << " folders listed, " << again.archivesOpened << " archives opened)" << Qt::endl;
    out << "b/a = " << b / a << " (at most 1.5), c/b = " << c / b << " (at most 0.1), peak memory " << peakKb / 1024
        << " MB (under 200)" << Qt::endl;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    out << "floor on " << cores << " cores: b >= cpu of b / cores = " << bCpu / cores / a
        << " of a; reading and decoding alone: (cpu of a + r) / cores = " << (aCpu + r) / cores / a << " of a"
        << Qt::endl;
    return 0;
}
