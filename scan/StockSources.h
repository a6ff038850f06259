#pragma once

#include "content/InstalledStock.h"

#include <QString>
#include <QStringView>

// Where the check found a scenario's Scenario.bin, as a text that tells a later check whether the
// file changed: "L" with the loose file's real path, size and time, or "P" with the archive's real
// path, size and time and the entry's name, one field per line. Empty when there is none.

extern const QString kScenarioBin;

QString looseSource(const QString& realPath, const FileStamp& stamp);
QString packedSource(const QString& archiveRealPath, const FileStamp& stamp, const QString& entryName);

// The file a loose source names; empty for any other source.
QStringView loosePathOf(const QString& source);

// Whether the source is the loose one of Scenario.bin in the scenario's folder of the real
// Scenarios folder, with this stamp: what looseSource would make of them, without making it.
bool isLooseSourceOf(
    const QString& source, const QString& scenariosFolder, const QString& scenario, const FileStamp& stamp);

// Whether a packed source's archive kept its size and time: then it holds the same bytes.
bool packedSourceUnchanged(const QString& source);
