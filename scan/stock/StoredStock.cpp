#include "scan/stock/StoredStock.h"

#include "common/Platform.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"
#include "scan/stock/RouteFolders.h"
#include "scan/stock/StockSources.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"

#include <atomic>
#include <memory>
#include <thread>

namespace {

// The status of a path, looked up from its route's open Scenarios folder where it lies below it.
FileStatus statusOf(QStringView path, const StatusBelow* scenarios)
{
    if (scenarios) {
        const QString& folder = scenarios->folder();
        if (path.size() > folder.size() + 1 && path.startsWith(folder) && path[folder.size()] == QLatin1Char('/'))
            return scenarios->of(path.mid(folder.size() + 1));
    }
    return fileStatus(path.toString());
}

// The stamp of what a stored source names: the loose file, or for a "none" source the scenario
// folder's time (kNoFolder when it is gone).
FileStamp stampOf(const QString& source, const StatusBelow* scenarios)
{
    if (const QStringView path = loosePathOf(source); !path.isEmpty()) {
        const FileStatus status = statusOf(path, scenarios);
        return status.exists && status.regular ? FileStamp { status.size, status.modified } : FileStamp();
    }
    if (const QStringView folder = noneFolderOf(source); !folder.isEmpty()) {
        const FileStatus status = statusOf(folder, scenarios);
        if (!status.exists)
            return { 0, kNoFolder };
        if (!status.regular)
            return { 0, status.modified };
    }
    return {};
}

// Reads the results a chunk at a time. What the rows of a chunk name is stamped on a helper thread
// (the file system answers each in a call of its own) while the next chunk is read, and this thread
// joins in once it has; then the chunk is judged. Only the texts of two chunks live at a time: most
// results stand and keep just their names.
class Reading
{
public:
    Reading(Database& db, const QString& rwVerzeichnis)
        : m_db(db)
        , m_routeFolders(m_resolver, rwVerzeichnis)
    {
    }

    StoredStock run();

private:
    struct Route
    {
        QString routenNummer;
        RouteFolder folder;
        std::unique_ptr<const StatusBelow> scenarios; // its Scenarios folder, open to look up from
        std::optional<QString> archives; // taken when a "none" source of the route is judged
    };
    struct Pending
    {
        std::size_t entry;
        std::size_t route;
        const StatusBelow* scenarios; // the route's, which stays in place as routes are added
        QString scenarioNummer;
        QString source;
        FileStamp stamp;
    };
    struct Chunk
    {
        std::vector<Pending> rows;
        std::atomic<std::size_t> nextToStamp = 0;
    };

    bool fill(ScenarioNamesCursor& cursor, Chunk& chunk);
    void take(const ScenarioNamesCursor& cursor, Chunk& chunk);
    static void stampRows(Chunk& chunk);
    void judge(Chunk& chunk);
    bool stands(const Pending& row);
    void closeFoldersBefore(std::size_t route);

    static constexpr std::size_t kChunk = 512;
    // Each open folder holds a file descriptor while its rows are in a chunk: a chunk of routes with
    // few scenarios each has the rest looked up by their whole path.
    static constexpr int kMostOpenFolders = 32;

    Database& m_db;
    PathResolver m_resolver { true };
    RouteFolders m_routeFolders;
    StoredStock m_stock;
    std::vector<Route> m_routes; // one per run of rows of a route
    QByteArray m_routeBytes; // of the last route
    int m_openFolders = 0;
    std::size_t m_closedBefore = 0; // the routes whose folders are closed: no rows of theirs remain
};

StoredStock Reading::run()
{
    // Room for all at once: each step of growing would fault in fresh memory again. The names of a
    // scenario take about 150 bytes; room beyond what is written costs nothing.
    const std::size_t bound = std::size_t(storedResultsBound(m_db));
    m_stock.entries.reserve(bound);
    m_stock.names.reserve(qsizetype(bound) * 256);
    ScenarioNamesCursor cursor = ScenarioNamesCursor::storedResults(m_db);
    Chunk chunks[2];
    Chunk* stamping = &chunks[0];
    Chunk* filling = &chunks[1];
    bool more = fill(cursor, *stamping);
    while (!stamping->rows.empty()) {
        std::thread helper(&Reading::stampRows, std::ref(*stamping));
        try {
            if (more)
                more = fill(cursor, *filling);
            else
                filling->rows.clear();
        } catch (...) {
            helper.join();
            throw;
        }
        stampRows(*stamping);
        helper.join();
        judge(*stamping);
        closeFoldersBefore(filling->rows.empty() ? m_routes.size() : filling->rows.front().route);
        std::swap(stamping, filling);
    }
    return std::move(m_stock);
}

// Takes up to a chunk of rows; false once the results are read to their end.
bool Reading::fill(ScenarioNamesCursor& cursor, Chunk& chunk)
{
    chunk.rows.clear();
    chunk.nextToStamp = 0;
    while (chunk.rows.size() < kChunk) {
        if (!cursor.next())
            return false;
        take(cursor, chunk);
    }
    return true;
}

void Reading::take(const ScenarioNamesCursor& cursor, Chunk& chunk)
{
    // The scenarios of a route mostly follow each other.
    if (m_routes.empty() || cursor.routeBytes() != m_routeBytes) {
        m_routeBytes = cursor.routeBytes().toByteArray();
        Route route;
        route.routenNummer = cursor.routenNummer();
        route.folder = m_routeFolders.find(route.routenNummer);
        if (route.folder.present && m_openFolders < kMostOpenFolders) {
            route.scenarios = std::make_unique<const StatusBelow>(route.folder.realScenarios);
            ++m_openFolders;
        }
        m_routes.push_back(std::move(route));
    }
    const std::size_t entry = m_stock.entries.size();
    m_stock.entries.push_back({ m_stock.names.size(), int(cursor.idBytes().size()), int(m_routeBytes.size()),
        int(cursor.scenarioBytes().size()) });
    m_stock.names.append(cursor.idBytes()).append(m_routeBytes).append(cursor.scenarioBytes());
    chunk.rows.push_back(
        { entry, m_routes.size() - 1, m_routes.back().scenarios.get(), cursor.scenarioNummer(), cursor.source(), {} });
}

void Reading::closeFoldersBefore(std::size_t route)
{
    for (; m_closedBefore < route; ++m_closedBefore) {
        if (m_routes[m_closedBefore].scenarios) {
            m_routes[m_closedBefore].scenarios.reset();
            --m_openFolders;
        }
    }
}

void Reading::stampRows(Chunk& chunk)
{
    for (std::size_t i = chunk.nextToStamp++; i < chunk.rows.size(); i = chunk.nextToStamp++)
        chunk.rows[i].stamp = stampOf(chunk.rows[i].source, chunk.rows[i].scenarios);
}

void Reading::judge(Chunk& chunk)
{
    for (Pending& row : chunk.rows) {
        if (stands(row))
            continue;
        // The id as a text only here: most results stand and need none.
        StoredEntry& entry = m_stock.entries[row.entry];
        entry.sourceIndex = int(m_stock.sources.size());
        m_stock.sources.push_back({ ScenarioNamesCursor::text(m_stock.idOf(entry)), m_routes[row.route].routenNummer,
            std::move(row.scenarioNummer), std::move(row.source) });
        m_stock.stamps.push_back(row.stamp);
    }
}

// By the rules the check plans by: the file as spelled in the scenario's folder, as it was; or no
// file, and the scenario folder and the route's archives as they were.
bool Reading::stands(const Pending& row)
{
    Route& route = m_routes[row.route];
    if (!route.folder.present || !isPlainName(row.scenarioNummer))
        return false;
    if (isLooseSourceOf(row.source, route.folder.realScenarios, row.scenarioNummer, row.stamp))
        return true;
    if (!row.stamp.exists() || noneFolderOf(row.source).isEmpty())
        return false;
    if (!route.archives) {
        auto known = m_stock.routeArchives.constFind(route.folder.realRoute);
        if (known == m_stock.routeArchives.constEnd())
            known
                = m_stock.routeArchives.insert(route.folder.realRoute, routeArchivesSignature(route.folder.realRoute));
        route.archives = *known;
    }
    return isNoneSourceOf(
        row.source, route.folder.realScenarios, row.scenarioNummer, row.stamp.modified, *route.archives);
}

} // namespace

StoredStock readStoredStock(Database& db, const QString& rwVerzeichnis)
{
    return Reading(db, rwVerzeichnis).run();
}

StoredStockReader::StoredStockReader(Database& con, const QString& rwVerzeichnis)
{
    if (con.filePath().isEmpty())
        return;
    auto reader = std::make_unique<Database>();
    try {
        reader->open(con.filePath()); // only for the simulator database attached to it
        if (!SimulatorDatabase::attachSameFile(*reader, con))
            return;
    } catch (const DatabaseError&) {
        return; // the check reads the results itself
    }
    m_thread = std::thread([this, reader = std::move(reader), rwVerzeichnis] {
        try {
            if (stockTablesCurrent(*reader))
                m_stock = readStoredStock(*reader, rwVerzeichnis);
        } catch (...) {
            m_stock.reset(); // whatever failed, the check meets it again and reports it
        }
    });
}

StoredStockReader::~StoredStockReader()
{
    if (m_thread.joinable())
        m_thread.join();
}

std::optional<StoredStock> StoredStockReader::take()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_stock);
}
