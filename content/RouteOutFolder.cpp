#include "content/RouteOutFolder.h"

#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The refusal for the texts as set and the places they resolve to.
QString refusalOf(const QString& routeOut, const QString& rwVerzeichnis, const Path& routeOutPlace,
    const Path& simulatorPlace, const Path& programPlace)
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
    if (routeOutPlace.isSameOrNested(simulatorPlace))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen darf nicht im Routenordner oder sonst im Ordner "
            "des Simulators liegen und ihn nicht enthalten.\r\nBitte in der Konfiguration einen "
            "anderen Ordner angeben.");
    if (routeOutPlace.isSameOrNested(programPlace))
        return QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen darf nicht im Ordner des Fahrkontors liegen und "
            "ihn nicht enthalten (dort liegen die Datenbank und ihre Sicherung).\r\nBitte in der "
            "Konfiguration einen anderen Ordner angeben.");
    return {};
}

} // namespace

QString routesFolderOf(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes\\");
}

QString routeOutRefusal(const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder)
{
    return refusalOf(routeOut, rwVerzeichnis, Path::resolved(routeOut), Path::resolved(rwVerzeichnis),
        Path::resolved(programFolder));
}

std::optional<RelocationFolders> usableRelocationFolders(
    const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder, Dialogs& dialogs)
{
    RelocationFolders folders { Path::resolved(routesFolderOf(rwVerzeichnis)), Path::resolved(routeOut) };
    const Path simulator = Path::resolved(rwVerzeichnis);
    QString refusal = refusalOf(routeOut, rwVerzeichnis, folders.routeOut, simulator, Path::resolved(programFolder));
    // Also what the texts name on this machine: "C:\\Out" names no place on Linux.
    if (refusal.isEmpty() && !(folders.routeOut.isAbsolute() && simulator.isAbsolute()))
        refusal = QCoreApplication::translate("RouteOutFolder",
            "Der Ordner für ausgelagerte Routen \"%1\" oder der Ordner des Simulators \"%2\" "
            "bezeichnet auf diesem Rechner keinen vollständigen Pfad.\r\nBitte in der "
            "Konfiguration die ganzen Pfade angeben.")
                      .arg(routeOut, rwVerzeichnis);
    if (!refusal.isEmpty()) {
        dialogs.message(refusal);
        return std::nullopt;
    }
    return folders;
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
