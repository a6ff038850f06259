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
    // Taken early, while the scan ran: the signature of the archives of each route folder the
    // sources name. Empty when taken with the check.
    QHash<QString, QString> routeArchives;
};

// Loads the sources from the simulator database attached to `db` and stamps what they name, on two
// threads: the file system answers for each in a call of its own.
StoredStock readStoredStock(Database& db);

// Reads the stored stock on a thread and a connection of its own, so that it is ready when the
// check begins: an update run starts it before the scenarios are scanned, and its many small waits
// on the file system fall between the scan's. It reads only the simulator database, which the scan
// does not write. (TblAufgaben is read by the check: read here, it held up the scan's commits.)
class StoredStockReader
{
public:
    // Starts reading the simulator database attached to `con`, when it is a file.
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
