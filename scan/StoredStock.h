#pragma once

#include "content/InstalledStock.h"
#include "store/StockTables.h"

#include <QHash>
#include <QString>
#include <optional>
#include <thread>
#include <vector>

class Database;

// What the check starts from: where the last check found each scenario's Scenario.bin, with the
// stamp the file (or, where there was none, the scenario folder) has now, which tells which results
// stand.
struct StoredStock
{
    std::vector<StoredSource> sources;
    std::vector<FileStamp> stamps; // per source; none when it names nothing or that is gone
    // Taken early, while the scan ran: the scenarios of TblAufgaben then, and the signature of the
    // archives of each route folder the sources name. Both are empty when taken with the check.
    std::vector<ScenarioStockRecord> scenarios;
    QHash<QString, QString> routeArchives;
};

// Loads the sources from the simulator database attached to `db` and stamps what they name, on two
// threads: the file system answers for each in a call of its own.
StoredStock readStoredStock(Database& db);

// Reads the stored stock on a thread and a connection of its own, so that it is ready when the
// check begins: an update run starts it before the scenarios are scanned, which leaves a processor
// mostly idle. Other connections may write meanwhile: the check takes from it only what it finds
// unchanged.
class StoredStockReader
{
public:
    // Starts reading the database file of `con` and the simulator database attached to it, when
    // both are files.
    explicit StoredStockReader(Database& con);
    ~StoredStockReader();
    StoredStockReader(const StoredStockReader&) = delete;
    StoredStockReader& operator=(const StoredStockReader&) = delete;

    // Waits for the reading. Nothing when it could not be read or its tables were of another layout:
    // the check then reads them itself.
    std::optional<StoredStock> take();

private:
    std::thread m_thread;
    std::optional<StoredStock> m_stock;
};
