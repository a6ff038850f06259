#pragma once

#include <QString>
#include <optional>

class Dialogs;

// The folder for moved-out routes, as the player set it, checked before any route moves: it must
// be set, and it must neither lie inside the simulator's route folder nor contain it (a move would
// otherwise send the routes into themselves or back into the simulator). When it cannot be used,
// the player is told why and nothing is returned.
std::optional<QString> usableRouteOut(const QString& routeOut, const QString& routesFolder, Dialogs& dialogs);

// The simulator's route folder for the simulator folder text: RWVerzeichnis + "\Content\Routes\".
QString routesFolderOf(const QString& rwVerzeichnis);
