#pragma once

#include "content/Path.h"

#include <QString>
#include <QStringList>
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
// simulator, or the simulator's own folders into its route folder), the simulator's route folder
// where it really lies (a link to another disk) or the program's folder (its database would move).
// Folders are compared where they really lie (links followed) and as folders of the disk, so one
// reached by another way (a second mount, a share of the local disk) counts as itself. The
// simulator folder must be a full path too.
QString routeOutRefusal(const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder);

// The simulator's route folder and the folder for moved-out routes as set, checked by
// routeOutRefusal before any route moves; when they cannot be used, the player is told why and
// nothing is returned. A folder for moved-out routes that does not exist may miss its last folder
// only, which the move then makes: with more missing it lies on a disk that is not there, and would
// be made on the system's disk instead.
std::optional<RelocationFolders> usableRelocationFolders(
    const QString& routeOut, const QString& rwVerzeichnis, const QString& programFolder, Dialogs& dialogs);

enum class RouteFolderKind {
    Route, // may move into the simulator's route folder
    Incomplete, // copied in part by a move that was stopped; stays where it is
    NotRoute,
};

// What the folder (a real path) holds. A route: a RouteProperties.xml lies loose or in an ".ap"
// archive directly in it, or it holds nothing but the "Scenarios" folder that "Diese Aufgabe
// spielen" moves out of a route. Incomplete: no RouteProperties.xml, but a file still being copied
// (a temporary copy of the file moves) or parts only a route has (its track and scenery folders,
// archives).
RouteFolderKind routeFolderKind(const QString& realPath);
bool isRouteFolder(const QString& realPath);

// The names of the entries of the folder for moved-out routes that "Alle Routen Einlagern" leaves
// there, in name order: every entry that is no route.
QStringList entriesEinlagernLeaves(const Path& routeOut);

// Names for a message, one a line: the first ten, then how many more.
QString listedNames(const QStringList& names);

// The simulator's route folder for the simulator folder text: RWVerzeichnis + "\Content\Routes\".
QString routesFolderOf(const QString& rwVerzeichnis);
