#include "scan/StoredStock.h"

#include "common/Platform.h"
#include "scan/StockSources.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"

#include <atomic>
#include <memory>

namespace {

void stampSources(StoredStock& stock, std::atomic<std::size_t>& nextChunk)
{
    constexpr std::size_t chunk = 256;
    const std::size_t count = stock.sources.size();
    for (std::size_t from = nextChunk.fetch_add(chunk); from < count; from = nextChunk.fetch_add(chunk)) {
        for (std::size_t i = from; i < std::min(from + chunk, count); ++i) {
            const QString& source = stock.sources[i].source;
            if (const QStringView path = loosePathOf(source); !path.isEmpty()) {
                stock.stamps[i] = fileStampOf(path.toString());
            } else if (const QStringView folder = noneFolderOf(source); !folder.isEmpty()) {
                const FileStatus status = fileStatus(folder.toString());
                if (!status.exists)
                    stock.stamps[i] = { 0, kNoFolder };
                else if (!status.regular)
                    stock.stamps[i] = { 0, status.modified };
            }
        }
    }
}

} // namespace

StoredStock readStoredStock(Database& db)
{
    StoredStock stock;
    stock.sources = loadStoredSources(db);
    stock.stamps.assign(stock.sources.size(), FileStamp());
    std::atomic<std::size_t> nextChunk = 0;
    std::thread helper([&stock, &nextChunk] { stampSources(stock, nextChunk); });
    stampSources(stock, nextChunk);
    helper.join();
    return stock;
}

StoredStockReader::StoredStockReader(Database& con)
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
    m_thread = std::thread([this, reader = std::move(reader)] {
        try {
            if (!stockTablesCurrent(*reader))
                return;
            StoredStock stock = readStoredStock(*reader);
            QStringView last; // the scenarios of a route mostly follow each other
            for (const StoredSource& stored : stock.sources) {
                const QStringView route = routeFolderOf(stored.source);
                if (route.isEmpty() || route == last)
                    continue;
                last = route;
                const QString folder = route.toString();
                if (!stock.routeArchives.contains(folder))
                    stock.routeArchives.insert(folder, routeArchivesSignature(folder));
            }
            m_stock = std::move(stock);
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
