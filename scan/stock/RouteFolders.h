#pragma once

#include <QString>

class PathResolver;

// A route folder of the simulator as it lies on disk.
struct RouteFolder
{
    bool present = false;
    QString realRoute;
    QString realScenarios;
};

// Finds route folders by the names the database keeps for them.
class RouteFolders
{
public:
    RouteFolders(PathResolver& resolver, const QString& rwVerzeichnis);

    RouteFolder find(const QString& routenNummer);

private:
    PathResolver& m_resolver;
    QString m_rwVerzeichnis;
    QString m_realRoutes; // the routes folder resolved, once it is needed
};
