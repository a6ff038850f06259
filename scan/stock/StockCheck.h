#pragma once

#include <QString>

class Database;
class StoredStockReader;
class UpdateRunView;

// How much one check read from disk rather than took from the last one.
struct StockCheckFigures
{
    int scenarios = 0; // scenarios of TblAufgaben looked at
    int scenariosRead = 0; // Scenario.bin files read and decoded
    int scenariosEvaluated = 0; // results written anew
    int foldersListed = 0; // Assets folders listed
    int archivesOpened = 0; // Assets archives opened
};

// "Fahrzeuge werden geprüft...": finds out for every scenario of TblAufgaben (in `con`) which
// blueprints its Scenario.bin needs and which of them are not installed below the simulator's
// Assets folder, and keeps the result in the simulator database attached to `con` as "sim"
// (tables made if missing).
// A Scenario.bin that did not change is not read again, and a scenario whose blueprints all kept
// their state is not written again. Damaged archives and Scenario.bin files get one error-log line
// each. `view` may be null. Raises FkError when a database statement fails; the results written
// are committed in one transaction. `storedStock`, when given, has been reading the last check's
// results since before the scan; else they are read here.
StockCheckFigures PruefeFahrzeuge(Database& con, const QString& rwVerzeichnis, const QString& programFolder,
    UpdateRunView* view, StoredStockReader* storedStock = nullptr);
