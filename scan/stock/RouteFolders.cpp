/*
 * Maps a route id kept in the database to its route folder and Scenarios folder on disk, trying
 * the spelling as given below the routes folder (resolved once per instance) before the resolver's
 * slower search.
 */
#include "scan/stock/RouteFolders.h"

#include "content/ContainedPath.h"
#include "content/PathResolver.h"

#include <QFileInfo>

RouteFolders::RouteFolders(PathResolver& resolver, const QString& rwVerzeichnis)
    : m_resolver(resolver)
    , m_rwVerzeichnis(rwVerzeichnis)
{
}

RouteFolder RouteFolders::find(const QString& routenNummer)
{
    RouteFolder route;
    // A name isPlainName rejects returns a route with present false and empty paths.
    if (!isPlainName(routenNummer))
        return route;
    // The folders as spelled first: the resolver's search of each component is for the few whose
    // letter case differs.
    if (m_realRoutes.isEmpty())
        m_realRoutes = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\Content\\Routes"));
    const QString spelledRoute = m_realRoutes + QLatin1Char('/') + routenNummer;
    const QString spelledScenarios = spelledRoute + QStringLiteral("/Scenarios");
    // The fast path needs the Scenarios folder itself; without it the fallback decides presence by
    // the route folder alone.
    if (QFileInfo(spelledScenarios).isDir()) {
        route.present = true;
        route.realRoute = spelledRoute;
        route.realScenarios = spelledScenarios;
        return route;
    }
    const QString folder = m_rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + routenNummer;
    route.present = m_resolver.folderExists(folder);
    if (route.present) {
        route.realRoute = m_resolver.resolve(folder);
        route.realScenarios = m_resolver.resolve(folder + QStringLiteral("\\Scenarios"));
    }
    return route;
}
