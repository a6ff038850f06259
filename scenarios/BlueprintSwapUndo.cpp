/*
 * Puts a swap's originals back. undoLastSwap takes the scenario's newest backup folder and hands
 * it to restoreBackup, which first compares every file the manifest names with the hash of what
 * the swap wrote and with its kept original. Only when nothing changed since the swap, or with
 * force, does a second pass restore the files through placeFile, then remove the used backup and
 * update the stored loco; undoLastSwap then rechecks the stock.
 */
#include "scenarios/BlueprintSwapUndo.h"

#include "scenarios/BlueprintSwapBackup.h"
#include "scenarios/BlueprintSwapDatabase.h"
#include "scenarios/BlueprintSwapFiles.h"

#include "content/Path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace swapfiles;

namespace swapbackup {

UndoOutcome restoreBackup(
    SwapSetup& setup, const ScenarioRef& scenario, const QString& backupFolder, bool force, bool updateDatabase)
{
    const std::vector<ManifestEntry> entries = readManifest(backupFolder);
    // The route folder is resolved once; each manifest entry's relative path is joined to it.
    const Path routeFolder = Path::resolved(routeFolderText(setup.rwVerzeichnis, scenario.routenNummer));
    QStringList changed;
    // Files still as they were before the swap need nothing back: a swap cut short (killed before
    // its renames) leaves the originals in place and only its temporary files beside them.
    std::vector<bool> original(entries.size(), false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& entry = entries[i];
        const QString target = routeFolder.join(entry.relative).toString();
        QFile file(target);
        if (!file.open(QIODevice::ReadOnly)) {
            // A file packed before the swap had no loose copy.
            original[i] = entry.backupName.isEmpty() && !file.exists();
            if (!original[i])
                changed << shown(target);
            continue;
        }
        const QByteArray current = file.readAll();
        // Still the swap's bytes: original[i] stays false, so the second pass puts the kept copy
        // back.
        if (hashOf(current) == entry.writtenHash)
            continue;
        QFile backup(backupFolder + QLatin1Char('/') + entry.backupName);
        // A differing file counts as original only when it equals the kept copy byte for byte, as
        // after a swap cut short before its renames.
        original[i] = !entry.backupName.isEmpty() && backup.open(QIODevice::ReadOnly) && backup.readAll() == current;
        if (!original[i])
            changed << shown(target);
    }
    // With force, changed files are overwritten too, since original[i] is false for them.
    if (!changed.isEmpty() && !force)
        return { UndoStatus::ChangedSince,
            QCoreApplication::translate("BlueprintSwap",
                "Seit dem Tausch wurde geändert: %1. Soll trotzdem der Stand vor dem Tausch zurückgeholt werden?")
                .arg(changed.join(QStringLiteral(", "))) };
    const QByteArray* restoredProperties = nullptr;
    QByteArray properties;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ManifestEntry& entry = entries[i];
        const QString target = routeFolder.join(entry.relative).toString();
        QString failure;
        if (original[i]) {
            // Nothing to put back; only a temporary left by a cut-short swap is removed.
            QFile::remove(temporaryOf(target));
            continue;
        }
        if (entry.backupName.isEmpty()) {
            // Packed before the swap: the loose copy goes, and the archive's is read again.
            if (QFile::exists(target) && !QFile::remove(target))
                return { UndoStatus::Failed,
                    QCoreApplication::translate(
                        "BlueprintSwap", "%1 kann nicht entfernt werden; die Sicherung liegt in %2.")
                        .arg(shown(target), shown(backupFolder)) };
            // The removal changed the folder's entries; the flush keeps it after a crash.
            if (!flushFolder(setup, QFileInfo(target).absolutePath(), failure))
                return { UndoStatus::Failed, failure };
            continue;
        }
        QByteArray original;
        if (!readFile(backupFolder + QLatin1Char('/') + entry.backupName, original, failure))
            return { UndoStatus::Failed, failure };
        const PlaceResult placed = placeFile(setup, target, original, failure);
        // Stopped by the test seam: empty message, and the backup stays.
        if (placed == PlaceResult::Stopped)
            return { UndoStatus::Failed, QString() };
        // Files earlier in the manifest are already restored; the backup folder stays, so a later
        // undo can try again.
        if (placed == PlaceResult::Failed)
            return { UndoStatus::Failed,
                QCoreApplication::translate("BlueprintSwap", "%1; die Sicherung liegt unverändert in %2.")
                    .arg(failure, shown(backupFolder)) };
        // The restored properties are kept so the stored loco can follow them.
        if (entry.relative.endsWith(QLatin1String("ScenarioProperties.xml"))) {
            properties = original;
            restoredProperties = &properties;
        }
    }
    // Used up: the next undo reaches the swap before this one.
    QDir(backupFolder).removeRecursively();
    if (updateDatabase)
        swapdatabase::afterFilesChanged(setup, scenario, restoredProperties);
    return { UndoStatus::Restored, QString() };
}

} // namespace swapbackup

using namespace swapbackup;

bool hasSwapToUndo(const SwapSetup& setup, const ScenarioRef& scenario)
{
    return !backupsOf(setup, scenario).isEmpty();
}

UndoOutcome undoLastSwap(SwapSetup& setup, const ScenarioRef& scenario, bool force)
{
    const QStringList backups = backupsOf(setup, scenario);
    if (backups.isEmpty())
        return { UndoStatus::NothingToUndo,
            QCoreApplication::translate(
                "BlueprintSwap", "Für die Aufgabe %1 gibt es keinen Tausch rückgängig zu machen.")
                .arg(scenario.text()) };
    const UndoOutcome outcome = restoreBackup(setup, scenario, backups.last(), force);
    // The stock is checked again only after a full restore; ChangedSince, NothingToUndo and Failed
    // leave the database as it was.
    if (outcome.status == UndoStatus::Restored)
        swapdatabase::recheckStock(setup);
    return outcome;
}
