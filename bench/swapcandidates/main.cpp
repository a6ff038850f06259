// fk-bench-swapcandidates [FOLDER]
//
// Times the swap window's candidate search on a generated Assets folder of 300 providers, each with
// 3 products of 12 wagon blueprints below RailVehicles and 40 scenery files beside them, and an
// archive in the provider folder packing 20 more wagons (kept in FOLDER, default
// fk-bench-swapcandidates in the temporary folder, and reused). Measures, in one run:
//   a  listing the whole Assets folder and reading the bytes of every blueprint file and archive
//   b  the own provider's candidates (what the window searches when it opens)
//   c  every other provider's candidates (what "Alle Anbieter durchsuchen" or a search adds)
// and prints the ratios b/a and c/a. Each figure is the best of three.

#include "content/serz/SerzWriter.h"
#include "scenarios/SwapCandidates.h"
#include "tools/simgen/ZipWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kProviders = 300;
constexpr int kProducts = 3;
constexpr int kWagons = 12;
constexpr int kScenery = 40;
constexpr int kPacked = 20;

QByteArray wagon()
{
    SerzWriter w;
    w.open("cBlueprintLoader", 1);
    w.open("Blueprint");
    w.open("cWagonBlueprint", 2);
    w.text("Name", "Wagen");
    w.close("cWagonBlueprint");
    w.close("Blueprint");
    w.close("cBlueprintLoader");
    return w.finish();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void fill(const QString& assets)
{
    if (QFile::exists(assets + QStringLiteral("/complete")))
        return;
    const QByteArray bytes = wagon();
    for (int p = 0; p < kProviders; ++p) {
        const QString provider = QStringLiteral("%1/Provider%2").arg(assets).arg(p);
        for (int d = 0; d < kProducts; ++d) {
            const QString product = QStringLiteral("%1/Product%2").arg(provider).arg(d);
            const QString wagons = product + QStringLiteral("/RailVehicles/Freight");
            const QString scenery = product + QStringLiteral("/Scenery/Objects");
            QDir().mkpath(wagons);
            QDir().mkpath(scenery);
            for (int i = 0; i < kWagons; ++i)
                write(QStringLiteral("%1/Wagon%2.bin").arg(wagons).arg(i), bytes);
            for (int i = 0; i < kScenery; ++i)
                write(QStringLiteral("%1/Object%2.bin").arg(scenery).arg(i), bytes);
        }
        QList<simgen::ZipEntry> entries;
        for (int i = 0; i < kPacked; ++i)
            entries.append({ QStringLiteral("Packed/RailVehicles/Passenger/Coach%1.bin").arg(i), bytes });
        const QString error = simgen::writeZip(provider + QStringLiteral("/Packed.ap"), entries);
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            std::exit(1);
        }
    }
    write(assets + QStringLiteral("/complete"), "1");
}

double best(const std::function<void()>& step)
{
    double fastest = 1e18;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        fastest = std::min(fastest, double(timer.nsecsElapsed()) / 1e6);
    }
    return fastest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString folder
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath(QStringLiteral("fk-bench-swapcandidates"));
    const QString assets = folder + QStringLiteral("/Assets");
    QDir().mkpath(assets);
    fill(assets);

    const BlueprintId missing { QStringLiteral("Provider0"), QStringLiteral("Product0"),
        QStringLiteral("RailVehicles\\Freight\\Missing.xml") };
    const SwapCandidates search(folder, missing, BlueprintKind::Wagon);

    qint64 bytes = 0;
    const double a = best([&] {
        bytes = 0;
        QDirIterator it(assets, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
    });
    qsizetype own = 0;
    qsizetype others = 0;
    const double b = best([&] { own = search.nahe().size(); });
    const double c = best([&] { others = search.weitere().size(); });

    std::printf("a  listing and reading all of Assets (%lld bytes): %.1f ms\n", static_cast<long long>(bytes), a);
    std::printf("b  own provider, %lld candidates: %.1f ms (b/a %.2f)\n", static_cast<long long>(own), b, b / a);
    std::printf("c  other providers, %lld candidates: %.1f ms (c/a %.2f)\n", static_cast<long long>(others), c, c / a);
    return 0;
}
