#pragma once

#include "content/BlueprintKind.h"
#include "content/FileStep.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class Database;

// A scenario as the database stores it: its route folder and scenario folder names.
struct ScenarioRef
{
    QString routenNummer;
    QString scenarioNummer;

    bool operator==(const ScenarioRef&) const = default;
    // "RoutenNummer/ScenarioNummer", as the command line takes it.
    QString text() const { return routenNummer + QLatin1Char('/') + scenarioNummer; }
    // The reverse of text(); nothing unless it is two plain folder names.
    static std::optional<ScenarioRef> fromText(const QString& text);
};

// Where a swap reads and writes. The originals are kept below
// programFolder + "Tauschsicherungen/<RoutenNummer>/<ScenarioNummer>/<stamp>/", never in the
// scenario's own folder, so that they outlive a scenario folder that is deleted or reinstalled.
struct SwapSetup
{
    SwapSetup(Database& con, const QString& rwVerzeichnis, const QString& programFolder)
        : con(con)
        , rwVerzeichnis(rwVerzeichnis)
        , programFolder(programFolder)
    {
    }

    Database& con; // main connection, the simulator database attached as "sim"
    QString rwVerzeichnis; // the simulator folder, a path text
    QString programFolder; // the program's data folder, a path text ending in a separator
    Flusher flush = systemFlusher();
    // Threads that change the scenarios; 0: one per core.
    unsigned threads = 0;

    // Seams for tests. A fault in the program's own writer is only caught when a test can make one.
    // `alterWritten`: called with the encoded new Scenario.bin before it is read back and compared.
    std::function<void(QByteArray& bytes)> alterWritten;
    // `beforeRename`: called with the real path of a file about to be renamed into place; returning
    // false stops the swap there, as if the program had been killed (nothing is cleaned up).
    std::function<bool(const QString& target)> beforeRename;
    // Whether the changed scenarios' stock is checked again afterwards, so that the database shows
    // the new state (tests of the file handling turn it off).
    bool recheckStock = true;
};

// What a swap of one blueprint would do in one scenario, before anything is written.
struct SwapPreview
{
    ScenarioRef scenario;
    BlueprintKind kind = BlueprintKind::Unknown; // of the vehicles using the old blueprint
    int vehicles = 0; // vehicles using it (as BlueprintID or ReskinBlueprintID)
    bool playerConsist = false; // one of them is in the player's consist
    bool packed = false; // the Scenario.bin lies only in an archive; the swap writes it loose beside
    QString problem; // not empty: this scenario cannot be swapped, for this reason (German, translated)
};

SwapPreview previewSwap(const SwapSetup& setup, const ScenarioRef& scenario, const BlueprintId& oldBlueprint);

// Every stored scenario whose last stock check found it needs the blueprint ("In allen Aufgaben"),
// in route and scenario order. Its size is the count the window shows before writing.
QList<ScenarioRef> scenariosNeeding(Database& con, const BlueprintId& blueprint);

// The result of a swap in one scenario.
struct SwapOutcome
{
    ScenarioRef scenario;
    bool done = false;
    int vehiclesChanged = 0; // when done
    bool writtenLoose = false; // done, and the Scenario.bin was packed: the changed file lies loose beside
    QString failure; // when not done: what failed and where the files are (German, translated)
    // Not done, yet a file of it was replaced and could not be put back: `failure` names the backup
    // folder that holds its originals.
    bool changed = false;
};

// Swaps `oldBlueprint` for `newBlueprint` in each scenario: every vehicle using it as BlueprintID or
// ReskinBlueprintID, the fields tied to the blueprint, ScenarioProperties.xml's LocoBP/LocoName when
// the player's engine changes, and the scenario's loco in the database. All or nothing: every
// scenario is read, changed and checked in memory, its backup and new files written beside under
// temporary names, before the first original is replaced; when one fails (new blueprint not
// installed, another kind, a damaged file) what was written goes again, nothing is changed, its
// outcome says why and the others say they were left as they were. A failure while replacing
// restores the scenarios replaced so far; one that cannot be restored is `changed`, its backup kept.
// One outcome per scenario, in the order given; a scenario that does not use the blueprint is done
// with 0 vehicles and nothing written.
QList<SwapOutcome> swapBlueprint(SwapSetup& setup, const QList<ScenarioRef>& scenarios, const BlueprintId& oldBlueprint,
    const BlueprintId& newBlueprint);

// Whether the scenario has a swap whose originals are kept, so that "Tausch rückgängig" can restore them.
bool hasSwapToUndo(const SwapSetup& setup, const ScenarioRef& scenario);

enum class UndoStatus {
    Restored, // the originals of the last swap are back, that backup is used up
    ChangedSince, // a file is no longer the one the swap wrote: ask the player, then call with force
    NothingToUndo,
    Failed // message says what failed and where the files are
};
struct UndoOutcome
{
    UndoStatus status = UndoStatus::NothingToUndo;
    QString message; // German, translated; for ChangedSince it names the changed files
};

// Restores the originals of the scenario's last swap. Without `force`, only when every file is still
// the one the swap wrote (compared by hash); otherwise ChangedSince and nothing is touched.
UndoOutcome undoLastSwap(SwapSetup& setup, const ScenarioRef& scenario, bool force = false);
