#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class PathResolver;

// A listed sub-folder and, when the scan passes over it, the error-log line that says why: its name
// is no plain folder name (a separator, ".."), cannot be spelled as a path or stored as
// Windows-1252 text, or it is a link that leads out of the simulator's folder.
struct Unterordner
{
    QString name;
    QString passOverLine; // empty: the folder is read
};

// The sub-folders of the folder (a path text with its trailing separator) below the simulator's
// folder, in listing order; none when it is missing. Raises FkError when the folder is there but
// cannot be listed.
QList<Unterordner> LeseUnterordner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& ordner);

// The route folders below the routes folder (a path text with its trailing separator) that hold a
// RouteProperties.xml, appended to the list in the order the file system lists them. Every other
// route folder adds 1 to skippedRoutes and one line to the error log in the program's folder; a
// folder passed over (see Unterordner) adds 1 to passedOverFolders and its own line. Raises FkError
// when the routes folder is there but cannot be listed.
void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes, int& passedOverFolders);
