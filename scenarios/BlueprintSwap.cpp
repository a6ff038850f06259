#include "scenarios/BlueprintSwap.h"

#include "scenarios/BlueprintSwapBackup.h"
#include "scenarios/BlueprintSwapDatabase.h"
#include "scenarios/BlueprintSwapFiles.h"
#include "scenarios/BlueprintSwapUndo.h"
#include "scenarios/FlushBatch.h"

#include "common/FkError.h"
#include "content/ContentFile.h"
#include "content/Path.h"
#include "content/serz/VehicleSwap.h"
#include "scenarios/LocoProperties.h"
#include "scenarios/ScenarioFiles.h"
#include "store/Database.h"
#include "store/StockTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

// Where the simulator looks first. A scenario shipped with a route lies packed in the route's ".ap";
// the simulator reads a loose file before a packed one of the same name (how a player's edited copy of
// a shipped file takes effect, and the order the peer tool LocoSwap follows when it looks up
// blueprints: loose ".bin" first, then the product's archives). This program's ContentFile looks up
// in that order everywhere. So a packed scenario is swapped by writing the changed files loose beside
// the archive, which stays untouched; undo removes them again.

using namespace swapfiles;
using namespace swapbackup;
using swapdatabase::afterFilesChanged;
using swapdatabase::recheckStock;

namespace {

// A scenario read, changed and checked in memory, ready to be written.
struct Prepared
{
    ScenarioRef scenario;
    int vehicles = 0;
    std::vector<SwappedFile> files; // Scenario.bin first
    QString binShown; // its name in messages
    QString backupFolder;
    std::vector<QString> temporaries; // the new files written so far under their temporary names
};

// Finds and reads the scenario's Scenario.bin and ScenarioProperties.xml (from disk or archive, one
// scenario after the other: archives are not read from several threads). False with the reason when
// there is no readable Scenario.bin.
bool readScenario(const SwapSetup& setup, const ScenarioRef& scenario, Prepared& prepared, QString& failure)
{
    prepared.scenario = scenario;
    const Path routeFolder = Path::resolved(routeFolderText(setup.rwVerzeichnis, scenario.routenNummer));
    const ContentFile bin = findRouteFile(setup.rwVerzeichnis, scenario.routenNummer,
        QStringLiteral("Scenarios\\") + scenario.scenarioNummer + QStringLiteral("\\Scenario.bin"));
    if (!bin.exists()) {
        failure = QCoreApplication::translate("BlueprintSwap", "Die Aufgabe %1 hat keine Scenario.bin.")
                      .arg(scenario.text());
        return false;
    }
    // Adds the file under its name in the scenario folder, with its bytes; the read's message when
    // they cannot be read.
    const auto add = [&](const ContentFile& file, const QString& name, QString& error) {
        SwappedFile& added = prepared.files.emplace_back();
        added.relative = QStringLiteral("Scenarios/") + scenario.scenarioNummer + QLatin1Char('/') + name;
        added.target = routeFolder.join(added.relative).toString();
        added.wasLoose = !file.isPacked();
        try {
            added.original = file.read();
            return true;
        } catch (const FkError& readError) {
            error = readError.message();
            return false;
        }
    };
    prepared.binShown = bin.shownPath();
    QString error;
    if (!add(bin, QStringLiteral("Scenario.bin"), error)) {
        failure = QCoreApplication::translate("BlueprintSwap",
            "Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar; nichts wurde geändert. %2")
                      .arg(scenario.text(), error);
        return false;
    }
    const ContentFile properties
        = scenarioPropertiesFile(setup.rwVerzeichnis, scenario.routenNummer, scenario.scenarioNummer);
    if (properties.exists() && !add(properties, QStringLiteral("ScenarioProperties.xml"), error)) {
        failure = QCoreApplication::translate("BlueprintSwap",
            "ScenarioProperties.xml der Aufgabe %1 kann nicht angepasst werden; nichts wurde geändert. %2")
                      .arg(scenario.text(), error);
        return false;
    }
    return true;
}

// Changes and checks a scenario read by readScenario, in memory; works on its bytes alone, so that
// scenarios are changed on several threads at once. Leaves in `prepared.files` only the files that
// change. False with the reason when it cannot be swapped.
bool changeScenario(const SwapSetup& setup, const BlueprintId& oldBlueprint, const BlueprintId& newBlueprint,
    const InstalledBlueprint& installed, Prepared& prepared, QString& failure)
{
    const ScenarioRef& scenario = prepared.scenario;
    std::vector<SwappedFile> files = std::move(prepared.files);
    prepared.files.clear();
    SwappedFile& binFile = files.front();
    // The records of the first walk serve the change and the check: the original is read once.
    // Kept per thread, their memory serves the next scenario.
    thread_local SerzRecords records;
    std::vector<VehicleUse> uses;
    try {
        uses = findVehicleUses(binFile.original, prepared.binShown, oldBlueprint, &records);
    } catch (const FkError& error) {
        failure = QCoreApplication::translate("BlueprintSwap",
            "Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar; nichts wurde geändert. %2")
                      .arg(scenario.text(), error.message());
        return false;
    }
    prepared.vehicles = int(uses.size());
    if (uses.empty())
        return true;
    for (const VehicleUse& use : uses) {
        if (use.kind != installed.kind) {
            failure = QCoreApplication::translate("BlueprintSwap",
                "%1 ist in der Aufgabe %2 ein Fahrzeug der Art „%3“, %4 aber der Art „%5“. Nur Gleiches "
                "lässt sich tauschen; nichts wurde geändert.")
                          .arg(oldBlueprint.text(), scenario.text(), blueprintKindText(use.kind), newBlueprint.text(),
                              blueprintKindText(installed.kind));
            return false;
        }
    }
    VehicleReplacement replacement;
    replacement.base = installed.base;
    if (installed.reskin)
        replacement.reskin = newBlueprint;
    replacement.name = installed.name;
    replacement.cargoLevels = installed.cargoLevels;
    replacement.childEntities = installed.childEntities;
    try {
        binFile.written = replaceVehicles(binFile.original, prepared.binShown, uses, replacement, &records);
    } catch (const FkError& error) {
        failure = QCoreApplication::translate("BlueprintSwap",
            "Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar; nichts wurde geändert. %2")
                      .arg(scenario.text(), error.message());
        return false;
    }
    if (setup.alterWritten)
        setup.alterWritten(binFile.written);
    // The read-back check, before anything is written: record by record, only the swapped vehicles'
    // tied fields may differ. (What lies on the disk is compared byte for byte with these bytes.)
    const QString difference
        = differenceBeyondSwap(binFile.original, binFile.written, prepared.binShown, uses, replacement, &records);
    if (!difference.isEmpty()) {
        failure = QCoreApplication::translate("BlueprintSwap", "Tausch in %1 abgelehnt, nichts wurde geändert: %2")
                      .arg(scenario.text(), difference);
        return false;
    }
    binFile.writtenHash = hashOf(binFile.written);
    prepared.files.push_back(std::move(binFile));
    if (files.size() < 2)
        return true;
    SwappedFile& propertiesFile = files[1];
    try {
        LocoChange change { oldBlueprint, newBlueprint, installed.displayNames };
        QByteArray bytes = propertiesFile.original;
        if (std::optional<QByteArray> changed = changeLocoInProperties(bytes, change))
            bytes = *changed;
        if (std::optional<QByteArray> changed = addPreloadSet(bytes, newBlueprint.provider, newBlueprint.product))
            bytes = *changed;
        if (installed.reskin) {
            if (std::optional<QByteArray> changed
                = addPreloadSet(bytes, installed.base.provider, installed.base.product))
                bytes = *changed;
        }
        if (bytes != propertiesFile.original) {
            propertiesFile.written = bytes;
            propertiesFile.writtenHash = hashOf(bytes);
            prepared.files.push_back(std::move(propertiesFile));
        }
    } catch (const FkError& error) {
        failure = QCoreApplication::translate("BlueprintSwap",
            "ScenarioProperties.xml der Aufgabe %1 kann nicht angepasst werden; nichts wurde geändert. %2")
                      .arg(scenario.text(), error.message());
        return false;
    }
    return true;
}

// A swap that stopped before any file was replaced, or after every replaced file was put back;
// `scenario` is the one it stopped at, if any.
QString unchangedFailure(const ScenarioRef* scenario, const QString& reason)
{
    if (!scenario)
        return QCoreApplication::translate(
            "BlueprintSwap", "Tausch abgebrochen: %1. Die Dateien der Aufgaben liegen unverändert an ihrem Ort.")
            .arg(reason);
    return QCoreApplication::translate(
        "BlueprintSwap", "Tausch in %1 abgebrochen: %2. Die Dateien der Aufgaben liegen unverändert an ihrem Ort.")
        .arg(scenario->text(), reason);
}

// Writes a changed scenario's backup and its new files under their temporary names, and adds their
// flushes to the batch. False with what failed, for the scenario's outcome.
bool writeScenario(const SwapSetup& setup, Prepared& scenario, const BlueprintId& oldBlueprint,
    const BlueprintId& newBlueprint, FlushBatch& flushes, QString& failure)
{
    if (scenario.files.empty())
        return true;
    QString reason;
    if (!writeBackup(setup, scenario.scenario, scenario.files, oldBlueprint, newBlueprint, scenario.backupFolder,
            flushes, reason)) {
        failure = QCoreApplication::translate(
            "BlueprintSwap", "Die Sicherung vor dem Tausch in %1 schlug fehl, nichts wurde geändert: %2")
                      .arg(scenario.scenario.text(), reason);
        return false;
    }
    for (const SwappedFile& file : scenario.files) {
        const QString folder = QFileInfo(file.target).absolutePath();
        if (!QDir(folder).exists()) {
            // A packed scenario has no folder of its own yet.
            if (!QDir().mkpath(folder))
                reason = QCoreApplication::translate("BlueprintSwap", "Der Ordner %1 kann nicht angelegt werden.")
                             .arg(shown(folder));
            // Its entry (and that of "Scenarios", which may be new too); the new folder's own
            // entries are flushed after the renames, as every scenario folder's.
            flushes.add(FlushTarget::Folder, QFileInfo(folder).absolutePath());
            flushes.add(FlushTarget::Folder, QFileInfo(QFileInfo(folder).absolutePath()).absolutePath());
        }
        scenario.temporaries.push_back(temporaryOf(file.target));
        if (!reason.isEmpty() || !writeUnflushed(scenario.temporaries.back(), file.written, reason)) {
            // Nothing has been replaced yet, and the caller removes the backup again.
            failure = unchangedFailure(&scenario.scenario, reason);
            return false;
        }
        // The new file's data, on the disk before the rename makes it the scenario's file. Its
        // temporary name needs no folder flush: the folder is flushed once after the renames.
        flushes.add(FlushTarget::File, scenario.temporaries.back());
    }
    // The backup holds the originals now: their memory goes to the scenarios still to come.
    for (SwappedFile& file : scenario.files)
        file.original = QByteArray();
    return true;
}

} // namespace

std::optional<ScenarioRef> ScenarioRef::fromText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 2)
        return std::nullopt;
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")
            || part.contains(QLatin1Char('\\')))
            return std::nullopt;
    return ScenarioRef { parts[0], parts[1] };
}

SwapPreview previewSwap(const SwapSetup& setup, const ScenarioRef& scenario, const BlueprintId& oldBlueprint)
{
    SwapPreview preview;
    preview.scenario = scenario;
    const ContentFile bin = findRouteFile(setup.rwVerzeichnis, scenario.routenNummer,
        QStringLiteral("Scenarios\\") + scenario.scenarioNummer + QStringLiteral("\\Scenario.bin"));
    if (!bin.exists()) {
        preview.problem = QCoreApplication::translate("BlueprintSwap", "Die Aufgabe %1 hat keine Scenario.bin.")
                              .arg(scenario.text());
        return preview;
    }
    preview.packed = bin.isPacked();
    try {
        const std::vector<VehicleUse> uses = findVehicleUses(bin.read(), bin.pathText(), oldBlueprint);
        preview.vehicles = int(uses.size());
        if (!uses.empty())
            preview.kind = uses.front().kind;
        for (const VehicleUse& use : uses)
            preview.playerConsist = preview.playerConsist || use.player;
    } catch (const FkError& error) {
        preview.problem = QCoreApplication::translate(
            "BlueprintSwap", "Die Scenario.bin der Aufgabe %1 ist beschädigt oder nicht lesbar. %2")
                              .arg(scenario.text(), error.message());
    }
    return preview;
}

QList<ScenarioRef> scenariosNeeding(Database& con, const BlueprintId& blueprint)
{
    QList<ScenarioRef> found;
    const QHash<QString, ScenarioStockRecord> records = loadScenarioStock(con, true);
    for (const ScenarioStockRecord& record : records) {
        for (const StockNeed& need : record.needs) {
            if (sameBlueprint({ need.provider, need.product, need.path }, blueprint)) {
                found.append({ record.routenNummer, record.scenarioNummer });
                break;
            }
        }
    }
    std::sort(found.begin(), found.end(), [](const ScenarioRef& a, const ScenarioRef& b) {
        return std::pair(a.routenNummer, a.scenarioNummer) < std::pair(b.routenNummer, b.scenarioNummer);
    });
    return found;
}

QList<SwapOutcome> swapBlueprint(SwapSetup& setup, const QList<ScenarioRef>& scenarios, const BlueprintId& oldBlueprint,
    const BlueprintId& newBlueprint)
{
    // A scenario named twice (the one open in the editor among all that need the blueprint) is
    // swapped once: a second pass over the same files would find its temporary files renamed away.
    QList<ScenarioRef> unique;
    for (const ScenarioRef& scenario : scenarios) {
        if (!unique.contains(scenario))
            unique.append(scenario);
    }
    if (unique.size() != scenarios.size()) {
        const QList<SwapOutcome> once = swapBlueprint(setup, unique, oldBlueprint, newBlueprint);
        QList<SwapOutcome> outcomes;
        for (const ScenarioRef& scenario : scenarios)
            outcomes.append(once[unique.indexOf(scenario)]);
        return outcomes;
    }

    QList<SwapOutcome> outcomes;
    for (const ScenarioRef& scenario : scenarios)
        outcomes.append({ scenario, false, 0, false, QString() });
    const auto failAll = [&](int failed, const QString& reason) {
        for (int i = 0; i < outcomes.size(); ++i) {
            outcomes[i].done = false;
            outcomes[i].vehiclesChanged = 0;
            outcomes[i].writtenLoose = false;
            outcomes[i].failure = i == failed || failed < 0
                ? reason
                : QCoreApplication::translate(
                    "BlueprintSwap", "Nicht getauscht: in %1 ging es nicht, darum blieben alle Aufgaben unverändert.")
                      .arg(outcomes[failed].scenario.text());
        }
        return outcomes;
    };

    if (sameBlueprint(oldBlueprint, newBlueprint))
        return failAll(-1,
            QCoreApplication::translate("BlueprintSwap", "Alter und neuer Blueprint sind derselbe: %1.")
                .arg(newBlueprint.text()));
    QString problem;
    const std::optional<InstalledBlueprint> installed
        = readInstalledBlueprint(setup.rwVerzeichnis, newBlueprint, &problem);
    if (!installed)
        return failAll(-1,
            QCoreApplication::translate("BlueprintSwap", "Tausch abgelehnt, nichts wurde geändert: %1").arg(problem));

    // Everything read, changed and checked before the first file is written. Changing is most of a
    // swap's work and each scenario's is its own: on as many threads as the machine has cores, each
    // scenario as soon as it is read. Reading goes one scenario after the other (archives are not
    // read from several threads); the reading thread then joins in changing. (Writing on those
    // threads too, with the flushes in the background, was measured slower: creating files while
    // others are flushed waits for the disk.)
    std::vector<Prepared> prepared(std::size_t(scenarios.size()));
    std::vector<QString> failures(prepared.size());
    std::mutex readLock;
    std::condition_variable readMore;
    std::size_t readCount = 0; // scenarios read so far, guarded by readLock
    bool readingEnded = false; // likewise: no more will be read (all are, or the swap failed)
    std::atomic<bool> failed { false };
    std::atomic<std::size_t> next { 0 };
    const auto change = [&] {
        for (std::size_t i = next++; i < prepared.size() && !failed; i = next++) {
            {
                std::unique_lock guard(readLock);
                readMore.wait(guard, [&] { return readCount > i || readingEnded; });
                if (readCount <= i)
                    return;
            }
            if (!changeScenario(setup, oldBlueprint, newBlueprint, *installed, prepared[i], failures[i]))
                failed = true;
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t threads = std::min<std::size_t>(
        prepared.size(), std::max(1u, setup.threads ? setup.threads : std::thread::hardware_concurrency()));
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(change);
    for (int i = 0; i < scenarios.size() && !failed; ++i) {
        if (!readScenario(setup, scenarios[i], prepared[std::size_t(i)], failures[std::size_t(i)])) {
            failed = true;
            break;
        }
        {
            const std::lock_guard guard(readLock);
            readCount = std::size_t(i) + 1;
        }
        readMore.notify_all();
    }
    // Also when a failure ended the reading early: a thread waiting for a scenario never read stops.
    {
        const std::lock_guard guard(readLock);
        readingEnded = true;
    }
    readMore.notify_all();
    change();
    for (std::thread& helper : helpers)
        helper.join();

    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (!failures[i].isEmpty())
            return failAll(int(i), failures[i]);
    }

    // Writing in stages over all scenarios: the backups and the new files under temporary names,
    // their flushes made together (see FlushBatch), read back, then the renames. Before the renames,
    // everything written so far goes again when something fails, and every original stays.
    const auto removeUnused = [&] {
        for (const Prepared& scenario : prepared) {
            for (const QString& temporary : scenario.temporaries)
                QFile::remove(temporary);
            if (!scenario.backupFolder.isEmpty())
                removeBackup(scenario.backupFolder);
        }
    };
    FlushBatch beforeReplacing(setup.flush);
    QString failure;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        if (!writeScenario(setup, prepared[i], oldBlueprint, newBlueprint, beforeReplacing, failure)) {
            removeUnused();
            return failAll(int(i), failure);
        }
    }
    // The backups' flushes, files and folders, are made with those of the new files: all only have
    // to be on the disk before the first original is replaced, in no order among themselves, and
    // one wait for all is shorter than several.
    if (!beforeReplacing.run(failure)) {
        removeUnused();
        return failAll(-1,
            QCoreApplication::translate("BlueprintSwap", "Tausch abgebrochen, nichts wurde geändert: %1").arg(failure));
    }
    // Read back: what lies on the disk is what was made and checked.
    for (int i = 0; i < scenarios.size(); ++i) {
        for (const SwappedFile& file : prepared[std::size_t(i)].files) {
            QByteArray back;
            if (!readFile(temporaryOf(file.target), back, failure) || back != file.written) {
                if (failure.isEmpty())
                    failure = QCoreApplication::translate(
                        "BlueprintSwap", "%1 wurde nicht so auf die Platte geschrieben, wie es erzeugt wurde.")
                                  .arg(shown(temporaryOf(file.target)));
                removeUnused();
                return failAll(i,
                    QCoreApplication::translate("BlueprintSwap", "Tausch abgebrochen, nichts wurde geändert: %1")
                        .arg(failure));
            }
        }
    }

    // Each scenario folder once, after all its renames: what makes them last, before the swap is
    // reported done.
    FlushBatch replaced(setup.flush);
    std::vector<int> renamed; // scenarios with a file replaced, restored when a later rename fails
    // Puts back what was replaced and says what is true afterwards: every file where it was, or, for
    // a scenario whose originals could not be put back, the backup folder that still holds them.
    const auto rollBack = [&](int failedAt, const QString& reason) {
        std::vector<bool> keepBackup(prepared.size(), false);
        QStringList notRestored;
        for (const int i : renamed) {
            const UndoOutcome back
                = restoreBackup(setup, scenarios[i], prepared[std::size_t(i)].backupFolder, true, false);
            if (back.status == UndoStatus::Restored)
                continue;
            keepBackup[std::size_t(i)] = true;
            notRestored << QCoreApplication::translate("BlueprintSwap", "Die Originale der Aufgabe %1 liegen in %2. %3")
                               .arg(scenarios[i].text(), shown(prepared[std::size_t(i)].backupFolder), back.message)
                               .trimmed();
        }
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            for (const QString& temporary : prepared[i].temporaries)
                QFile::remove(temporary);
            // The backups of scenarios left as they were would offer an undo of nothing.
            if (!keepBackup[i] && !prepared[i].backupFolder.isEmpty())
                removeBackup(prepared[i].backupFolder);
        }
        const ScenarioRef* at = failedAt >= 0 ? &scenarios[failedAt] : nullptr;
        if (notRestored.isEmpty())
            return failAll(failedAt, unchangedFailure(at, reason));
        const QString stopped = at
            ? QCoreApplication::translate("BlueprintSwap", "Tausch in %1 abgebrochen: %2.").arg(at->text(), reason)
            : QCoreApplication::translate("BlueprintSwap", "Tausch abgebrochen: %1.").arg(reason);
        failAll(failedAt, stopped + QLatin1Char(' ') + notRestored.join(QLatin1Char(' ')));
        for (std::size_t i = 0; i < prepared.size(); ++i) {
            if (keepBackup[i]) {
                outcomes[int(i)].changed = true;
                outcomes[int(i)].failure = stopped + QLatin1Char(' ') + notRestored.takeFirst();
            } else if (int(i) != failedAt && failedAt >= 0) {
                outcomes[int(i)].failure = QCoreApplication::translate(
                    "BlueprintSwap", "Nicht getauscht: in %1 ging es nicht; diese Aufgabe blieb unverändert.")
                                               .arg(at->text());
            }
        }
        return outcomes;
    };
    for (int i = 0; i < scenarios.size(); ++i) {
        const Prepared& scenario = prepared[std::size_t(i)];
        for (const SwappedFile& file : scenario.files) {
            if (setup.beforeRename && !setup.beforeRename(file.target)) {
                // As if the program had been killed here: nothing more happens, nothing is cleaned.
                outcomes[i].failure
                    = QCoreApplication::translate("BlueprintSwap", "Angehalten vor dem Ersetzen von %1.")
                          .arg(shown(file.target));
                return outcomes;
            }
            std::error_code error;
            std::filesystem::rename(fsPath(temporaryOf(file.target)), fsPath(file.target), error);
            if (error)
                return rollBack(i,
                    QCoreApplication::translate(
                        "BlueprintSwap", "%1 kann nicht durch die neue Fassung ersetzt werden: %2")
                        .arg(shown(file.target), QString::fromStdString(error.message())));
            if (renamed.empty() || renamed.back() != i)
                renamed.push_back(i);
            replaced.add(FlushTarget::Folder, QFileInfo(file.target).absolutePath());
        }
    }
    if (!replaced.run(failure))
        return rollBack(-1, failure);

    for (int i = 0; i < scenarios.size(); ++i) {
        const Prepared& scenario = prepared[std::size_t(i)];
        outcomes[i].done = true;
        outcomes[i].vehiclesChanged = scenario.vehicles;
        const QByteArray* properties = nullptr;
        for (const SwappedFile& file : scenario.files) {
            outcomes[i].writtenLoose = outcomes[i].writtenLoose || !file.wasLoose;
            if (file.relative.endsWith(QLatin1String("ScenarioProperties.xml")))
                properties = &file.written;
        }
        if (properties)
            afterFilesChanged(setup, scenario.scenario, properties);
    }
    recheckStock(setup);
    return outcomes;
}
