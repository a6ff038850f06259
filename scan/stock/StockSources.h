#pragma once

#include "content/InstalledStock.h"

#include <QString>
#include <QStringView>

// Where the check found a scenario's Scenario.bin, as a text that tells a later check whether the
// file changed: "L" with the loose file's real path, size and time, or "P" with the archive's real
// path, size and time and the entry's name, one field per line. "N" when there is none: the
// scenario folder's real path and time (a file added to it changes the time) and the signature of
// the route's archives. Empty when nothing tells whether that changed.

extern const QString kScenarioBin;

QString looseSource(const QString& realPath, const FileStamp& stamp);
QString packedSource(const QString& archiveRealPath, const FileStamp& stamp, const QString& entryName);

// The file a loose source names; empty for any other source.
QStringView loosePathOf(const QString& source);

// Whether the source is the loose one of Scenario.bin in the scenario's folder of the real
// Scenarios folder, with this stamp: what looseSource would make of them, without making it.
bool isLooseSourceOf(
    const QString& source, const QString& scenariosFolder, const QString& scenario, const FileStamp& stamp);

// A scenario folder that is not there has the time kNoFolder: it has no file of its own, and when
// it comes its time tells.
constexpr qint64 kNoFolder = -1;
QString noneSource(const QString& realScenarioFolder, qint64 folderModified, const QString& routeArchives);
// The scenario folder a "none" source names; empty for any other source.
QStringView noneFolderOf(const QString& source);
// Whether the source is the "none" source of the scenario's folder in the real Scenarios folder,
// with these: what noneSource would make of them, without making it.
bool isNoneSourceOf(const QString& source, const QString& scenariosFolder, const QString& scenario,
    qint64 folderModified, const QString& routeArchives);

// The route folder's own archives by name, size and time, as a short text: a route archive that
// comes, goes or changes may hold a scenario's file that was not found before.
QString routeArchivesSignature(const QString& realRouteFolder);

// Whether the source names a file: a loose or a packed one.
bool namesAFile(const QString& source);

// Whether a packed source's archive kept its size and time: then it holds the same bytes.
bool packedSourceUnchanged(const QString& source);
