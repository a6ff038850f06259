#include "scan/SimulatorFolders.h"

#include "common/ErrorLog.h"
#include "common/PathResolver.h"

void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes)
{
    const QStringList ordner = resolver.subfolders(routenOrdner);
    for (const QString& name : ordner) {
        if (resolver.fileExists(rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + name
                + QStringLiteral("\\RouteProperties.xml"))) {
            liste.append(name);
        } else {
            ++skippedRoutes;
            SchreibeFehlerLog(programFolder,
                QStringLiteral("In Route ") + name + QStringLiteral(" existiert keine RouteProperties.xml"));
        }
    }
}

void LeseUnterordner(PathResolver& resolver, const QString& ordner, QStringList& liste)
{
    liste.append(resolver.subfolders(ordner));
}
