#include "content/RouteOutFolder.h"

#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/FolderIdentity.h"
#include "content/NativePathText.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"
#include "content/TemporaryCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// Whether the two folders are one or one lies in the other: compared where they really lie (links
// followed), and as folders of the disk, which also finds one reached by another way.
bool overlaps(const Path& a, const Path& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    return a.isSameOrNested(b) || isSameOrInsideByIdentity(a.toString(), b.toString())
        || isSameOrInsideByIdentity(b.toString(), a.toString());
}

// Where the folder really lies, as the player is shown it.
QString realPlaceOf(const Path& folder)
{
    const QString canonical = QFileInfo(folder.toString()).canonicalFilePath();
    return canonical.isEmpty() ? folder.toNative() : QDir::toNativeSeparators(canonical);
}

// The folders RouteOut is checked against, each resolved once.
struct Guarded
{
    Path simulator;
    Path routes; // the simulator's route folder
    Path program;
};

Guarded guardedOf(const QString& rwVerzeichnis, const QString& programFolder)
{
    return { Path::resolved(rwVerzeichnis), Path::resolved(routesFolderOf(rwVerzeichnis)),
        Path::resolved(programFolder) };
}

// The refusal for the texts as set and the places they resolve to.
QString refusalOf(
    const QString& routeOut, const QString& rwVerzeichnis, const Path& routeOutPlace, const Guarded& guarded)
{
    if (routeOut.trimmed().isEmpty())
        return QCoreApplication::translate("RouteOutFolder",
            "Es ist noch kein Ordner für ausgelagerte Routen eingestellt.\r\n"
            "Bitte zuerst in der Konfiguration einen Ordner angeben.");
    if (!isAbsolutePathText(routeOut))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen \"%1\" ist nicht mit vollständigem Pfad "
            "angegeben (z. B. D:\\RoutesOut\\).\r\nBitte in der Konfiguration den ganzen Pfad "
            "angeben.")
            .arg(routeOut);
    if (!isAbsolutePathText(rwVerzeichnis))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner des Simulators \"%1\" ist nicht mit vollständigem Pfad angegeben.\r\n"
            "Bitte in der Konfiguration den ganzen Pfad zum TS angeben.")
            .arg(rwVerzeichnis);
    if (overlaps(routeOutPlace, guarded.simulator))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen darf nicht im Routenordner oder sonst im Ordner "
            "des Simulators liegen und ihn nicht enthalten.\r\nBitte in der Konfiguration einen "
            "anderen Ordner angeben.");
    // The route folder may be a link to another disk, or reached by a second way; the routes
    // would then move into themselves, or could never come back.
    if (overlaps(routeOutPlace, guarded.routes))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen \"%1\" und der Routenordner des Simulators sind "
            "auf anderem Weg (über einen Verweis oder eine zweite Einbindung) derselbe Ordner oder "
            "liegen ineinander: Der Routenordner liegt in Wirklichkeit in %2.\r\nDie Routen würden "
            "in sich selbst verschoben oder kämen nicht mehr zurück. Bitte in der Konfiguration "
            "einen anderen Ordner angeben.")
            .arg(routeOut, realPlaceOf(guarded.routes));
    if (overlaps(routeOutPlace, guarded.program))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen darf nicht im Ordner des Fahrkontors liegen und "
            "ihn nicht enthalten (dort liegen die Datenbank und ihre Sicherung).\r\nBitte in der "
            "Konfiguration einen anderen Ordner angeben.");
    return {};
}

// The name a file move gives a copy in progress; a folder holding one was being copied when the
// move stopped.
bool isCopyInProgress(const QString& name)
{
    return TemporaryCopy::isTemporaryName(fsPathOf(name));
}

// Whether a copy in progress lies in the folder or in its folders down to the given depth; links
// are not followed.
bool holdsCopyInProgress(const QString& folder, int depth)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (entry.isFile() && isCopyInProgress(entry.fileName()))
            return true;
        if (entry.isDir() && depth > 1 && holdsCopyInProgress(entry.filePath(), depth - 1))
            return true;
    }
    return false;
}

// Parts that only a route folder has: its track, terrain and scenery folders, its picture and
// description, its packed content.
bool isPartOfARoute(const QString& name)
{
    static const QStringList parts { QStringLiteral("Networks"), QStringLiteral("Scenery"), QStringLiteral("Terrain"),
        QStringLiteral("Mixmap"), QStringLiteral("RouteInformation"), QStringLiteral("Tracks.bin") };
    return parts.contains(name, Qt::CaseInsensitive) || name.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive);
}

} // namespace

QString routesFolderOf(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes\\");
}

QString routeOutRefusal(const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder)
{
    return refusalOf(routeOut, rwVerzeichnis, Path::resolved(routeOut), guardedOf(rwVerzeichnis, programFolder));
}

std::optional<RelocationFolders> usableRelocationFolders(
    const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder, Dialogs& dialogs)
{
    const Guarded guarded = guardedOf(rwVerzeichnis, programFolder);
    RelocationFolders folders { guarded.routes, Path::resolved(routeOut) };
    QString refusal = refusalOf(routeOut, rwVerzeichnis, folders.routeOut, guarded);
    // Also what the texts name on this machine: "C:\\Out" names no place on Linux.
    if (refusal.isEmpty() && !(folders.routeOut.isAbsolute() && guarded.simulator.isAbsolute()))
        refusal = QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen \"%1\" oder der Ordner des Simulators \"%2\" "
            "bezeichnet auf diesem Rechner keinen vollständigen Pfad.\r\nBitte in der "
            "Konfiguration die ganzen Pfade angeben.")
                      .arg(routeOut, rwVerzeichnis);
    // A missing folder above it is a disk that is not there (an unplugged disk, a share not
    // mounted): making it would put the routes on the system's disk, where they look lost once the
    // disk is back.
    if (refusal.isEmpty() && !folders.routeOut.isFolder()
        && !QFileInfo(QFileInfo(QDir::cleanPath(folders.routeOut.toString())).path()).isDir())
        refusal = QCoreApplication::translate("RouteOutFolder",
            "RouteOut ist nicht erreichbar: %1\r\nDer Ordner darüber fehlt; liegt er auf einem Laufwerk, "
            "das gerade nicht angeschlossen ist? Bitte das Laufwerk anschließen oder in der "
            "Konfiguration einen anderen Ordner angeben.")
                      .arg(folders.routeOut.toNative());
    if (!refusal.isEmpty()) {
        dialogs.message(refusal);
        return std::nullopt;
    }
    return folders;
}

RouteFolderKind routeFolderKind(const QString& realPath)
{
    if (isRouteFolder(realPath))
        return RouteFolderKind::Route;
    if (!QFileInfo(realPath).isDir())
        return RouteFolderKind::NotRoute;
    const QStringList entries
        = QDir(realPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // A route's tree goes four folders deep (Networks\Track Tiles\...); deeper is no route's.
    constexpr int routeDepth = 4;
    if (std::any_of(entries.begin(), entries.end(), isPartOfARoute) || holdsCopyInProgress(realPath, routeDepth))
        return RouteFolderKind::Incomplete;
    return RouteFolderKind::NotRoute;
}

bool isRouteFolder(const QString& realPath)
{
    if (!QFileInfo(realPath).isDir())
        return false;
    PathResolver resolver;
    const RouteArchives archives(resolver, realPath);
    if (archives.routeProperties(resolver).kind != PropertiesPlace::Kind::Missing)
        return true;
    const QStringList entries
        = QDir(realPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return entries.size() == 1 && entries.first().compare(QLatin1String("Scenarios"), Qt::CaseInsensitive) == 0
        && QFileInfo(realPath + QLatin1Char('/') + entries.first()).isDir();
}

QStringList entriesEinlagernLeaves(const Path& routeOut)
{
    QStringList left;
    const QFileInfoList entries
        = QDir(routeOut.toString())
              .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // A copy in progress left loose by a stopped move is removed, not left.
        if (!(entry.isFile() && isCopyInProgress(entry.fileName())) && !isRouteFolder(entry.filePath()))
            left << entry.fileName();
    }
    return left;
}

QString listedNames(const QStringList& names)
{
    constexpr int listed = 10;
    QStringList shown = names.mid(0, listed);
    if (const int more = int(names.size()) - listed; more > 0)
        shown << QCoreApplication::translate("RouteOutFolder", "und %n weitere", nullptr, more);
    return shown.join(QStringLiteral("\r\n"));
}
