// Moves 200 route folders with 50,000 files out of a route folder and back, first by renames on one
// file system, then by the copy path (across to a tmpfs where there is one, and forced on one
// disk), and times cp -a of the same tree for comparison.
#include "common/testing/ScriptedDialogs.h"
#include "content/FileOperations.h"
#include "content/Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int routeCount = 200;
constexpr int filesPerRoute = 250;

void writeTree(const QString& routes)
{
    const QByteArray small(1024, 'x');
    const QByteArray large(256 * 1024, 'y');
    for (int r = 0; r < routeCount; ++r) {
        const QString route = routes + QStringLiteral("/Route%1").arg(r, 3, 10, QLatin1Char('0'));
        for (int f = 0; f < filesPerRoute; ++f) {
            const QString folder = route + QStringLiteral("/Scenarios/S%1").arg(f / 10);
            if (f % 10 == 0)
                QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/F%1.xml").arg(f));
            file.open(QIODevice::WriteOnly);
            file.write(f == 0 ? large : small);
        }
    }
}

double seconds(QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// Times cp -a of the tree, and rm -rf of the copy: together the least a move by copying must do.
double timeCpA(const QString& from, const QString& to, const char* label)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-a"), from, to });
    const double took = seconds(timer);
    timer.restart();
    QProcess::execute(QStringLiteral("rm"), { QStringLiteral("-rf"), to });
    std::printf("%-34s %.3f s (rm -rf of the copy %.3f s)\n", label, took, seconds(timer));
    return took;
}

// Moves the routes out and back (the way back by renames where it can); returns the time out.
double moveOutAndBack(FileOperations& ops, const QString& routes, const QString& out, const char* label)
{
    QElapsedTimer timer;
    timer.start();
    const bool outOk = ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out));
    const double took = seconds(timer);
    timer.restart();
    ScriptedDialogs dialogs;
    FileOperations back(dialogs);
    const bool backOk = back.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes));
    std::printf("%-34s out %.3f s, back %.3f s%s\n", label, took, seconds(timer),
        outOk && backOk && QDir(routes).count() == routeCount + 2 ? "" : "  (FAILED)");
    return took;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir disk(QDir::currentPath() + QStringLiteral("/fk-bench-fileops-XXXXXX"));
    const QString routes = disk.path() + QStringLiteral("/Content/Routes");
    const QString outOnDisk = disk.path() + QStringLiteral("/RouteOut");
    writeTree(routes);
    std::printf("tree: %d route folders, %d files\n", routeCount, routeCount * filesPerRoute);

    ScriptedDialogs dialogs;
    FileOperations ops(dialogs);
    moveOutAndBack(ops, routes, outOnDisk, "rename, one file system:");

    const double cpDisk = timeCpA(routes, disk.path() + QStringLiteral("/Kopie"), "cp -a, one disk:");
    FileOperations forced(dialogs);
    forced.setForceCopy(true);
    const double forcedOut = moveOutAndBack(forced, routes, outOnDisk, "copy path forced, one disk:");
    std::printf("  ratio to cp -a: %.2f\n", forcedOut / cpDisk);

    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) {
        QTemporaryDir shm(QStringLiteral("/dev/shm/fk-bench-fileops-XXXXXX"));
        const double cpShm = timeCpA(routes, shm.path() + QStringLiteral("/Kopie"), "cp -a, disk to tmpfs:");
        const double shmOut
            = moveOutAndBack(ops, routes, shm.path() + QStringLiteral("/RouteOut"), "move, disk to tmpfs:");
        std::printf("  ratio to cp -a: %.2f\n", shmOut / cpShm);
    }
    return 0;
}
