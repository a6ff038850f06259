#include "scan/StockCheck.h"

#include "common/ErrorLog.h"
#include "common/FkError.h"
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
#include <QSet>
#include <memory>
#include <thread>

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
    return QStringLiteral("L\n%1\n%2\n%3").arg(realPath).arg(stamp.size).arg(stamp.modified);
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
};

struct Reading
{
    QList<StockNeed> needs;
    QString damage; // not empty: the file could not be read or decoded
};

Reading readJob(const Job& job)
{
    Reading reading;
    try {
        QByteArray bytes;
        if (job.place.archive) {
            bytes = job.place.archive->read(*job.place.entry);
        } else {
            QFile file(job.place.realPath);
            if (!file.open(QIODevice::ReadOnly))
                throw FkError(QStringLiteral("die Datei kann nicht gelesen werden"));
            if (file.size() > kMaxScenarioBytes)
                throw FkError(QStringLiteral("die Datei ist größer als 64 MB"));
            bytes = file.readAll();
        }
        reading.needs = readScenarioStock(bytes, job.shownName);
    } catch (const FkError& error) {
        reading.damage = error.message();
    }
    return reading;
}

void evaluate(ScenarioStockRecord& record, const InstalledStock& installed)
{
    record.missing.clear();
    if (record.source.isEmpty() && record.needs.isEmpty()) {
        record.status = StockStatus::Unknown;
        return;
    }
    for (const StockNeed& need : std::as_const(record.needs)) {
        if (!installed.contains(blueprintKey(need.provider, need.product, need.path)))
            record.missing.append(need);
    }
    record.status = record.missing.isEmpty() ? StockStatus::Complete : StockStatus::Missing;
}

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
    Located locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource);
    void log(const QString& line) { SchreibeFehlerLog(m_programFolder, line); }
    void progress(qsizetype done, qsizetype total)
    {
        if (m_view && total > 0)
            m_view->setzeFortschritt(int(done * 100 / total));
    }

    Database& m_con;
    Database& m_sim; // the same connection, where the simulator database is attached
    QString m_routesFolder;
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
    const QString folder = m_routesFolder + routenNummer;
    state.present = m_resolver.folderExists(folder);
    if (state.present)
        state.realScenarios = m_resolver.resolve(folder + QStringLiteral("\\Scenarios"));
    return *m_routes.insert(routenNummer, std::move(state));
}

Located Check::locate(const QString& routenNummer, const QString& scenarioNummer, const QString& storedSource)
{
    Located place;
    RouteState& state = route(routenNummer);
    if (!state.present)
        return place;
    // The file as spelled first; only when it is not there is its name looked up without regard to case.
    QString realPath = state.realScenarios + QLatin1Char('/') + scenarioNummer + QLatin1Char('/') + kScenarioBin;
    FileStamp stamp = fileStampOf(realPath);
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

StockCheckFigures Check::run()
{
    StockCheckFigures figures;
    if (m_view) {
        m_view->setzeFortschritt(0);
        m_view->zeigeFortschritt();
        m_view->setzeStatus(QCoreApplication::translate("StockCheck", "Fahrzeuge werden geprüft..."));
    }
    createStockTables(m_sim);

    // The Assets folder is walked on a thread of its own while the scenarios are read.
    const AssetsMemory previousAssets = loadAssetsMemory(m_sim);
    const QString realAssets = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\Assets"));
    InstalledStock installed;
    std::exception_ptr walkError;
    // The walker gets the resolved folder: the resolver stays with this thread.
    std::thread walker([&] {
        try {
            installed.build(realAssets, previousAssets);
        } catch (...) {
            walkError = std::current_exception();
        }
    });
    struct JoinOnExit
    {
        std::thread& thread;
        ~JoinOnExit()
        {
            if (thread.joinable())
                thread.join();
        }
    } joinWalker { walker };

    QList<ScenarioStockRecord> rows;
    {
        SqlQuery query = m_con.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer FROM TblAufgaben"));
        while (query.next())
            rows.append({ query.value(0), query.value(1), query.value(2), {}, StockStatus::Unknown, {}, {} });
    }
    figures.scenarios = int(rows.size());
    QHash<QString, ScenarioStockRecord> stored = loadScenarioStock(m_sim, false);

    // Which scenarios keep their stored needs, and which Scenario.bin files are read.
    std::vector<Job> jobs;
    QSet<qsizetype> kept; // rows whose stored record stands, to be looked at again only for changed stock
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ScenarioStockRecord& row = rows[i];
        const auto known = stored.constFind(row.id);
        const QString storedSource = known != stored.constEnd() ? known->source : QString();
        Located place = locate(row.routenNummer, row.scenarioNummer, storedSource);
        // A route, or a scenario folder, moved out of the simulator keeps what was found before:
        // its stock is judged again from what it needed then.
        const bool movedOut = place.source.isEmpty()
            && (!route(row.routenNummer).present
                || !m_resolver.folderExists(
                    m_routesFolder + row.routenNummer + QStringLiteral("\\Scenarios\\") + row.scenarioNummer));
        if (known != stored.constEnd() && (place.source == storedSource || (movedOut && !storedSource.isEmpty()))) {
            kept.insert(i);
            continue;
        }
        row.source = place.source;
        if (!place.source.isEmpty())
            jobs.push_back({ i, std::move(place), row.routenNummer + QLatin1Char('\\') + row.scenarioNummer });
    }

    Transaction transaction(m_sim);
    QSet<qsizetype> fresh; // rows with a result to write
    QSet<qsizetype> unreadable; // rows whose Scenario.bin could not be read or decoded
    {
        const int count = int(jobs.size());
        ReadAhead<Reading> readings(count, ReadAhead<Reading>::workersFor(std::thread::hardware_concurrency()),
            kReadWindow, [&]() -> ReadAhead<Reading>::Work {
                return [&jobs](int index, const std::atomic_bool&) {
                    return readJob(jobs[std::size_t(index)]);
                };
            });
        for (int index = 0; index < count; ++index) {
            Reading reading = readings.take(index);
            ScenarioStockRecord& row = rows[jobs[std::size_t(index)].row];
            ++figures.scenariosRead;
            if (!reading.damage.isEmpty()) {
                log(QStringLiteral("Scenario.bin kann nicht gelesen werden: Route: %1, Aufgabennummer: %2: %3")
                        .arg(row.routenNummer, row.scenarioNummer, reading.damage));
                unreadable.insert(jobs[std::size_t(index)].row);
            }
            row.needs = std::move(reading.needs);
            progress(index + 1, count);
        }
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!kept.contains(i))
            fresh.insert(i);
    }

    walker.join();
    if (walkError)
        std::rethrow_exception(walkError);
    figures.foldersListed = installed.foldersListed();
    figures.archivesOpened = installed.archivesOpened();
    for (const QString& problem : installed.problems())
        log(problem);
    saveAssetsMemory(m_sim, previousAssets, installed.memory());

    // Blueprints whose state changed since the last check make the scenarios that need them be
    // looked at again, from their stored needs.
    QHash<QString, bool> states = loadBlueprintStates(m_sim);
    QSet<QString> changed;
    for (auto it = states.begin(); it != states.end(); ++it) {
        const bool now = installed.contains(it.key());
        if (now != it.value()) {
            it.value() = now;
            changed.insert(it.key());
            saveBlueprintState(m_sim, it.key(), now);
        }
    }
    if (!changed.isEmpty() && !kept.isEmpty()) {
        const QHash<QString, ScenarioStockRecord> withNeeds = loadScenarioStock(m_sim, true);
        for (const qsizetype i : std::as_const(kept)) {
            const ScenarioStockRecord& known = withNeeds.value(rows[i].id);
            for (const StockNeed& need : known.needs) {
                if (changed.contains(blueprintKey(need.provider, need.product, need.path))) {
                    rows[i] = known;
                    fresh.insert(i);
                    break;
                }
            }
        }
    }

    for (const qsizetype i : std::as_const(fresh)) {
        ScenarioStockRecord& row = rows[i];
        for (const StockNeed& need : std::as_const(row.needs)) {
            const QString key = blueprintKey(need.provider, need.product, need.path);
            if (!states.contains(key)) {
                const bool now = installed.contains(key);
                states.insert(key, now);
                saveBlueprintState(m_sim, key, now);
            }
        }
        if (unreadable.contains(i)) {
            row.status = StockStatus::Unknown;
            row.missing.clear();
        } else {
            evaluate(row, installed);
        }
        saveScenarioStock(m_sim, row);
        ++figures.scenariosEvaluated;
    }
    QSet<QString> ids;
    for (const ScenarioStockRecord& row : std::as_const(rows))
        ids.insert(row.id);
    for (auto it = stored.constBegin(); it != stored.constEnd(); ++it) {
        if (!ids.contains(it.key()))
            deleteScenarioStock(m_sim, it.key());
    }
    transaction.commit();
    return figures;
}

} // namespace

StockCheckFigures PruefeFahrzeuge(
    Database& con, const QString& rwVerzeichnis, const QString& programFolder, UpdateRunView* view)
{
    return Check(con, rwVerzeichnis, programFolder, view).run();
}
