// fk-bench-swap [ROUTES]
//
// Times swapping one blueprint in all of 1,000 generated scenarios that need it (20 routes x 50
// scenarios, each Scenario.bin about 150 KB with a player consist and two AI consists using it, and
// a ScenarioProperties.xml naming it as the player's loco), against reading and writing those
// Scenario.bin files' bytes as every replacing write of this program does it: read, written beside
// under a temporary name, flushed, renamed into place, the folder flushed (the flushes made together,
// as the swap makes its own). In one run, each figure
// the best of three (the swap alternates old -> new and new -> old): the ratio swap / bytes must stay
// at or below 2. The stock check that follows a swap in the program is timed by fk-bench-stock and
// left out here. Exits with 1 when the ratio misses its bound. Also prints the time of the swap's
// file operations alone (links, manifests, temporary files, flushes, renames), the floor the
// safety rules set on the ratio on this disk.

#include "common/LocalTimeZone.h"
#include "content/FileStep.h"
#include "content/serz/SerzWriter.h"
#include "scenarios/BlueprintSwap.h"
#include "scenarios/FlushBatch.h"
#include "store/Database.h"
#include "tools/simgen/ScenarioBin.h"

#include "BenchProgramm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kScenariosPerRoute = 50;
constexpr qint64 kScenarioBytes = 150 * 1024;
constexpr double kBound = 2.0;

const BlueprintId kOld { QStringLiteral("Old"), QStringLiteral("Pack"),
    QStringLiteral("RailVehicles\\Engine\\old.xml") };
const BlueprintId kNew { QStringLiteral("New"), QStringLiteral("Pack"),
    QStringLiteral("RailVehicles\\Engine\\new.xml") };

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

QByteArray engineBlueprint(const char* name)
{
    SerzWriter w;
    w.open("cBlueprintLoader", 1);
    w.open("Blueprint");
    w.open("cEngineBlueprint", 2);
    w.text("Name", name);
    w.open("DisplayName");
    w.open("Localisation-cUserLocalisedString");
    w.text("English", name);
    w.close("Localisation-cUserLocalisedString");
    w.close("DisplayName");
    w.close("cEngineBlueprint");
    w.close("Blueprint");
    w.close("cBlueprintLoader");
    return w.finish();
}

QByteArray properties(const BlueprintId& loco)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<cScenarioProperties>\r\n"
                          "\t<FrontEndDriverList>\r\n\t\t<sDriverFrontEndDetails d:id=\"1\">\r\n"
                          "\t\t\t<LocoName>\r\n\t\t\t\t<Localisation-cUserLocalisedString>\r\n"
                          "\t\t\t\t\t<English d:type=\"cDeltaString\">Old</English>\r\n"
                          "\t\t\t\t\t<Key d:type=\"cDeltaString\">k</Key>\r\n"
                          "\t\t\t\t</Localisation-cUserLocalisedString>\r\n\t\t\t</LocoName>\r\n"
                          "\t\t\t<LocoBP>\r\n\t\t\t\t<iBlueprintLibrary-cAbsoluteBlueprintID>\r\n"
                          "\t\t\t\t\t<BlueprintSetID>\r\n\t\t\t\t\t\t<iBlueprintLibrary-cBlueprintSetID>\r\n"
                          "\t\t\t\t\t\t\t<Provider d:type=\"cDeltaString\">%1</Provider>\r\n"
                          "\t\t\t\t\t\t\t<Product d:type=\"cDeltaString\">%2</Product>\r\n"
                          "\t\t\t\t\t\t</iBlueprintLibrary-cBlueprintSetID>\r\n\t\t\t\t\t</BlueprintSetID>\r\n"
                          "\t\t\t\t\t<BlueprintID d:type=\"cDeltaString\">%3</BlueprintID>\r\n"
                          "\t\t\t\t</iBlueprintLibrary-cAbsoluteBlueprintID>\r\n\t\t\t</LocoBP>\r\n"
                          "\t\t\t<PlayerDriver d:type=\"bool\">1</PlayerDriver>\r\n"
                          "\t\t</sDriverFrontEndDetails>\r\n\t</FrontEndDriverList>\r\n</cScenarioProperties>\r\n")
        .arg(loco.provider, loco.product, loco.path)
        .toUtf8();
}

// Every Scenario.bin read, written beside under a temporary name, flushed, renamed over itself and
// its folder flushed: the flushes made together as the swap makes its own (FlushBatch), so that the
// ratio tells the swap's own work and not a way of flushing the bytes baseline lacks.
void rewriteBytes(const QList<QString>& files)
{
    const Flusher flush = systemFlusher();
    FlushBatch written(flush);
    FlushBatch folders(flush);
    QString failure;
    for (const QString& file : files) {
        QFile in(file);
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        in.close();
        QFile out(file + QStringLiteral(".tmp"));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        written.add(FlushTarget::File, out.fileName());
    }
    written.run(failure);
    for (const QString& file : files) {
        std::filesystem::rename(std::filesystem::path((file + QStringLiteral(".tmp")).toStdU16String()),
            std::filesystem::path(file.toStdU16String()));
        folders.add(FlushTarget::Folder, QFileInfo(file).path());
    }
    folders.run(failure);
}

// The swap's own file operations alone, with nothing decoded, changed or hashed: per scenario a
// stamp folder below `backups` with both originals linked into it and a manifest, the two files
// written beside under temporary names, all flushed together with those folders, read back, renamed
// into place, the scenario folders flushed. What is left of the swap's time above this is its
// decoding and checking; this figure over the bytes' one is the floor of the ratio on this disk.
void swapFileOperations(const QList<QString>& files, const QString& backups, int round)
{
    const Flusher flush = systemFlusher();
    FlushBatch before(flush);
    FlushBatch folders(flush);
    QString failure;
    QList<QString> temporaries;
    for (const QString& file : files) {
        const QFileInfo bin(file);
        QDir route = bin.dir();
        const QString scenario = route.dirName();
        route.cdUp();
        route.cdUp();
        const QString scenarioBackups = backups + route.dirName() + QLatin1Char('/') + scenario;
        const QString stamp = scenarioBackups + QLatin1Char('/') + QString::number(round);
        QDir().mkpath(stamp);
        QByteArray manifest;
        for (const QString& name : { QStringLiteral("Scenario.bin"), QStringLiteral("ScenarioProperties.xml") }) {
            const QString original = bin.path() + QLatin1Char('/') + name;
            QFile in(original);
            in.open(QIODevice::ReadOnly);
            const QByteArray bytes = in.readAll();
            in.close();
            std::error_code error;
            std::filesystem::create_hard_link(std::filesystem::path(original.toStdU16String()),
                std::filesystem::path((stamp + QLatin1Char('/') + name).toStdU16String()), error);
            before.add(FlushTarget::File, stamp + QLatin1Char('/') + name);
            QFile out(bin.path() + QStringLiteral("/.") + name + QStringLiteral(".neu"));
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(bytes);
            before.add(FlushTarget::File, out.fileName());
            temporaries << out.fileName();
            manifest += name.toUtf8() + '\n';
        }
        QFile out(stamp + QStringLiteral("/Tausch.txt"));
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(manifest);
        before.add(FlushTarget::File, out.fileName());
        before.add(FlushTarget::Folder, stamp);
        before.add(FlushTarget::Folder, scenarioBackups);
        before.add(FlushTarget::Folder, QFileInfo(scenarioBackups).path());
    }
    before.run(failure);
    for (const QString& temporary : std::as_const(temporaries)) {
        QFile back(temporary);
        back.open(QIODevice::ReadOnly);
        back.readAll();
    }
    for (const QString& temporary : std::as_const(temporaries)) {
        const QFileInfo info(temporary);
        std::filesystem::rename(std::filesystem::path(temporary.toStdU16String()),
            std::filesystem::path(
                (info.path() + QLatin1Char('/') + info.fileName().mid(1).chopped(4)).toStdU16String()));
        folders.add(FlushTarget::Folder, info.path());
    }
    folders.run(failure);
}

} // namespace

int main(int argc, char** argv)
{
    loadLocalTimeZoneOnce();
    QCoreApplication application(argc, argv);
    BenchProgramm program;
    const QString rw = program.rwVerzeichnis;

    writeFile(rw + QStringLiteral("/Assets/New/Pack/RailVehicles/Engine/new.bin"), engineBlueprint("New"));
    writeFile(rw + QStringLiteral("/Assets/Old/Pack/RailVehicles/Engine/old.bin"), engineBlueprint("Old"));
    const simgen::BinVehicle engine { kOld.provider, kOld.product, kOld.path, {}, {}, {} };
    const simgen::BinVehicle wagon { QStringLiteral("W"), QStringLiteral("Wagons"),
        QStringLiteral("RailVehicles\\Freight\\box.xml"), {}, {}, {} };
    QList<ScenarioRef> scenarios;
    QList<QString> files;
    qint64 bytes = 0;
    // Fewer routes when asked for (fk-bench-swap ROUTES), for a profile.
    const int routes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    for (int r = 0; r < routes; ++r) {
        for (int s = 0; s < kScenariosPerRoute; ++s) {
            const ScenarioRef ref { QStringLiteral("route%1").arg(r), QStringLiteral("scenario%1").arg(s) };
            const QString folder
                = rw + QStringLiteral("/Content/Routes/%1/Scenarios/%2/").arg(ref.routenNummer, ref.scenarioNummer);
            const QByteArray bin
                = simgen::scenarioBin({ { simgen::BinConsist::Driver::Player, { engine, wagon, wagon } },
                                          { simgen::BinConsist::Driver::Ai, { engine, wagon } },
                                          { simgen::BinConsist::Driver::Ai, { engine, engine, wagon } } },
                    kScenarioBytes);
            writeFile(folder + QStringLiteral("Scenario.bin"), bin);
            writeFile(folder + QStringLiteral("ScenarioProperties.xml"), properties(kOld));
            scenarios << ref;
            files << folder + QStringLiteral("Scenario.bin");
            bytes += bin.size();
        }
    }
    std::printf("%d scenarios, %.1f MB of Scenario.bin\n", int(scenarios.size()), double(bytes) / 1e6);

    SwapSetup setup(program.con, rw, program.programFolder);
    setup.recheckStock = false;
    double bytesMs = 1e300;
    double swapMs = 1e300;
    rewriteBytes(files); // warm the cache
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        rewriteBytes(files);
        bytesMs = std::min(bytesMs, double(timer.nsecsElapsed()) / 1e6);

        const bool back = round % 2 == 1;
        timer.restart();
        const QList<SwapOutcome> outcomes = swapBlueprint(setup, scenarios, back ? kNew : kOld, back ? kOld : kNew);
        swapMs = std::min(swapMs, double(timer.nsecsElapsed()) / 1e6);
        for (const SwapOutcome& outcome : outcomes) {
            if (!outcome.done || outcome.vehiclesChanged != 4) {
                std::fprintf(stderr, "swap failed: %s\n", qPrintable(outcome.failure));
                return 1;
            }
        }
    }
    // The floor: the same file operations alone, timed after the swap so that its figures are
    // those of the runs before.
    double operationsMs = 1e300;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        swapFileOperations(files, program.programFolder + QStringLiteral("Boden/"), round);
        operationsMs = std::min(operationsMs, double(timer.nsecsElapsed()) / 1e6);
    }
    const double ratio = swapMs / bytesMs;
    std::printf("reading and writing the bytes: %.0f ms\n", bytesMs);
    std::printf("swapping in all scenarios:     %.0f ms\n", swapMs);
    std::printf("its file operations alone:     %.0f ms (floor of the ratio here %.2f)\n", operationsMs,
        operationsMs / bytesMs);
    std::printf("ratio %.2f (bound %.1f)\n", ratio, kBound);
    return ratio <= kBound ? 0 : 1;
}
