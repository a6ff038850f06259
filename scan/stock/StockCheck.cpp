#include "scan/stock/StockCheck.h"

#include "common/ErrorLog.h"
#include "common/Platform.h"
#include "content/Archive.h"
#include "content/ContainedPath.h"
#include "content/InstalledStock.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"
#include "content/ScenarioStock.h"
#include "scan/ReadAhead.h"
#include "scan/UpdateRun.h"
#include "scan/stock/RouteFolders.h"
#include "scan/stock/StockReading.h"
#include "scan/stock/StockSources.h"
#include "scan/stock/StoredStock.h"
#include "store/Database.h"
#include "store/StockTables.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int kReadWindow = 64;

// Joins a thread that was started, also when an error leaves the scope early.
struct JoinOnExit
{
    std::thread& thread;
    ~JoinOnExit()
    {
        if (thread.joinable())
            thread.join();
    }
};

std::string_view viewOf(QByteArrayView bytes)
{
    return std::string_view(bytes.data(), std::size_t(bytes.size()));
}

struct RouteState : RouteFolder
{
    std::optional<QString> archivesSignature; // of the route's own archives, made when first needed
    std::shared_ptr<const RouteArchives> archives; // opened when a scenario is not loose
};

// One scenario of TblAufgaben as the check goes through it.
struct Row
{
    explicit Row(ScenarioStockRecord& scenario)
        : record(scenario)
    {
    }

    ScenarioStockRecord& record; // id, route, scenario, source; the result once evaluated
    bool stored = false; // a result of an earlier check exists
    bool kept = false; // that result stands; looked at again only for changed stock
    bool fresh = false; // to be evaluated and written
    bool saved = false; // evaluated and written in this run
    bool queued = false; // its Scenario.bin is to be read
    bool unreadable = false; // its Scenario.bin could not be read or decoded
    std::vector<SpellingUse> needs;
};

class Check
{
public:
    Check(Database& con, const QString& rwVerzeichnis, const QString& programFolder, UpdateRunView* view,
        StoredStockReader* storedStock)
        : m_con(con)
        , m_sim(con)
        , m_routesFolder(rwVerzeichnis + QStringLiteral("\\Content\\Routes\\"))
        , m_routeFolders(m_resolver, rwVerzeichnis)
        , m_rwVerzeichnis(rwVerzeichnis)
        , m_programFolder(programFolder)
        , m_view(view)
        , m_storedStock(storedStock)
    {
    }

    StockCheckFigures run();

private:
    // The steps of run(), in order.
    void loadScenarios();
    void matchScenarios();
    std::vector<StockJob> planReads();
    void readAll(std::vector<StockJob>& jobs, bool showProgress);
    void takeReading(const StockJob& job, const StockReading& reading);
    void storeOrWait(Row& row);
    void takeWalk();
    void store(Row& row);
    void judgeKeptAgain();

    RouteState& route(const QString& routenNummer);
    const QString& archivesSignature(RouteState& state);
    Located packedPlace(const PropertiesPlace& packed);
    Located locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource,
        QString realPath, FileStamp stamp);
    void evaluate(Row& row);
    void log(const QString& line) { SchreibeFehlerLog(m_programFolder, line); }
    void progress(qsizetype done, qsizetype total)
    {
        if (m_view && total > 0)
            m_view->setzeFortschritt(int(done * 100 / total));
    }

    Database& m_con;
    Database& m_sim; // the same connection, where the simulator database is attached
    QString m_routesFolder;
    PathResolver m_resolver { true };
    RouteFolders m_routeFolders;
    QString m_rwVerzeichnis;
    QString m_programFolder;
    UpdateRunView* m_view;
    StoredStockReader* m_storedStock;
    std::unordered_map<QString, RouteState> m_routes; // its entries stay in place as it grows
    std::pair<const QString, RouteState>* m_lastRoute = nullptr; // the scenarios of a route come together
    StockCheckFigures m_figures;

    // The scenarios to plan, with the stored results. Rows refer to their records, and pointers to
    // rows wait for the walk: both stay in place as they grow.
    std::deque<ScenarioStockRecord> m_records;
    std::deque<Row> m_rows; // one per record
    StoredStock m_stored;
    std::vector<qsizetype> m_storedOf; // per row: its stored source, or -1
    std::vector<std::size_t> m_standing; // results that stand, of scenarios not planned
    bool m_someStoredUnmatched = false; // results of scenarios no longer in TblAufgaben
    std::vector<StockJob> m_found; // files found after all under another spelling or in an archive

    std::optional<StockSpellings> m_spellings;
    std::unordered_set<int> m_productAskedFor; // spellings whose product folder is walked
    QSet<int> m_changed; // blueprints whose state differs from the last check

    // The Assets walk: on a thread of its own until it is taken.
    AssetsMemory m_previousAssets;
    InstalledStock m_installed;
    std::thread m_walker;
    std::exception_ptr m_walkError;
    std::atomic_bool m_walkDone = false;
    bool m_walkTaken = false;
    bool m_assetsChanged = false;
    bool m_anyFresh = false;
    const qint64 m_trustedBefore = fileClockNow() - kFolderSettleNanoseconds; // later folder times may move on unseen
    std::vector<Row*> m_waiting; // to be judged once the walk is taken
};

RouteState& Check::route(const QString& routenNummer)
{
    if (m_lastRoute && m_lastRoute->first == routenNummer)
        return m_lastRoute->second;
    auto it = m_routes.find(routenNummer);
    if (it == m_routes.end()) {
        RouteState state;
        static_cast<RouteFolder&>(state) = m_routeFolders.find(routenNummer);
        it = m_routes.emplace(routenNummer, std::move(state)).first;
    }
    m_lastRoute = &*it;
    return it->second;
}

// Taken once per route, or before the check began where the reading of the stored results did.
const QString& Check::archivesSignature(RouteState& state)
{
    if (!state.archivesSignature) {
        const auto early = m_stored.routeArchives.constFind(state.realRoute);
        state.archivesSignature
            = early != m_stored.routeArchives.constEnd() ? *early : routeArchivesSignature(state.realRoute);
    }
    return *state.archivesSignature;
}

Located Check::packedPlace(const PropertiesPlace& packed)
{
    Located place;
    const QString archiveRealPath = m_resolver.resolve(packed.pathText);
    place.archive = packed.archive;
    place.entry = packed.entry;
    place.source = packedSource(archiveRealPath, fileStampOf(archiveRealPath), packed.entry->name);
    return place;
}

Located Check::locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource,
    QString realPath, FileStamp stamp)
{
    Located place;
    RouteState& state = route(routenNummer);
    if (!state.present || !isPlainName(scenarioNummer))
        return place;
    // The file as spelled first (stamped by the caller); only when it is not there is its name
    // looked up without regard to case.
    if (!stamp.exists()) {
        realPath = m_resolver.resolve(m_routesFolder + routenNummer + QStringLiteral("\\Scenarios\\") + scenarioNummer
            + QLatin1Char('\\') + kScenarioBin);
        stamp = fileStampOf(realPath);
    }
    if (stamp.exists()) {
        place.realPath = realPath;
        place.source = looseSource(realPath, stamp);
        return place;
    }
    if (packedSourceUnchanged(storedSource)) {
        place.source = storedSource; // not read again, so the archive need not be opened
        return place;
    }
    // Archives that cannot be opened are not logged here: the scenario phase of the same run has
    // opened them and logged them already.
    if (!state.archives)
        state.archives = std::make_shared<const RouteArchives>(m_resolver, m_routesFolder + routenNummer);
    const QString scenarioFolder = m_routesFolder + routenNummer + QStringLiteral("\\Scenarios\\") + scenarioNummer;
    const PropertiesPlace packed = m_resolver.folderExists(scenarioFolder)
        ? state.archives->packedScenarioFile(scenarioNummer, m_resolver.resolve(scenarioFolder), kScenarioBin)
        : state.archives->routePackedScenarioFile(scenarioNummer, kScenarioBin);
    if (packed.kind != PropertiesPlace::Kind::Packed)
        return place;
    return packedPlace(packed);
}

// Judges the row by what is installed now. A blueprint whose state differs from the one stored at
// the last check is noted as changed.
void Check::evaluate(Row& row)
{
    ScenarioStockRecord& record = row.record;
    record.missing.clear();
    if (row.unreadable || (!namesAFile(record.source) && row.needs.empty())) {
        record.status = StockStatus::Unknown;
        return;
    }
    for (const SpellingUse& use : row.needs) {
        const StockSpellings::Entry* spelling = m_spellings->find(use.spelling);
        if (!spelling)
            continue;
        const bool present = m_installed.contains(spelling->key);
        if (spelling->installed >= 0 && bool(spelling->installed) != present)
            m_changed.insert(use.spelling);
        m_spellings->setInstalled(use.spelling, present);
        if (!present)
            record.missing.append(needOf(spelling->spelling, use.player));
    }
    record.status = record.missing.isEmpty() ? StockStatus::Complete : StockStatus::Missing;
}

StockCheckFigures Check::run()
{
    if (m_view) {
        m_view->setzeFortschritt(0);
        m_view->zeigeFortschritt();
        m_view->setzeStatus(QCoreApplication::translate("StockCheck", "Fahrzeuge werden geprüft..."));
    }
    createStockTables(m_sim);
    // A collection of damaged files logs a line for each: they are appended together.
    ErrorLogBatch logLines(m_programFolder);
    const JoinOnExit joinWalker { m_walker };
    loadScenarios();
    std::vector<StockJob> jobs = planReads();
    m_anyFresh = std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.fresh; });

    Transaction transaction(m_sim);
    for (Row& row : m_rows) {
        if (row.fresh && !row.queued)
            m_waiting.push_back(&row);
    }
    readAll(jobs, true);
    readAll(m_found, false);
    if (!m_walkTaken)
        takeWalk();
    judgeKeptAgain();
    for (Row& row : m_rows) {
        if (row.fresh && !row.saved)
            store(row);
    }

    if (!m_installed.unchangedFrom(m_previousAssets))
        saveAssetsMemory(m_sim, m_previousAssets, m_installed.memory());
    m_figures.foldersListed = m_installed.foldersListed();
    m_figures.archivesOpened = m_installed.archivesOpened();
    for (const QString& problem : m_installed.problems())
        log(problem);
    if (m_someStoredUnmatched)
        deleteScenarioStockOfGoneScenarios(m_sim);
    transaction.commit();
    // The results are stored; a log that cannot be written is reported all the same.
    logLines.write();
    return m_figures;
}

void Check::loadScenarios()
{
    // The Assets folder is walked on a thread of its own while the scenarios are read: the product
    // folders of the blueprints known from earlier checks. Products first named by a scenario read
    // now are walked as they turn up.
    m_previousAssets = loadAssetsMemory(m_sim);
    m_spellings.emplace(m_sim);
    std::set<std::string> knownProducts;
    for (const auto& [id, spelling] : m_spellings->entries()) {
        const StockNeed need = needOf(spelling.spelling, false);
        knownProducts.insert(productKey(need.provider, need.product));
        m_productAskedFor.insert(id);
    }
    // The walker gets the resolved folder: the resolver stays with this thread.
    const QString realAssets = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\Assets"));
    m_walker = std::thread([this, realAssets, knownProducts = std::move(knownProducts)] {
        try {
            m_installed.build(realAssets, m_previousAssets, knownProducts);
        } catch (...) {
            m_walkError = std::current_exception();
        }
        m_walkDone = true;
    });

    std::optional<StoredStock> stored = m_storedStock ? m_storedStock->take() : std::nullopt;
    m_stored = stored ? std::move(*stored) : readStoredStock(m_sim, m_rwVerzeichnis);
    matchScenarios();
}

// Goes through the scenarios of TblAufgaben by their stored bytes. A scenario whose result stands,
// under the same names, is done with; only the others become rows to plan.
void Check::matchScenarios()
{
    const std::vector<StoredEntry>& entries = m_stored.entries;
    std::vector<bool> matched(entries.size(), false);
    // The results were stored in the order of the scenarios, so most are met in turn; the others are
    // looked up.
    std::unordered_map<std::string_view, std::size_t> byId;
    std::size_t next = 0;
    const auto find = [&](QByteArrayView id) -> const StoredEntry* {
        if (next < entries.size() && m_stored.idOf(entries[next]) == id) {
            matched[next] = true;
            return &entries[next++];
        }
        if (byId.empty()) {
            byId.reserve(entries.size());
            for (std::size_t k = 0; k < entries.size(); ++k)
                byId.emplace(viewOf(m_stored.idOf(entries[k])), k);
        }
        const auto found = byId.find(viewOf(id));
        if (found == byId.end())
            return nullptr;
        next = found->second + 1;
        matched[found->second] = true;
        return &entries[found->second];
    };

    ScenarioNamesCursor scenarios = ScenarioNamesCursor::scenarios(m_con);
    QString route; // the scenarios of a route share its name
    while (scenarios.next()) {
        ++m_figures.scenarios;
        const StoredEntry* stored = find(scenarios.idBytes());
        if (stored && stored->stands() && m_stored.routeOf(*stored) == scenarios.routeBytes()
            && m_stored.scenarioOf(*stored) == scenarios.scenarioBytes()) {
            m_standing.push_back(std::size_t(stored - entries.data()));
            continue;
        }
        ScenarioStockRecord& record = m_records.emplace_back();
        record.id = scenarios.id();
        if (QString named = scenarios.routenNummer(); named != route)
            route = std::move(named);
        record.routenNummer = route;
        record.scenarioNummer = scenarios.scenarioNummer();
        m_rows.emplace_back(record);
        // A result that stands under other names is not taken: the scenario is looked at afresh.
        m_storedOf.push_back(stored ? stored->sourceIndex : -1);
    }
    m_someStoredUnmatched = std::find(matched.begin(), matched.end(), false) != matched.end();
}

// Which scenarios keep their stored result, and which Scenario.bin files are read.
std::vector<StockJob> Check::planReads()
{
    std::vector<StockJob> jobs;
    for (qsizetype i = 0; i < qsizetype(m_rows.size()); ++i) {
        Row& row = m_rows[std::size_t(i)];
        ScenarioStockRecord& record = row.record;
        const RouteState& state = route(record.routenNummer);
        const QString* const folder
            = state.present && isPlainName(record.scenarioNummer) ? &state.realScenarios : nullptr;
        const qsizetype index = m_storedOf[std::size_t(i)];
        row.stored = index >= 0;
        bool foundNoFile = true; // last time, or never looked for
        if (row.stored) {
            const StoredSource& stored = m_stored.sources[std::size_t(index)];
            const FileStamp& stamp = m_stored.stamps[std::size_t(index)];
            record.source = stored.source;
            foundNoFile = !namesAFile(stored.source);
            // By far the most common: the file as spelled, as it was; or no file, and the scenario
            // folder and the route's archives as they were.
            if (folder
                && (isLooseSourceOf(stored.source, *folder, record.scenarioNummer, stamp)
                    || (stamp.exists()
                        && isNoneSourceOf(stored.source, *folder, record.scenarioNummer, stamp.modified,
                            archivesSignature(route(record.routenNummer)))))) {
                row.kept = true;
                continue;
            }
        }
        const QString path
            = folder ? *folder + QLatin1Char('/') + record.scenarioNummer + QLatin1Char('/') + kScenarioBin : QString();
        const QString shownName = record.routenNummer + QLatin1Char('\\') + record.scenarioNummer;
        // Not looked for before, or not found: looked for where it is spelled, as it is read.
        if (foundNoFile && !path.isEmpty()) {
            row.fresh = true;
            row.queued = true;
            StockJob job { i, {}, shownName, true };
            job.place.realPath = path;
            jobs.push_back(std::move(job));
            continue;
        }
        const QString storedSource = row.stored ? record.source : QString();
        Located place = locate(record.routenNummer, record.scenarioNummer, storedSource, path,
            path.isEmpty() ? FileStamp() : fileStampOf(path));
        // A route, or a scenario folder, moved out of the simulator keeps what was found before:
        // its stock is judged again from what it needed then.
        const bool movedOut = place.source.isEmpty()
            && (!state.present
                || !m_resolver.folderExists(
                    m_routesFolder + record.routenNummer + QStringLiteral("\\Scenarios\\") + record.scenarioNummer));
        if (row.stored && (place.source == storedSource || (movedOut && !storedSource.isEmpty()))) {
            row.kept = true;
            continue;
        }
        row.fresh = true;
        record.source = place.source;
        if (!place.source.isEmpty()) {
            row.queued = true;
            jobs.push_back({ i, std::move(place), shownName });
        }
    }
    return jobs;
}

void Check::readAll(std::vector<StockJob>& jobs, bool showProgress)
{
    const int count = int(jobs.size());
    ReadAhead<StockReading> readings(count, ReadAhead<StockReading>::workersFor(std::thread::hardware_concurrency()),
        kReadWindow, [&jobs]() -> ReadAhead<StockReading>::Work {
            auto buffer = std::make_shared<QByteArray>();
            return [&jobs, buffer](int index, const std::atomic_bool&) {
                return readStockJob(jobs[std::size_t(index)], *buffer);
            };
        });
    for (int index = 0; index < count; ++index) {
        takeReading(jobs[std::size_t(index)], readings.take(index));
        if (showProgress)
            progress(index + 1, count);
    }
}

void Check::takeReading(const StockJob& job, const StockReading& reading)
{
    Row& row = m_rows[std::size_t(job.row)];
    if (job.probing) {
        if (reading.none) {
            // Only the route's own archives remain to hold it.
            RouteState& state = route(row.record.routenNummer);
            if (!state.archives)
                state.archives
                    = std::make_shared<const RouteArchives>(m_resolver, m_routesFolder + row.record.routenNummer);
            const PropertiesPlace packed
                = state.archives->routePackedScenarioFile(row.record.scenarioNummer, kScenarioBin);
            if (packed.kind == PropertiesPlace::Kind::Packed) {
                Located place = packedPlace(packed);
                row.record.source = place.source;
                m_found.push_back({ job.row, std::move(place), job.shownName });
                return;
            }
            const QString folder = state.realScenarios + QLatin1Char('/') + row.record.scenarioNummer;
            row.record.source = reading.folderModified < m_trustedBefore
                ? noneSource(folder, reading.folderModified, archivesSignature(state))
                : QString();
            storeOrWait(row);
            return;
        }
        if (reading.missing) {
            Located place = locate(row.record.routenNummer, row.record.scenarioNummer, QString(), QString(), {});
            row.record.source = place.source;
            if (!place.source.isEmpty()) {
                m_found.push_back({ job.row, std::move(place), job.shownName });
                return;
            }
            // A scenario without a folder of its own and not in its route's archives: only a folder
            // or an archive that comes can bring its file.
            if (reading.folderGone) {
                RouteState& state = route(row.record.routenNummer);
                row.record.source = noneSource(state.realScenarios + QLatin1Char('/') + row.record.scenarioNummer,
                    kNoFolder, archivesSignature(state));
            }
            storeOrWait(row);
            return;
        }
        row.record.source = looseSource(job.place.realPath, reading.stamp);
    }
    ++m_figures.scenariosRead;
    if (!reading.damage.isEmpty()) {
        log(QStringLiteral("Scenario.bin kann nicht gelesen werden: Route: %1, Aufgabennummer: %2: %3")
                .arg(row.record.routenNummer, row.record.scenarioNummer, reading.damage));
        row.unreadable = true;
    }
    row.needs.reserve(reading.needs.needs.size());
    for (const ScenarioNeeds::Need& need : reading.needs.needs)
        row.needs.push_back({ m_spellings->idOf(reading.needs.spelling(need), need.key), need.player });
    storeOrWait(row);
}

// Once the Assets are known, results are stored while the workers read on.
void Check::storeOrWait(Row& row)
{
    if (!m_walkTaken && m_walkDone.load())
        takeWalk();
    if (m_walkTaken)
        store(row);
    else
        m_waiting.push_back(&row);
}

void Check::takeWalk()
{
    m_walker.join();
    if (m_walkError)
        std::rethrow_exception(m_walkError);
    m_assetsChanged = !m_installed.unchangedFrom(m_previousAssets);
    if ((m_assetsChanged || m_anyFresh) && m_installed.needsRememberedKeys())
        m_installed.addRememberedKeys(loadAssetsKeys(m_sim));
    m_walkTaken = true;
    for (Row* row : m_waiting)
        store(*row);
    m_waiting.clear();
}

void Check::store(Row& row)
{
    for (const SpellingUse& use : row.needs) {
        if (!m_productAskedFor.insert(use.spelling).second)
            continue;
        if (const StockSpellings::Entry* spelling = m_spellings->find(use.spelling)) {
            const StockNeed need = needOf(spelling->spelling, false);
            m_installed.addProduct(productKey(need.provider, need.product));
        }
    }
    evaluate(row);
    saveScenarioStock(m_sim, row.record, row.needs);
    row.saved = true;
    ++m_figures.scenariosEvaluated;
}

// Blueprints whose state changed since the last check make the scenarios that need them be looked
// at again, from their stored needs.
void Check::judgeKeptAgain()
{
    if (!m_assetsChanged)
        return;
    for (const auto& [id, spelling] : m_spellings->entries()) {
        if (spelling.installed >= 0 && bool(spelling.installed) != m_installed.contains(spelling.key))
            m_changed.insert(id);
    }
    if (m_changed.isEmpty())
        return;
    const auto needsChanged = [this](const std::vector<SpellingUse>& needs) {
        return std::any_of(
            needs.begin(), needs.end(), [this](const SpellingUse& use) { return m_changed.contains(use.spelling); });
    };
    if (std::any_of(m_rows.begin(), m_rows.end(), [](const Row& row) { return row.kept; })) {
        const QHash<QString, std::vector<SpellingUse>> storedNeeds = loadScenarioNeeds(m_sim);
        for (Row& row : m_rows) {
            if (!row.kept)
                continue;
            const auto needs = storedNeeds.constFind(row.record.id);
            if (needs != storedNeeds.constEnd() && needsChanged(*needs)) {
                row.needs = *needs;
                row.fresh = true;
            }
        }
    }
    // Results that stood were not planned: those whose needs changed are taken up from the table.
    if (!m_standing.empty()) {
        std::unordered_set<std::string_view> standing;
        standing.reserve(m_standing.size());
        for (const std::size_t index : m_standing)
            standing.insert(viewOf(m_stored.idOf(m_stored.entries[index])));
        for (StoredResult& result :
            loadStoredResults(m_sim, [&standing](QByteArrayView id) { return standing.count(viewOf(id)) > 0; })) {
            if (!needsChanged(result.needs))
                continue;
            Row& row = m_rows.emplace_back(m_records.emplace_back(std::move(result.record)));
            m_storedOf.push_back(-1);
            row.stored = row.kept = row.fresh = true;
            row.needs = std::move(result.needs);
        }
    }
    for (const int id : std::as_const(m_changed))
        m_spellings->setInstalled(id, m_installed.contains(m_spellings->find(id)->key));
}

} // namespace

StockCheckFigures PruefeFahrzeuge(Database& con, const QString& rwVerzeichnis, const QString& programFolder,
    UpdateRunView* view, StoredStockReader* storedStock)
{
    return Check(con, rwVerzeichnis, programFolder, view, storedStock).run();
}
