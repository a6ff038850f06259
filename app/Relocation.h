#pragma once

#include <QString>
#include <QStringList>

struct AppContext;
class FileOperations;
class Path;

enum class RelocationDirection {
    Out, // "Alle Routen Auslagern": from the simulator's route folder into RouteOut
    Back, // "Alle Routen Einlagern": from RouteOut back into the simulator's route folder
};

// One click on "Alle Routen Auslagern" or "Alle Routen Einlagern": the test for saved paths, the
// check of the folder for moved-out routes (read afresh from SystemDaten, so a changed setting
// counts at once), the question, the move of every route folder and the message on its outcome.
// Moving back takes only the folders that are routes; anything else in RouteOut stays and is named
// in one message, routes copied only in part by a stopped move apart from what is no route. A
// failure says what failed and where the files are; files the player chose not to replace are named
// instead of a success, as the routes then lie partly in both folders. The database is not touched.
void relocateAllRoutes(AppContext& context, RelocationDirection direction, FileOperations& operations);

// The message naming the entries of the folder that were left where they are: first the routes
// copied there only in part (their whole source is looked for in otherFolder), then what is no route.
QString leftBehindMessage(const Path& folder, const Path& otherFolder, const QStringList& names);

// The message after a move in which the player answered "Nein" to replacing the files (the native
// paths of the destinations in `to`): each stayed in `from`, beside the file of its name in `to`.
QString notReplacedMessage(RelocationDirection direction, const Path& from, const Path& to, const QStringList& files);
