#pragma once

#include "scenarios/BlueprintSwap.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

class FlushBatch;

// The originals a swap keeps, below programFolder + "Tauschsicherungen/<RoutenNummer>/<ScenarioNummer>/
// <stamp>/", with the manifest "Tausch.txt" that names them and the hash of what replaced each. Only
// a stamp folder holding a manifest is a backup: one without it was cut short before any file was
// replaced.
namespace swapbackup {

// One file of a scenario that a swap replaces.
struct SwappedFile
{
    QString relative; // below the route folder, "/"-separated: "Scenarios/<nr>/Scenario.bin"
    QString target; // its real loose path
    bool wasLoose = false; // else it was only packed, and undo removes the loose one again
    QByteArray original; // what the simulator read so far (from the archive when packed); empty once backed up
    QByteArray written;
    QString writtenHash; // of `written`, made with it (on the threads that change the scenarios)
};

// The scenario's backups, newest last.
QStringList backupsOf(const SwapSetup& setup, const ScenarioRef& scenario);

// Writes the originals of the loose files into a new stamp folder (named in `backupFolder`, also
// when the writing fails) and the manifest, and gathers their flushes (and those of the folders made
// for them), to be made before anything is replaced.
bool writeBackup(const SwapSetup& setup, const ScenarioRef& scenario, const std::vector<SwappedFile>& files,
    const BlueprintId& oldBlueprint, const BlueprintId& newBlueprint, QString& backupFolder, FlushBatch& flushes,
    QString& failure);

// Removes a backup that is not needed, and the folders made for it when they hold no other.
void removeBackup(const QString& backupFolder);

struct ManifestEntry
{
    QString backupName; // empty: the file was packed only; undo removes the loose one
    QString relative;
    QString writtenHash;
};

std::vector<ManifestEntry> readManifest(const QString& backupFolder);

} // namespace swapbackup
