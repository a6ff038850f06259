#include "scan/ScanRun.h"

#include "common/AppContext.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/ErrorLog.h"
#include "common/Platform.h"
#include "content/InstalledStock.h"
#include "content/RouteArchives.h"
#include "scan/SchreibeAufgabe.h"
#include "scan/SimulatorFolders.h"
#include "scan/SpielerLok.h"
#include "scan/results/SimulatorResults.h"
#include "scan/stock/StockCheck.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"

#include <QCoreApplication>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRowsPerCommit = 2000;
constexpr int kRoutesReadAhead = 8; // routes read but not yet written, at most

} // namespace

ScanRun::ScanRun(AppContext& context, UpdateRunView& view, UpdateMode mode)
    : m_context(context)
    , m_view(view)
    , m_mode(mode)
    , m_rwVerzeichnis(context.settings.RWVerzeichnis)
    , m_batch(context.con, kRowsPerCommit, [&dialogs = context.dialogs](const QString& text) { dialogs.error(text); })
{
}

QString ScanRun::routesFolder() const
{
    return m_rwVerzeichnis + QStringLiteral("\\content\\Routes\\");
}

UpdateOutcome ScanRun::run()
{
    Database& con = m_context.con;
    // The check at the end needs what it found last time; that is read meanwhile. The program attaches
    // the simulator database when it starts; a failure to attach is met and reported again later.
    try {
        SimulatorDatabase::attach(con);
        if (stockResultsAvailable(con))
            m_storedStock = std::make_unique<StoredStockReader>(con, m_rwVerzeichnis);
        m_refusals = SimulatorDatabase::ladeAblehnungen(con);
        if (m_mode == UpdateMode::Update)
            m_routeFiles = SimulatorDatabase::ladeRoutenDateien(con);
        m_refusalsUsable = true;
    } catch (const DatabaseError&) {
        // Without the simulator database every scenario is read, as on a first run.
    }
    QStringList routenliste;
    LeseRoutenOrdner(m_resolver, m_rwVerzeichnis, m_context.programFolder, routesFolder(), routenliste, m_skippedRoutes,
        m_passedOverFolders, m_packedRoutes);
    const int n = int(routenliste.size());
    if (n == 0) {
        m_context.dialogs.message(QCoreApplication::translate("ScanRun",
            "Es befinden sich keine Routen im Railworks Routenverzeichniss !\r\nSind alle Routen ausgelagert ?"));
        meldeUebergangeneOrdner(); // route folders may be there, only not usable
        m_view.stelleHauptfensterWiederHer();
        return UpdateOutcome::NoRoutes;
    }

    starteImTsLesen(routenliste);

    // From here on a commit of another writer is noticed when this run next opens a transaction.
    m_dataVersion = dataVersion();
    if (m_mode == UpdateMode::Neu) {
        beginWrite();
        con.execute(QStringLiteral("DELETE FROM TblRouten"));
        con.execute(QStringLiteral("DELETE FROM TblLoks"));
        con.execute(QStringLiteral("DELETE FROM TblManuals"));
    }

    // Worker threads read the routes' scenario files from here on, while this thread writes; every
    // effect of a scenario (its rows, its log line, the error that ends the run) happens here, in
    // listing order. The route phase leaves TblAufgaben alone, so the stored ids are known now: none
    // in mode "Neu", which empties the table before the first scenario is written.
    if (m_mode == UpdateMode::Update) {
        loadStoredIds();
        m_storedAtStart = m_storedIds;
        m_storedAtStart.detach(); // the readers' own copy, untouched while this thread adds ids
    }
    ReadAhead<RouteReading> readings(int(routenliste.size()),
        ReadAhead<RouteReading>::workersFor(std::thread::hardware_concurrency()), kRoutesReadAhead,
        [&]() -> ReadAhead<RouteReading>::Work {
            auto reader = std::make_shared<ScenarioReader>(
                m_rwVerzeichnis, routesFolder(), m_storedAtStart, m_packedRoutes, &m_refusals);
            return [reader, &routenliste](int index, const std::atomic_bool& stopping) {
                return reader->readRoute(routenliste.at(index), stopping);
            };
        });

    if (!m_routeFiles.isEmpty()) {
        for (SqlQuery query = con.query(QStringLiteral("SELECT RoutenNummer FROM TblRouten")); query.next();)
            m_storedRoutes.insert(query.bytes(0).toByteArray());
    }
    const int step = 100 / n;
    int progress = 0;
    m_view.setzeFortschritt(progress);
    m_view.zeigeFortschritt();
    m_view.setzeStatus(QCoreApplication::translate("ScanRun", "Strecken werden gelesen..."));
    for (const QString& route : std::as_const(routenliste)) {
        progress += step;
        m_view.setzeFortschritt(progress);
        routenSchritt(route);
    }

    if (m_mode == UpdateMode::Neu) {
        beginWrite();
        con.execute(QStringLiteral("DELETE FROM TblAufgaben"));
        m_storedIds.clear();
    }

    m_view.setzeFortschritt(0);
    m_view.zeigeFortschritt();
    m_view.setzeStatus(QCoreApplication::translate("ScanRun", "Aufgaben der Strecken werden gelesen..."));
    szenarioPhase(routenliste, step, readings);

    m_batch.commit();
    merkeAblehnungen(routenliste);
    const QString imTsFehler = leseImTs(routenliste);
    const QString fahrzeugFehler = pruefeFahrzeuge();
    m_view.stelleHauptfensterWiederHer();
    m_view.setzeFortschritt(100);
    m_context.dialogs.message(QCoreApplication::translate("ScanRun", "Alle Strecken wurden aktualisiert !"));
    if (!imTsFehler.isEmpty())
        m_context.dialogs.error(imTsFehler);
    if (!fahrzeugFehler.isEmpty())
        m_context.dialogs.error(fahrzeugFehler);
    if (m_skippedRoutes > 0) {
        m_context.dialogs.message(QCoreApplication::translate("ScanRun",
            "Es wurden %n Strecken nicht beachtet, da sie keine RoutenProperties.xml enthalten! Siehe ERRORLOG.TXT",
            nullptr, m_skippedRoutes));
    }
    meldeUebergangeneOrdner();
    m_view.zeigeStatistik();
    return UpdateOutcome::Completed;
}

void ScanRun::starteImTsLesen(const QStringList& routenliste)
{
    QString bekannt;
    try {
        bekannt = SimulatorDatabase::quelle(m_context.con);
    } catch (const FkError&) {
        // Read the cache afresh; storing will report what is wrong.
    }
    // Only the file system is touched there, and only what the route listing has fixed.
    m_imTsDateien = std::async(std::launch::async, [this, routenliste, bekannt] {
        return leseImTsDateien(m_rwVerzeichnis, routenliste, m_packedRoutes, bekannt);
    });
}

QString ScanRun::leseImTs(const QStringList& routenliste)
{
    // The scenarios are stored by now: a failure here loses none of them, so it is reported after
    // the closing message rather than ending the run.
    try {
        speichereImTs(m_context.con, m_context.programFolder, m_imTsDateien.get(), routenliste);
    } catch (const FkError& e) {
        // The log stays German; the message follows the program's language.
        try {
            SchreibeFehlerLog(m_context.programFolder,
                QStringLiteral("Die Ergebnisse aus dem TS konnten nicht gespeichert werden:\r\n") + e.message());
        } catch (const FkError&) {
            // The message below tells it all the same.
        }
        return QCoreApplication::translate(
            "ScanRun", "Die Ergebnisse aus dem TS konnten nicht gespeichert werden:\r\n%1")
            .arg(e.message());
    }
    return {};
}

QString ScanRun::pruefeFahrzeuge()
{
    // Only where the simulator database is attached; the scenarios are stored by now, so a failure
    // here loses none of them and is reported after the closing message.
    try {
        if (stockResultsAvailable(m_context.con))
            PruefeFahrzeuge(m_context.con, m_rwVerzeichnis, m_context.programFolder, &m_view, m_storedStock.get());
    } catch (const FkError& e) {
        try {
            SchreibeFehlerLog(m_context.programFolder,
                QStringLiteral("Die Fahrzeuge konnten nicht geprüft werden:\r\n") + e.message());
        } catch (const FkError&) {
            // The message tells it all the same.
        }
        return QCoreApplication::translate("ScanRun", "Die Fahrzeuge konnten nicht geprüft werden:\r\n%1")
            .arg(e.message());
    }
    return {};
}

void ScanRun::meldeUebergangeneOrdner()
{
    if (m_passedOverFolders > 0) {
        m_context.dialogs.message(QCoreApplication::translate("ScanRun",
            "Es wurden %n Ordner übergangen, deren Name nicht verwendet werden kann! Siehe ERRORLOG.TXT", nullptr,
            m_passedOverFolders));
    }
}

bool ScanRun::leseRoutenDatei(const QString& route)
{
    const auto packed = m_packedRoutes.constFind(route);
    if (packed == m_packedRoutes.constEnd()) {
        const QString file = m_resolver.resolve(routesFolder() + route + QStringLiteral("\\RouteProperties.xml"));
        return m_file.readIfPresent(file);
    }
    const PropertiesPlace place = packed.value()->routeProperties(m_resolver);
    switch (place.kind) {
    case PropertiesPlace::Kind::Missing:
        return false;
    case PropertiesPlace::Kind::Loose: // put there since the listing
        return m_file.readIfPresent(m_resolver.resolve(place.pathText));
    case PropertiesPlace::Kind::Packed:
        break;
    }
    try {
        m_file.readEntry(*place.archive, *place.entry);
    } catch (const ArchiveDamage& damage) {
        SchreibeFehlerLog(m_context.programFolder, damage.message());
        return false;
    }
    return true;
}

bool ScanRun::routeUnchanged(const QString& route)
{
    const auto known = m_routeFiles.constFind(route);
    if (known == m_routeFiles.cend() || m_packedRoutes.contains(route) || !m_storedRoutes.contains(toCp1252(route)))
        return false;
    // Below the real routes folder, with the name the simulator writes: one status call. A file
    // spelt otherwise is read as before.
    if (m_realRoutesFolder.isEmpty())
        m_realRoutesFolder = m_resolver.resolve(m_rwVerzeichnis + QStringLiteral("\\content\\Routes"));
    const FileStatus status
        = fileStatus(m_realRoutesFolder + QLatin1Char('/') + route + QStringLiteral("/RouteProperties.xml"));
    if (!status.regular || status.size != known->size || status.modified != known->modified)
        return false;
    m_routeFilesNow.insert(route, known.value());
    return true;
}

void ScanRun::routenSchritt(const QString& route)
{
    if (m_mode == UpdateMode::Update && routeUnchanged(route))
        return;
    // Moments of change from here on may still move within the file system's tick unseen.
    const qint64 trustedBefore = fileClockNow() - kFolderSettleNanoseconds;
    if (!leseRoutenDatei(route))
        return;
    if (const auto error = m_file.parse())
        throw XmlParseFailure(route, QString(), error->text());
    if (const FileStatus& read = m_file.status(); read.exists && read.modified < trustedBefore)
        m_routeFilesNow.insert(route, SimulatorDatabase::FileStamp { read.size, read.modified });
    QString name = LeseLokalisiert(m_file, "DisplayName");
    name.replace(QLatin1Char('\''), QLatin1Char('-'));
    beginWrite();
    m_context.con.execute(QStringLiteral("INSERT OR IGNORE INTO TblRouten (RoutenNummer,RoutenName,Neu) values "
                                         "(:RoutenNummer, :RoutenName, :neu)"),
        {
            { QStringLiteral("RoutenNummer"), route },
            { QStringLiteral("RoutenName"), name },
            { QStringLiteral("neu"), m_mode == UpdateMode::Update ? QStringLiteral("1") : QStringLiteral("0") },
        });
}

void ScanRun::szenarioPhase(const QStringList& routenliste, int step, ReadAhead<RouteReading>& readings)
{
    // A collection logs a line for many of its scenarios on every run (a missing provider is looked
    // for each time): they are appended together, and a log that cannot be written still ends the run.
    ErrorLogBatch log(m_context.programFolder);
    int progress = 0;
    for (int index = 0; index < routenliste.size(); ++index) {
        progress += step;
        m_view.setzeFortschritt(progress);
        RouteReading route = readings.take(index);
        for (const QString& line : std::as_const(route.logLines))
            SchreibeFehlerLog(m_context.programFolder, line);
        if (route.listingError)
            std::rethrow_exception(route.listingError);
        for (auto& [job, reading] : route.scenarios)
            szenarioSchritt(job, std::move(reading));
    }
    log.write();
}

void ScanRun::szenarioSchritt(const ScenarioJob& job, ScenarioReading reading)
{
    for (const QString& line : std::as_const(reading.logLines))
        SchreibeFehlerLog(m_context.programFolder, line);
    if (reading.outcome == ScenarioReading::Outcome::PassedOver) {
        ++m_passedOverFolders;
        SchreibeFehlerLog(m_context.programFolder, reading.passOverLine);
        return;
    }
    if (reading.refusal)
        m_refusalsNow.insert(job.id, *reading.refusal);
    // An id listed twice in one run (route and scenario names only joined) is stored once.
    if (m_storedIds.contains(job.id))
        return;
    switch (reading.outcome) {
    case ScenarioReading::Outcome::Skipped:
        return;
    case ScenarioReading::Outcome::ProviderMissing:
        MeldeFehlendenProvider(m_context.programFolder, reading.providerOrdner);
        return;
    case ScenarioReading::Outcome::Failed:
        std::rethrow_exception(reading.error);
    case ScenarioReading::Outcome::Recorded:
    case ScenarioReading::Outcome::PassedOver:
        break;
    }
    if (beginWrite() && m_storedIds.contains(job.id))
        return;
    SchreibeAufgabe(m_context.con, job.route, job.scenario, reading.satz, m_mode, m_stamps, m_knownLocos);
    m_storedIds.insert(job.id);
    m_batch.rowWritten();
}

void ScanRun::merkeAblehnungen(const QStringList& routenliste)
{
    if (!m_refusalsUsable)
        return;
    QHash<QByteArray, SimulatorDatabase::Refusal> changed;
    for (auto it = m_refusalsNow.cbegin(); it != m_refusalsNow.cend(); ++it) {
        const auto before = m_refusals.constFind(it.key());
        if (before == m_refusals.cend() || before.value() != it.value())
            changed.insert(it.key(), it.value());
    }
    // A refusal of a route listed now that was not refused again was read and stored, read and
    // refused anew without a sure stamp, or its folder is gone; those of routes not listed (moved out)
    // are kept for their return.
    const QSet<QString> listed(routenliste.cbegin(), routenliste.cend());
    QList<QByteArray> dropped;
    for (auto it = m_refusals.cbegin(); it != m_refusals.cend(); ++it) {
        if (!m_refusalsNow.contains(it.key()) && listed.contains(it->routenNummer))
            dropped.append(it.key());
    }
    QHash<QString, SimulatorDatabase::FileStamp> routeFiles;
    for (auto it = m_routeFilesNow.cbegin(); it != m_routeFilesNow.cend(); ++it) {
        if (m_routeFiles.value(it.key(), SimulatorDatabase::FileStamp { -1, 0 }) != it.value())
            routeFiles.insert(it.key(), it.value());
    }
    try {
        SimulatorDatabase::speichereAblehnungen(m_context.con, changed, dropped);
        SimulatorDatabase::speichereRoutenDateien(m_context.con, routeFiles);
    } catch (const DatabaseError&) {
        // Only time is lost: the next run reads these scenarios again.
    }
}

bool ScanRun::beginWrite()
{
    if (!m_batch.begin())
        return false;
    // Inside the transaction the table cannot change under this run any more. Should another
    // writer have committed since the ids were read, they are read again, so that no scenario is
    // stored twice.
    if (dataVersion() == m_dataVersion)
        return false;
    loadStoredIds();
    m_knownLocos.clear();
    return true;
}

QString ScanRun::dataVersion()
{
    return m_context.con.scalar(QStringLiteral("PRAGMA data_version"));
}

void ScanRun::loadStoredIds()
{
    // The version first: a commit between the two reads makes the ids be read once more, never
    // missed.
    m_dataVersion = dataVersion();
    m_storedIds.clear();
    SqlQuery query = m_context.con.query(QStringLiteral("SELECT id FROM TblAufgaben"));
    while (query.next())
        m_storedIds.insert(query.bytes(0).toByteArray());
}
