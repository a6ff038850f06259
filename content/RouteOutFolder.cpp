#include "content/RouteOutFolder.h"

#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The real path with links resolved as far as it exists, for telling two texts of one folder.
QString realFolder(const QString& text)
{
    const QFileInfo info(resolvePath(text));
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QString routesFolderOf(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes\\");
}

std::optional<QString> usableRouteOut(const QString& routeOut, const QString& routesFolder, Dialogs& dialogs)
{
    if (routeOut.trimmed().isEmpty()) {
        dialogs.message(QStringLiteral("Es ist noch kein Ordner für ausgelagerte Routen eingestellt.\r\n"
                                       "Bitte zuerst in der Konfiguration einen Ordner angeben."));
        return std::nullopt;
    }
    if (liesInside(routeOut, routesFolder) || liesInside(routesFolder, routeOut)
        || realFolder(routeOut) == realFolder(routesFolder)) {
        dialogs.message(QStringLiteral("Der Ordner für ausgelagerte Routen darf nicht im Routenordner des "
                                       "Simulators liegen und ihn nicht enthalten.\r\nBitte in der Konfiguration "
                                       "einen anderen Ordner angeben."));
        return std::nullopt;
    }
    return routeOut;
}
