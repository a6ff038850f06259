/*
 * Prepares, warms and times scans of a generated simulator tree. prepareTree regenerates the tree
 * only when a marker file in it does not match the requested options, warmUp reads every file
 * once, and scan opens or creates the program database and runs the update with a view that draws
 * nothing. Wall time, processor time and peak memory are measured around that run alone.
 */
#include "ScanBench.h"

#include "NullRunView.h"
#include "PeakMemory.h"

#include "common/AppContext.h"
#include "common/testing/ScriptedDialogs.h"
#include "scan/UpdateRun.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>

bool prepareTree(const QString& folder, const SimGenOptions& options)
{
    const QString stamp = folder + QStringLiteral("/.fk-bench-complete");
    // The marker text names every option that shapes the tree; the packed and refused shares
    // appear only when above zero, so e.g. 10 routes of 50 with seed 1 start with "10x50 seed 1".
    QByteArray shape = QByteArray::number(options.routes) + 'x' + QByteArray::number(options.scenariosPerRoute)
        + " seed " + QByteArray::number(options.seed);
    if (options.packedShare > 0) {
        shape += " packed " + QByteArray::number(options.packedShare) + " in route archive "
            + QByteArray::number(options.inRouteArchiveShare);
    }
    shape += " results " + QByteArray::number(options.resultShare) + " saves " + QByteArray::number(options.saveShare);
    if (options.refusedShare > 0)
        shape += " refused " + QByteArray::number(options.refusedShare);
    shape += '\n';
    QFile marker(stamp);
    if (marker.open(QIODevice::ReadOnly) && marker.readAll() == shape)
        return false;
    marker.close();
    // On a mismatch the old tree is removed first, and the marker is written only after generation
    // succeeded, so an interrupted run regenerates next time.
    QDir(folder).removeRecursively();
    std::printf(
        "generating %d x %d scenarios in %s ...\n", options.routes, options.scenariosPerRoute, qPrintable(folder));
    std::fflush(stdout);
    const GeneratedTree tree = generateSimulatorTree(folder, options);
    if (!tree.error.isEmpty()) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(tree.error));
        std::exit(1);
    }
    QFile done(stamp);
    if (done.open(QIODevice::WriteOnly))
        done.write(shape);
    return true;
}

void warmUp(const QString& folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
}

ScanResult scan(const QString& programFolder, const QString& simulator, bool neu, bool freshDatabase)
{
    // programFolder is joined to file names without a separator, so it has to end with a slash.
    QDir().mkpath(programFolder);
    if (freshDatabase) {
        QFile::remove(programFolder + QStringLiteral("FKD.s3db"));
        QFile::remove(programFolder + QStringLiteral("ErrorLog.txt"));
    }
    Database con;
    con.open(programFolder + QStringLiteral("FKD.s3db"));
    if (freshDatabase) {
        ErstelleDatenbank(con);
        con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis) values (:RWVerzeichnis)"),
            { { QStringLiteral("RWVerzeichnis"), simulator } });
    }
    // As the program does when it starts: the run finds the simulator database attached.
    SimulatorDatabase::attach(con);
    Settings settings = Settings::load(con);
    ScriptedDialogs dialogs;
    dialogs.answer(neu ? DialogAnswer::No : DialogAnswer::Yes);
    dialogs.answer(DialogAnswer::Yes);
    AppContext context { programFolder, con, settings, dialogs };
    NullRunView view;

    // Peak memory is reset and both clocks read right before AktualisiereDatenbank, so the
    // database setup is not counted.
    resetPeakMemory();
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuSeconds();
    const UpdateOutcome outcome = AktualisiereDatenbank(context, view);
    ScanResult result;
    result.seconds = timer.nsecsElapsed() / 1e9;
    result.cpuSeconds = cpuSeconds() - cpuBefore;
    result.peakKb = peakMemoryKb();
    // A run that did not complete ends the bench with the dialog texts it produced instead of
    // reporting times.
    if (outcome != UpdateOutcome::Completed) {
        std::fprintf(stderr, "scan did not complete: %s\n", qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
        std::exit(1);
    }
    result.scenarios = con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben"));
    return result;
}
