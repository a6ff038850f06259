#include "scan/StockCheck.h"

#include "common/ErrorLog.h"
#include "common/FkError.h"
#include "common/Platform.h"
#include "content/Archive.h"
#include "content/InstalledStock.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"
#include "content/ScenarioStock.h"
#include "scan/ReadAhead.h"
#include "scan/UpdateRun.h"
#include "store/Database.h"
#include "store/StockTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <unordered_set>

#include <QCoreApplication>

namespace {

const QString kScenarioBin = QStringLiteral("Scenario.bin");
constexpr qint64 kMaxScenarioBytes = 64 * 1024 * 1024;
constexpr int kReadWindow = 64;

// Where a scenario's Scenario.bin was found, and the text that tells a later run whether it changed:
// the file's (or its archive's) real path, size and time.
struct Located
{
    QString realPath; // loose: the file
    std::shared_ptr<const Archive> archive; // packed: the archive and its entry
    const ArchiveEntry* entry = nullptr;
    QString source; // empty: there is none
};

QString looseSource(const QString& realPath, const FileStamp& stamp)
{
    QString source;
    source.reserve(realPath.size() + 48);
    source += QLatin1String("L\n");
    source += realPath;
    source += QLatin1Char('\n');
    source += QString::number(stamp.size);
    source += QLatin1Char('\n');
    source += QString::number(stamp.modified);
    return source;
}

// The file a loose source names; empty for any other source.
QStringView loosePathOf(const QString& source)
{
    if (!source.startsWith(QLatin1String("L\n")))
        return {};
    const qsizetype end = source.indexOf(QLatin1Char('\n'), 2);
    return end < 0 ? QStringView() : QStringView(source).mid(2, end - 2);
}

// Whether the source is the loose one of the file as spelled (the scenario's folder in the route's
// real Scenarios folder) with this stamp, which is what looseSource would make of them.
bool isLooseSourceOf(
    const QString& source, const QString& scenariosFolder, const QString& scenario, const FileStamp& stamp)
{
    if (!stamp.exists())
        return false;
    const QStringView path = loosePathOf(source);
    const qsizetype folderEnd = scenariosFolder.size();
    const qsizetype scenarioEnd = folderEnd + 1 + scenario.size();
    if (path.size() != scenarioEnd + 1 + kScenarioBin.size() || !path.startsWith(scenariosFolder)
        || path[folderEnd] != QLatin1Char('/') || path.mid(folderEnd + 1, scenario.size()) != scenario
        || path[scenarioEnd] != QLatin1Char('/') || path.mid(scenarioEnd + 1) != kScenarioBin)
        return false;
    const QStringView numbers = QStringView(source).mid(2 + path.size() + 1);
    const qsizetype split = numbers.indexOf(QLatin1Char('\n'));
    return split > 0 && numbers.left(split) == QString::number(stamp.size)
        && numbers.mid(split + 1) == QString::number(stamp.modified);
}

QString packedSource(const QString& archiveRealPath, const FileStamp& stamp, const QString& entryName)
{
    return QStringLiteral("P\n%1\n%2\n%3\n%4").arg(archiveRealPath).arg(stamp.size).arg(stamp.modified).arg(entryName);
}

// A packed source whose archive has kept its size and time names the same bytes.
bool packedSourceUnchanged(const QString& source)
{
    const QStringList fields = source.split(QLatin1Char('\n'));
    if (fields.size() != 5 || fields[0] != QLatin1String("P"))
        return false;
    const FileStamp stamp = fileStampOf(fields[1]);
    return stamp.exists() && QString::number(stamp.size) == fields[2] && QString::number(stamp.modified) == fields[3];
}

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

// A folder name as stored, that names a folder inside the one it is joined to.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

struct RouteState
{
    bool present = false;
    QString realScenarios;
    std::shared_ptr<const RouteArchives> archives; // opened when a scenario is not loose
};

struct Job
{
    qsizetype row = 0;
    Located place;
    QString shownName; // route and scenario, for messages
    // The file as spelled, not looked at before: it is stamped as it is read, and looked for by
    // the consumer when it is not there.
    bool probing = false;
};

struct Reading
{
    ScenarioNeeds needs;
    QString damage; // not empty: the file could not be read or decoded
    bool missing = false; // probing: no regular file at the path as spelled
    FileStamp stamp; // of the loose file read
};

Reading readJob(const Job& job, QByteArray& buffer)
{
    Reading reading;
    try {
        if (job.place.archive) {
            const QByteArray bytes = job.place.archive->read(*job.place.entry);
            reading.needs = readScenarioNeeds(QByteArrayView(bytes), job.shownName);
            return reading;
        }
        // The worker's buffer keeps its size from file to file: no fresh memory per file.
        const RegularFileRead file = readRegularFile(job.place.realPath, buffer, kMaxScenarioBytes);
        if (file.status.regular)
            reading.stamp = { file.status.size, file.status.modified };
        switch (file.outcome) {
        case RegularFileRead::Outcome::Read:
            reading.needs = readScenarioNeeds(QByteArrayView(buffer), job.shownName);
            break;
        case RegularFileRead::Outcome::Missing:
            if (job.probing)
                reading.missing = true;
            else
                reading.damage = QStringLiteral("die Datei kann nicht gelesen werden");
            break;
        case RegularFileRead::Outcome::TooLarge:
            reading.damage = QStringLiteral("die Datei ist größer als 64 MB");
            break;
        case RegularFileRead::Outcome::Unreadable:
            reading.damage = QStringLiteral("die Datei kann nicht gelesen werden");
            break;
        }
    } catch (const FkError& error) {
        reading.damage = error.message();
    }
    return reading;
}

// One scenario of TblAufgaben as the check goes through it.
struct Row
{
    ScenarioStockRecord record; // id, route, scenario, source; the result once evaluated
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
    Check(Database& con, const QString& rwVerzeichnis, const QString& programFolder, UpdateRunView* view)
        : m_con(con)
        , m_sim(con)
        , m_routesFolder(rwVerzeichnis + QStringLiteral("\\Content\\Routes\\"))
        , m_rwVerzeichnis(rwVerzeichnis)
        , m_programFolder(programFolder)
        , m_view(view)
    {
    }

    StockCheckFigures run();

private:
    RouteState& route(const QString& routenNummer);
    Located locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource,
        QString realPath, FileStamp stamp);
    void log(const QString& line) { SchreibeFehlerLog(m_programFolder, line); }
    void progress(qsizetype done, qsizetype total)
    {
        if (m_view && total > 0)
            m_view->setzeFortschritt(int(done * 100 / total));
    }

    Database& m_con;
    Database& m_sim; // the same connection, where the simulator database is attached
    QString m_routesFolder;
    QString m_realRoutes; // m_routesFolder resolved, once it is needed
    QString m_rwVerzeichnis;
    QString m_programFolder;
    UpdateRunView* m_view;
    PathResolver m_resolver { true };
    QHash<QString, RouteState> m_routes;
};

RouteState& Check::route(const QString& routenNummer)
{
    auto it = m_routes.find(routenNummer);
    if (it != m_routes.end())
        return *it;
    RouteState state;
    // The folders as spelled first: the resolver's search of each component is for the few whose
    // letter case differs.
    if (m_realRoutes.isEmpty())
        m_realRoutes = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\Content\\Routes"));
    const QString spelled = m_realRoutes + QLatin1Char('/') + routenNummer;
    const QString spelledScenarios = spelled + QStringLiteral("/Scenarios");
    if (isPlainName(routenNummer) && QFileInfo(spelledScenarios).isDir()) {
        state.present = true;
        state.realScenarios = spelledScenarios;
    } else {
        const QString folder = m_routesFolder + routenNummer;
        state.present = m_resolver.folderExists(folder);
        if (state.present)
            state.realScenarios = m_resolver.resolve(folder + QStringLiteral("\\Scenarios"));
    }
    return *m_routes.insert(routenNummer, std::move(state));
}

Located Check::locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource,
    QString realPath, FileStamp stamp)
{
    Located place;
    RouteState& state = route(routenNummer);
    if (!state.present)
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
    const QString archiveRealPath = m_resolver.resolve(packed.pathText);
    place.archive = packed.archive;
    place.entry = packed.entry;
    place.source = packedSource(archiveRealPath, fileStampOf(archiveRealPath), packed.entry->name);
    return place;
}

// Judges the row by what is installed now. A blueprint whose state differs from the one stored at
// the last check is added to `changed`.
void evaluate(Row& row, const InstalledStock& installed, StockSpellings& spellings, QSet<int>& changed)
{
    ScenarioStockRecord& record = row.record;
    record.missing.clear();
    if (row.unreadable || (record.source.isEmpty() && row.needs.empty())) {
        record.status = StockStatus::Unknown;
        return;
    }
    for (const SpellingUse& use : row.needs) {
        const StockSpellings::Entry* spelling = spellings.find(use.spelling);
        if (!spelling)
            continue;
        const bool present = installed.contains(spelling->key);
        if (spelling->installed >= 0 && bool(spelling->installed) != present)
            changed.insert(use.spelling);
        spellings.setInstalled(use.spelling, present);
        if (!present)
            record.missing.append(needOf(spelling->spelling, use.player));
    }
    record.status = record.missing.isEmpty() ? StockStatus::Complete : StockStatus::Missing;
}

StockCheckFigures Check::run()
{
    StockCheckFigures figures;
    if (m_view) {
        m_view->setzeFortschritt(0);
        m_view->zeigeFortschritt();
        m_view->setzeStatus(QCoreApplication::translate("StockCheck", "Fahrzeuge werden geprüft..."));
    }
    createStockTables(m_sim);

    // The file system answers for each Scenario.bin in a call of its own, and a check of an unchanged
    // collection is mostly these calls: the files of the stored results are stamped on two threads
    // while this one loads the scenarios. A first check has none: its files are stamped as they
    // are read.
    const std::vector<StoredSource> stored = loadStoredSources(m_sim);
    std::vector<FileStamp> storedStamps(stored.size());
    std::atomic<std::size_t> nextChunk = 0;
    const auto stampStored = [&] {
        constexpr std::size_t chunk = 256;
        for (std::size_t from = nextChunk.fetch_add(chunk); from < stored.size(); from = nextChunk.fetch_add(chunk)) {
            for (std::size_t i = from; i < std::min(from + chunk, stored.size()); ++i) {
                const QStringView path = loosePathOf(stored[i].source);
                if (!path.isEmpty())
                    storedStamps[i] = fileStampOf(path.toString());
            }
        }
    };
    std::thread first;
    std::thread second;
    const JoinOnExit joinFirst { first };
    const JoinOnExit joinSecond { second };
    if (!stored.empty()) {
        first = std::thread(stampStored);
        second = std::thread(stampStored);
    }

    // The Assets folder is walked on a thread of its own while the scenarios are read: the product
    // folders of the blueprints known from earlier checks. Products first named by a scenario read
    // now are walked as they turn up.
    const AssetsMemory previousAssets = loadAssetsMemory(m_sim);
    const QString realAssets = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\Assets"));
    StockSpellings spellings(m_sim);
    std::unordered_set<int> productAskedFor; // spellings whose product folder is walked
    std::set<std::string> knownProducts;
    for (const auto& [id, spelling] : spellings.entries()) {
        const StockNeed need = needOf(spelling.spelling, false);
        knownProducts.insert(productKey(need.provider, need.product));
        productAskedFor.insert(id);
    }
    InstalledStock installed;
    std::exception_ptr walkError;
    std::atomic_bool walkDone = false;
    // The walker gets the resolved folder: the resolver stays with this thread.
    std::thread walker([&] {
        try {
            installed.build(realAssets, previousAssets, knownProducts);
        } catch (...) {
            walkError = std::current_exception();
        }
        walkDone = true;
    });
    const JoinOnExit joinWalker { walker };

    std::vector<Row> rows;
    for (ScenarioStockRecord& record : loadScenariosToCheck(m_con)) {
        Row row;
        row.record = std::move(record);
        rows.push_back(std::move(row));
    }
    figures.scenarios = int(rows.size());
    // The results were stored in the order of the scenarios, so most are met in turn; the others are
    // looked up.
    std::vector<qsizetype> storedOf(rows.size(), -1);
    {
        QHash<QString, qsizetype> storedIndex;
        std::size_t next = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QString& id = rows[i].record.id;
            if (next < stored.size() && stored[next].id == id) {
                storedOf[i] = qsizetype(next++);
                continue;
            }
            if (storedIndex.isEmpty()) {
                storedIndex.reserve(qsizetype(stored.size()));
                for (std::size_t k = 0; k < stored.size(); ++k)
                    storedIndex.insert(stored[k].id, qsizetype(k));
            }
            storedOf[i] = storedIndex.value(id, -1);
        }
    }
    stampStored();
    if (first.joinable())
        first.join();
    if (second.joinable())
        second.join();

    // Which scenarios keep their stored result, and which Scenario.bin files are read.
    std::vector<Job> jobs;
    for (qsizetype i = 0; i < qsizetype(rows.size()); ++i) {
        Row& row = rows[std::size_t(i)];
        ScenarioStockRecord& record = row.record;
        const RouteState& state = route(record.routenNummer);
        const QString* const folder
            = state.present && isPlainName(record.scenarioNummer) ? &state.realScenarios : nullptr;
        const qsizetype index = storedOf[std::size_t(i)];
        row.stored = index >= 0;
        if (row.stored) {
            const StoredSource& storedSource = stored[std::size_t(index)];
            record.source = storedSource.source;
            // By far the most common: the file as spelled, as it was.
            if (folder
                && isLooseSourceOf(
                    storedSource.source, *folder, record.scenarioNummer, storedStamps[std::size_t(index)])) {
                row.kept = true;
                continue;
            }
        }
        const QString path
            = folder ? *folder + QLatin1Char('/') + record.scenarioNummer + QLatin1Char('/') + kScenarioBin : QString();
        if (!row.stored && !path.isEmpty()) {
            row.fresh = true;
            row.queued = true;
            Job job { i, {}, record.routenNummer + QLatin1Char('\\') + record.scenarioNummer, true };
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
            jobs.push_back({ i, std::move(place), record.routenNummer + QLatin1Char('\\') + record.scenarioNummer });
        }
    }

    const bool anyFresh = std::any_of(rows.begin(), rows.end(), [](const Row& row) { return row.fresh; });
    Transaction transaction(m_sim);
    // Blueprints whose state differs from the last check.
    QSet<int> changed;
    bool walkTaken = false;
    bool assetsChanged = false;
    const auto store = [&](Row& row) {
        for (const SpellingUse& use : row.needs) {
            if (!productAskedFor.insert(use.spelling).second)
                continue;
            if (const StockSpellings::Entry* spelling = spellings.find(use.spelling)) {
                const StockNeed need = needOf(spelling->spelling, false);
                installed.addProduct(productKey(need.provider, need.product));
            }
        }
        evaluate(row, installed, spellings, changed);
        saveScenarioStock(m_sim, row.record, row.needs);
        row.saved = true;
        ++figures.scenariosEvaluated;
    };
    // Rows to be judged once the Assets are known: at first those with nothing to read.
    std::vector<Row*> waiting;
    for (Row& row : rows) {
        if (row.fresh && !row.queued)
            waiting.push_back(&row);
    }
    // Takes what the walk found; called as soon as it is done, so that its results are written while
    // the workers read on.
    const auto takeWalk = [&] {
        walker.join();
        if (walkError)
            std::rethrow_exception(walkError);
        assetsChanged = !installed.unchangedFrom(previousAssets);
        if ((assetsChanged || anyFresh) && installed.needsRememberedKeys())
            installed.addRememberedKeys(loadAssetsKeys(m_sim));
        walkTaken = true;
        for (Row* row : waiting)
            store(*row);
        waiting.clear();
    };
    const auto storeOrWait = [&](Row& row) {
        // Once the Assets are known, results are stored while the workers read on.
        if (!walkTaken && walkDone.load())
            takeWalk();
        if (walkTaken)
            store(row);
        else
            waiting.push_back(&row);
    };
    // Files not found as spelled, found after all under another spelling or in an archive.
    std::vector<Job> found;
    const auto takeReading = [&](Job& job, const Reading& reading) {
        Row& row = rows[std::size_t(job.row)];
        if (job.probing) {
            if (reading.missing) {
                Located place
                    = locate(row.record.routenNummer, row.record.scenarioNummer, QString(), QString(), FileStamp());
                row.record.source = place.source;
                if (!place.source.isEmpty()) {
                    found.push_back({ job.row, std::move(place), job.shownName });
                    return;
                }
                storeOrWait(row);
                return;
            }
            row.record.source = looseSource(job.place.realPath, reading.stamp);
        }
        ++figures.scenariosRead;
        if (!reading.damage.isEmpty()) {
            log(QStringLiteral("Scenario.bin kann nicht gelesen werden: Route: %1, Aufgabennummer: %2: %3")
                    .arg(row.record.routenNummer, row.record.scenarioNummer, reading.damage));
            row.unreadable = true;
        }
        row.needs.reserve(reading.needs.needs.size());
        for (const ScenarioNeeds::Need& need : reading.needs.needs)
            row.needs.push_back({ spellings.idOf(reading.needs.spelling(need), need.key), need.player });
        storeOrWait(row);
    };
    const auto readAll = [&](std::vector<Job>& list, bool showProgress) {
        const int count = int(list.size());
        ReadAhead<Reading> readings(count, ReadAhead<Reading>::workersFor(std::thread::hardware_concurrency()),
            kReadWindow, [&]() -> ReadAhead<Reading>::Work {
                auto buffer = std::make_shared<QByteArray>();
                return [&list, buffer](int index, const std::atomic_bool&) {
                    return readJob(list[std::size_t(index)], *buffer);
                };
            });
        for (int index = 0; index < count; ++index) {
            takeReading(list[std::size_t(index)], readings.take(index));
            if (showProgress)
                progress(index + 1, count);
        }
    };
    readAll(jobs, true);
    readAll(found, false);
    if (!walkTaken)
        takeWalk();

    if (assetsChanged) {
        // Blueprints whose state changed since the last check make the scenarios that need them be
        // looked at again, from their stored needs.
        for (const auto& [id, spelling] : spellings.entries()) {
            if (spelling.installed >= 0 && bool(spelling.installed) != installed.contains(spelling.key))
                changed.insert(id);
        }
        if (!changed.isEmpty()) {
            const QHash<QString, std::vector<SpellingUse>> storedNeeds = loadScenarioNeeds(m_sim);
            for (Row& row : rows) {
                if (!row.kept)
                    continue;
                const auto needs = storedNeeds.constFind(row.record.id);
                if (needs == storedNeeds.constEnd())
                    continue;
                if (std::any_of(needs->begin(), needs->end(),
                        [&](const SpellingUse& use) { return changed.contains(use.spelling); })) {
                    row.needs = *needs;
                    row.fresh = true;
                }
            }
            for (const int id : std::as_const(changed))
                spellings.setInstalled(id, installed.contains(spellings.find(id)->key));
        }
    }

    for (Row& row : rows) {
        if (row.fresh && !row.saved)
            store(row);
    }
    if (!installed.unchangedFrom(previousAssets))
        saveAssetsMemory(m_sim, previousAssets, installed.memory());
    figures.foldersListed = installed.foldersListed();
    figures.archivesOpened = installed.archivesOpened();
    for (const QString& problem : installed.problems())
        log(problem);
    // Every row's result is stored now; more stored results belong to scenarios gone from TblAufgaben.
    if (countStoredScenarioStock(m_sim) != qsizetype(rows.size()))
        deleteScenarioStockOfGoneScenarios(m_sim);
    transaction.commit();
    return figures;
}

} // namespace

StockCheckFigures PruefeFahrzeuge(
    Database& con, const QString& rwVerzeichnis, const QString& programFolder, UpdateRunView* view)
{
    return Check(con, rwVerzeichnis, programFolder, view).run();
}
