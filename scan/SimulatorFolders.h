#pragma once

#include <QString>
#include <QStringList>

class PathResolver;

// The route folders below the routes folder (a path text with its trailing separator) that hold a
// RouteProperties.xml, appended to the list in the order the file system lists them. Every other
// route folder adds 1 to skippedRoutes and one line to the error log in the program's folder.
void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes);

// The names of all sub-folders of the folder, appended in listing order; none when it is missing.
void LeseUnterordner(PathResolver& resolver, const QString& ordner, QStringList& liste);
