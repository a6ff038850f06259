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
// in one message. A failure says what failed and where the files are. The database is not touched.
void relocateAllRoutes(AppContext& context, RelocationDirection direction, FileOperations& operations);

// The message naming the entries of the folder that are no routes and were left where they are.
QString leftBehindMessage(const Path& folder, const QStringList& names);
