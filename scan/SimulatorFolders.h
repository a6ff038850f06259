#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class PathResolver;
class RouteArchives;

// Route folder name -> its archives, for the routes whose RouteProperties.xml lies packed.
using PackedRoutes = QHash<QString, std::shared_ptr<const RouteArchives>>;

// A listed sub-folder and, when the scan passes over it, the error-log line that says why: its name
// is no plain folder name (a separator, ".."), or cannot be spelled as a path or stored as
// Windows-1252 text. A link to a folder is read like the folder, wherever it leads.
struct Unterordner
{
    QString name;
    QString passOverLine; // empty: the folder is read
};

// The sub-folders of the folder (a path text with its trailing separator), in listing order; none
// when it is missing. Raises FkError when the folder is there but cannot be listed.
QList<Unterordner> LeseUnterordner(PathResolver& resolver, const QString& ordner);

// A sub-folder name found in an archive rather than listed, judged by the same rules.
Unterordner namedSubfolder(const QString& ordner, const QString& name);

// The route folders below the routes folder (a path text with its trailing separator) that hold a
// RouteProperties.xml, loose or in one of their ".ap" archives, appended to the list in the order
// the file system lists them; the archives of those whose file lies packed go into packedRoutes.
// Every other route folder adds 1 to skippedRoutes and one line to the error log in the program's
// folder; a folder passed over (see Unterordner) adds 1 to passedOverFolders and its own line, and
// an archive that cannot be opened its own line. Raises FkError when the routes folder is there but
// cannot be listed.
void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes, int& passedOverFolders,
    PackedRoutes& packedRoutes);
