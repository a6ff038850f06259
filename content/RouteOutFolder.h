#pragma once

#include "content/Path.h"

#include <QString>
#include <optional>

class Dialogs;

// The two folders routes move between, each resolved once from its setting.
struct RelocationFolders
{
    Path routes; // the simulator's route folder
    Path routeOut; // the folder for moved-out routes
};

// Why the folder for moved-out routes cannot be used with this simulator folder and program folder,
// as the player is told; empty when it can. It must be set and given with its full path, and may
// neither be nor lie inside nor contain the simulator's folder (the routes would go back into the
// simulator, or the simulator's own folders into its route folder) or the program's folder (its
// database would move). The simulator folder must be a full path too.
QString routeOutRefusal(const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder);

// The simulator's route folder and the folder for moved-out routes as set, checked by
// routeOutRefusal before any route moves; when they cannot be used, the player is told why and
// nothing is returned.
std::optional<RelocationFolders> usableRelocationFolders(
    const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder, Dialogs& dialogs);

// Whether the folder (a real path) holds a route and may be moved into the simulator's route
// folder: a RouteProperties.xml lies loose or in an ".ap" archive directly in it, or it holds
// nothing but the "Scenarios" folder that "Diese Aufgabe spielen" moves out of a route.
bool isRouteFolder(const QString& realPath);

// The simulator's route folder for the simulator folder text: RWVerzeichnis + "\Content\Routes\".
QString routesFolderOf(const QString& rwVerzeichnis);
