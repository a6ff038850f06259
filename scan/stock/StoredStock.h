#pragma once

#include "content/InstalledStock.h"
#include "store/StockTables.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>
#include <thread>
#include <vector>

// One result of the last check as the reading found it.
struct StoredEntry
{
    // The scenario's id, route and scenario folder as stored, one after the other in
    // StoredStock::names.
    qsizetype namesAt = 0;
    int idSize = 0;
    int routeSize = 0;
    int scenarioSize = 0;
    // Where the result may no longer stand: its source and the stamp of what that names, in
    // StoredStock::sources and ::stamps. -1 where it stands: the Scenario.bin in the scenario's
    // folder (or, without one, the folder and the route's archives) is as it was.
    int sourceIndex = -1;

    bool stands() const { return sourceIndex < 0; }
};

// What the check starts from: the results of the last check and which of them still stand by
// the files they were taken from. Only the names of those that stand are kept, as stored bytes:
// with ten thousand scenarios that is the difference between one and several megabytes of memory
// to fill.
struct StoredStock
{
    std::vector<StoredEntry> entries; // in table order
    QByteArray names;
    std::vector<StoredSource> sources;
    std::vector<FileStamp> stamps; // per source; none when it names nothing or that is gone
    // The signature of the archives of each route folder a "none" source was judged by.
    QHash<QString, QString> routeArchives;

    QByteArrayView idOf(const StoredEntry& entry) const
    {
        return QByteArrayView(names).sliced(entry.namesAt, entry.idSize);
    }
    QByteArrayView routeOf(const StoredEntry& entry) const
    {
        return QByteArrayView(names).sliced(entry.namesAt + entry.idSize, entry.routeSize);
    }
    QByteArrayView scenarioOf(const StoredEntry& entry) const
    {
        return QByteArrayView(names).sliced(entry.namesAt + entry.idSize + entry.routeSize, entry.scenarioSize);
    }
};

// Reads the results from the simulator database attached to `db` and judges each by the file or
// folder it names, below the simulator folder `rwVerzeichnis` (a path text).
StoredStock readStoredStock(Database& db, const QString& rwVerzeichnis);

// Reads the stored stock on a thread and a connection of its own, so that it is ready when the
// check begins: an update run starts it before the scenarios are scanned, and its many small waits
// on the file system fall between the scan's. It reads only the simulator database, which the scan
// does not write. (TblAufgaben is read by the check: read here, it held up the scan's commits.)
class StoredStockReader
{
public:
    // Starts reading the simulator database attached to `con`, when it is a file.
    StoredStockReader(Database& con, const QString& rwVerzeichnis);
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
