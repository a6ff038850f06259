#pragma once

#include "scan/results/SdbCache.h"
#include "scan/SimulatorFolders.h"
#include "store/SimulatorDatabase.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class Database;
class PathResolver;

// A save the player left in the simulator: the scenario's CurrentSave.bin.
struct ImTsSpeicherstand
{
    QString routenNummer;
    QString scenarioNummer;
    QString stamp; // the file's modification time, "yyyy-mm-dd HH:MM:SS"
};

// The saves of the scenarios of the listed routes (folder names below the routes folder, a path
// text with its trailing separator): CurrentSave.bin loose in a scenario's folder, or packed in the
// archives the route listing opened (their moment then is the archive's). By SimulatorDatabase::key.
QHash<QString, ImTsSpeicherstand> leseSpeicherstaende(
    PathResolver& resolver, const QString& routesFolder, const QStringList& routes, const PackedRoutes& packedRoutes);

// What the store holds after a run, from what it held before: the cache's results replace those of
// the scenarios it lists, and the scenarios it no longer lists keep their last known result (the
// simulator drops the routes moved out of it); no cache (nullptr) changes no result. The saves replace
// those of the visited routes (keys of SimulatorDatabase::key with an empty scenario), so that a
// scenario whose save is gone loses its moment; the routes not visited keep theirs.
QHash<QString, SimulatorDatabase::Eintrag> fuehreImTsZusammen(const QHash<QString, SimulatorDatabase::Eintrag>& before,
    const QList<ImTsErgebnis>* ergebnisse, const QStringList& visitedRoutes,
    const QHash<QString, ImTsSpeicherstand>& speicherstaende);

// What the update run reads from the simulator's files: the cache (unless it is unchanged since it
// was last stored) and the saves of the listed routes. Touches only the file system, so it may run
// on a thread of its own while the run writes its rows; `bekannteSignatur` is what
// SimulatorDatabase::quelle() held when the run began.
struct ImTsDateien
{
    QString signatur; // the cache file's size and moment; empty without a file
    bool cacheUnveraendert = false; // the same signature as last stored: not read again
    SdbCacheLesung cache;
    QHash<QString, ImTsSpeicherstand> speicherstaende;
};
ImTsDateien leseImTsDateien(const QString& rwVerzeichnis, const QStringList& routes, const PackedRoutes& packedRoutes,
    const QString& bekannteSignatur);

// Stores what changed: a missing or empty cache changes no result; a damaged one changes none either
// and is noted in the error log. Raises FkError when the results cannot be stored.
void speichereImTs(
    Database& con, const QString& programFolder, const ImTsDateien& dateien, const QStringList& visitedRoutes);

// Both steps on the calling thread: RWVerzeichnis\Content\SDBCache.bin and the saves of the listed
// routes into the simulator's results file.
void aktualisiereImTs(Database& con, const QString& programFolder, const QString& rwVerzeichnis,
    const QStringList& routes, const PackedRoutes& packedRoutes);
