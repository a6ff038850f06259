#include "scan/StoredStock.h"

#include "common/Platform.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"
#include "scan/RouteFolders.h"
#include "scan/StockSources.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"

#include <memory>

namespace {

// The stamp of what a stored source names: the loose file, or for a "none" source the scenario
// folder's time (kNoFolder when it is gone).
FileStamp stampOf(const QString& source)
{
    if (const QStringView path = loosePathOf(source); !path.isEmpty())
        return fileStampOf(path.toString());
    if (const QStringView folder = noneFolderOf(source); !folder.isEmpty()) {
        const FileStatus status = fileStatus(folder.toString());
        if (!status.exists)
            return { 0, kNoFolder };
        if (!status.regular)
            return { 0, status.modified };
    }
    return {};
}

} // namespace

StoredStock readStoredStock(Database& db, const QString& rwVerzeichnis)
{
    StoredStock stock;
    PathResolver resolver(true);
    RouteFolders routeFolders(resolver, rwVerzeichnis);
    bool anyRoute = false;
    QByteArray routeBytes;
    QString routenNummer;
    RouteFolder route;
    std::optional<QString> routeArchives; // taken when a "none" source of the route is judged
    // Room for all at once: each step of growing would fault in fresh memory again. Names take
    // about a hundred bytes per scenario; room not written to costs nothing.
    const std::size_t bound = std::size_t(storedResultsBound(db));
    stock.entries.reserve(bound);
    stock.names.reserve(qsizetype(bound) * 256);
    ScenarioNamesCursor cursor = ScenarioNamesCursor::storedResults(db);
    while (cursor.next()) {
        // The scenarios of a route mostly follow each other.
        if (!anyRoute || cursor.routeBytes() != routeBytes) {
            anyRoute = true;
            routeBytes = cursor.routeBytes().toByteArray();
            routenNummer = cursor.routenNummer();
            route = routeFolders.find(routenNummer);
            routeArchives.reset();
        }
        StoredEntry entry { stock.names.size(), int(cursor.idBytes().size()), int(routeBytes.size()),
            int(cursor.scenarioBytes().size()) };
        stock.names.append(cursor.idBytes()).append(routeBytes).append(cursor.scenarioBytes());

        // The texts live only while the row is judged; most results stand and keep just their names.
        const QString scenarioNummer = cursor.scenarioNummer();
        const QString source = cursor.source();
        const FileStamp stamp = stampOf(source);
        bool stands = false;
        if (route.present && isPlainName(scenarioNummer)) {
            stands = isLooseSourceOf(source, route.realScenarios, scenarioNummer, stamp);
            if (!stands && stamp.exists() && !noneFolderOf(source).isEmpty()) {
                if (!routeArchives) {
                    auto known = stock.routeArchives.constFind(route.realRoute);
                    if (known == stock.routeArchives.constEnd())
                        known = stock.routeArchives.insert(route.realRoute, routeArchivesSignature(route.realRoute));
                    routeArchives = *known;
                }
                stands = isNoneSourceOf(source, route.realScenarios, scenarioNummer, stamp.modified, *routeArchives);
            }
        }
        if (!stands) {
            entry.sourceIndex = int(stock.sources.size());
            stock.sources.push_back({ cursor.id(), routenNummer, scenarioNummer, source });
            stock.stamps.push_back(stamp);
        }
        stock.entries.push_back(entry);
    }
    return stock;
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
