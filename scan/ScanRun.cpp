#include "scan/ScanRun.h"

#include "app/AppContext.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "scan/ReadAhead.h"
#include "scan/SchreibeAufgabe.h"
#include "scan/SimulatorFolders.h"
#include "scan/SpielerLok.h"
#include "store/Database.h"

#include <QFileInfo>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRowsPerCommit = 2000;
constexpr int kReadAheadWindow = 64; // scenarios read but not yet written, at most

bool isFile(const QString& realPath)
{
    const QFileInfo info(realPath);
    return info.exists() && !info.isDir();
}

} // namespace

ScanRun::ScanRun(AppContext& context, UpdateRunView& view, UpdateMode mode)
    : m_context(context)
    , m_view(view)
    , m_mode(mode)
    , m_rwVerzeichnis(context.settings.RWVerzeichnis)
    , m_batch(context.con, kRowsPerCommit)
{
}

QString ScanRun::routesFolder() const
{
    return m_rwVerzeichnis + QStringLiteral("\\content\\Routes\\");
}

UpdateOutcome ScanRun::run()
{
    Database& con = m_context.con;
    QStringList routenliste;
    LeseRoutenOrdner(
        m_resolver, m_rwVerzeichnis, m_context.programFolder, routesFolder(), routenliste, m_skippedRoutes);
    const int n = int(routenliste.size());
    if (n == 0) {
        m_context.dialogs.message(QStringLiteral(
            "Es befinden sich keine Routen im Railworks Routenverzeichniss !\r\nSind alle Routen ausgelagert ?"));
        m_view.stelleHauptfensterWiederHer();
        return UpdateOutcome::NoRoutes;
    }

    if (m_mode == UpdateMode::Neu) {
        m_batch.begin();
        con.execute(QStringLiteral("DELETE FROM TblRouten"));
        con.execute(QStringLiteral("DELETE FROM TblLoks"));
        con.execute(QStringLiteral("DELETE FROM TblManuals"));
    }

    const int step = 100 / n;
    int progress = 0;
    m_view.setzeFortschritt(progress);
    m_view.zeigeFortschritt();
    m_view.setzeStatus(QStringLiteral("Strecken werden gelesen..."));
    for (const QString& route : std::as_const(routenliste)) {
        progress += step;
        m_view.setzeFortschritt(progress);
        routenSchritt(route);
    }

    if (m_mode == UpdateMode::Neu) {
        m_batch.begin();
        con.execute(QStringLiteral("DELETE FROM TblAufgaben"));
    }
    loadStoredIds();

    m_view.setzeFortschritt(0);
    m_view.zeigeFortschritt();
    m_view.setzeStatus(QStringLiteral("Aufgaben der Strecken werden gelesen..."));
    szenarioPhase(routenliste, step);

    m_batch.commit();
    m_view.stelleHauptfensterWiederHer();
    m_view.setzeFortschritt(100);
    m_context.dialogs.message(QStringLiteral("Alle Strecken wurden aktualisiert !"));
    if (m_skippedRoutes > 0) {
        m_context.dialogs.message(QStringLiteral("Es wurden ") + QString::number(m_skippedRoutes)
            + QStringLiteral(
                " Strecken nicht beachtet, da sie keine RoutenProperties.xml enthalten! Siehe ERRORLOG.TXT"));
    }
    m_view.zeigeStatistik();
    return UpdateOutcome::Completed;
}

void ScanRun::routenSchritt(const QString& route)
{
    const QString file = m_resolver.resolve(routesFolder() + route + QStringLiteral("\\RouteProperties.xml"));
    if (!isFile(file))
        return;
    m_file.read(file);
    if (const auto error = m_file.parse())
        throw XmlParseFailure(route, QString(), error->text());
    QString name = LeseLokalisiert(m_file, "DisplayName");
    name.replace(QLatin1Char('\''), QLatin1Char('-'));
    m_batch.begin();
    m_context.con.execute(QStringLiteral("INSERT OR IGNORE INTO TblRouten (RoutenNummer,RoutenName,Neu) values "
                                         "(:RoutenNummer, :RoutenName, :neu)"),
        {
            { QStringLiteral("RoutenNummer"), route },
            { QStringLiteral("RoutenName"), name },
            { QStringLiteral("neu"), m_mode == UpdateMode::Update ? QStringLiteral("1") : QStringLiteral("0") },
        });
}

void ScanRun::szenarioPhase(const QStringList& routenliste, int step)
{
    // Every route's scenario folders are listed first, so that worker threads can read the files
    // ahead while this thread writes; results come back in listing order, and every effect of a
    // scenario (rows, log lines, the error that ends the run) happens here in that order. A stored
    // scenario is passed over before its file is looked at: both skips are silent, so the order of
    // the two tests changes nothing but the time an "Update" run takes.
    std::vector<ScenarioJob> jobs;
    std::vector<std::size_t> routeEnds;
    for (const QString& route : routenliste) {
        const QString scenariosFolder = routesFolder() + route + QStringLiteral("\\Scenarios\\");
        QStringList szenarioliste;
        LeseUnterordner(m_resolver, scenariosFolder, szenarioliste);
        if (!szenarioliste.isEmpty()) {
            // Resolved once per route; every scenario below it is then found without a search.
            const QString realScenariosFolder = m_resolver.resolve(scenariosFolder);
            for (const QString& scenario : std::as_const(szenarioliste)) {
                if (!m_storedIds.contains(toCp1252(route + scenario)))
                    jobs.push_back({ route, realScenariosFolder, scenario });
            }
        }
        routeEnds.push_back(jobs.size());
    }

    const QString rwVerzeichnis = m_rwVerzeichnis;
    ReadAhead<ScenarioReading> readings(int(jobs.size()),
        ReadAhead<ScenarioReading>::workersFor(std::thread::hardware_concurrency()), kReadAheadWindow,
        [&jobs, &rwVerzeichnis]() -> ReadAhead<ScenarioReading>::Work {
            auto reader = std::make_shared<ScenarioReader>(rwVerzeichnis);
            return [reader, &jobs](int index) {
                return reader->read(jobs[std::size_t(index)]);
            };
        });
    int progress = 0;
    std::size_t next = 0;
    for (const std::size_t routeEnd : routeEnds) {
        progress += step;
        m_view.setzeFortschritt(progress);
        for (; next < routeEnd; ++next)
            szenarioSchritt(jobs[next], readings.take(int(next)));
    }
}

void ScanRun::szenarioSchritt(const ScenarioJob& job, ScenarioReading reading)
{
    // An id listed twice in one run (route and scenario names only joined) is stored once.
    const QByteArray id = toCp1252(job.route + job.scenario);
    if (m_storedIds.contains(id))
        return;
    switch (reading.outcome) {
    case ScenarioReading::Outcome::Skipped:
        return;
    case ScenarioReading::Outcome::ProviderMissing:
        MeldeFehlendenProvider(m_context.programFolder, reading.providerOrdner);
        return;
    case ScenarioReading::Outcome::Recorded:
        break;
    }
    m_batch.begin();
    SchreibeAufgabe(m_context.con, job.route, job.scenario, reading.satz, m_mode, m_stamps, m_knownLocos);
    m_storedIds.insert(id);
    m_batch.rowWritten();
}

void ScanRun::loadStoredIds()
{
    m_storedIds.clear();
    SqlQuery query = m_context.con.query(QStringLiteral("SELECT id FROM TblAufgaben"));
    while (query.next())
        m_storedIds.insert(toCp1252(query.value(0)));
}
