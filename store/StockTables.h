#pragma once

#include "content/InstalledStock.h"
#include "content/ScenarioStock.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Database;

// The tables of the rolling-stock check in the simulator's database file, attached to the
// connection as "sim": what the last walk of the Assets folder saw (StockFolders, StockArchives),
// the state of every blueprint asked for (StockBlueprints) and the result per scenario
// (StockScenarios). Names are kept as UTF-8 so that any file name comes back exactly.
void createStockTables(Database& db);

AssetsMemory loadAssetsMemory(Database& db);
// Writes only what differs from `previous` (as loaded) and drops what is no longer there.
void saveAssetsMemory(Database& db, const AssetsMemory& previous, const AssetsMemory& current);

// The result of the check for one scenario, with what it needs and what of it is missing.
struct ScenarioStockRecord
{
    QString id; // as TblAufgaben holds it
    QString routenNummer;
    QString scenarioNummer;
    QString source; // where its Scenario.bin was found and that file's stamp; empty when none
    StockStatus status = StockStatus::Unknown;
    QList<StockNeed> needs;
    QList<StockNeed> missing;
    bool playerMissing() const;
};

// Every stored scenario record, by id; with needs only when asked for (they are the bulk).
QHash<QString, ScenarioStockRecord> loadScenarioStock(Database& db, bool withNeeds);
std::optional<ScenarioStockRecord> loadScenarioStock(Database& db, const QString& id);
void saveScenarioStock(Database& db, const ScenarioStockRecord& record);
void deleteScenarioStock(Database& db, const QString& id);

// Blueprint key -> installed at the last check.
QHash<QString, bool> loadBlueprintStates(Database& db);
void saveBlueprintState(Database& db, const QString& key, bool installed);
void deleteBlueprintState(Database& db, const QString& key);

// The stored texts of the status column, for statements that filter by it.
QString stockStatusText(StockStatus status);

// Whether the connection has the simulator database attached with the results table in it; the
// readers below answer "nothing stored" when it has not.
bool stockResultsAvailable(Database& db);
// The scenarios of TblAufgaben not marked "NieWieder" whose stock is incomplete.
int countScenariosMissingStock(Database& db);
// Whether the stored result of the scenario (by route and scenario folder) lacks stock of the
// player's consist; false when nothing is stored.
bool playerStockMissing(Database& db, const QString& routenNummer, const QString& scenarioNummer);
