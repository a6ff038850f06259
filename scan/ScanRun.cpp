#include "scan/ScanRun.h"

#include "app/AppContext.h"
#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "scan/AufgabenSatz.h"
#include "scan/BereinigeText.h"
#include "scan/Klassifikation.h"
#include "scan/PropertiesLines.h"
#include "scan/SchreibeAufgabe.h"
#include "scan/SimulatorFolders.h"
#include "scan/SpielerLok.h"
#include "scan/StartZeit.h"
#include "store/Database.h"

#include <QFileInfo>

namespace {

constexpr int kRowsPerCommit = 2000;

bool isSkippedClass(const QString& klasse)
{
    return klasse == QLatin1String("eFreeRoamScenarioClass") || klasse == QLatin1String("eTemplateScenarioClass")
        || klasse == QLatin1String("eTutorialScenarioClass") || klasse == QLatin1String("eRelayScenarioClass");
}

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

    progress = 0;
    m_view.setzeFortschritt(progress);
    m_view.zeigeFortschritt();
    m_view.setzeStatus(QStringLiteral("Aufgaben der Strecken werden gelesen..."));
    for (const QString& route : std::as_const(routenliste)) {
        progress += step;
        m_view.setzeFortschritt(progress);
        const QString scenariosFolder = routesFolder() + route + QStringLiteral("\\Scenarios\\");
        QStringList szenarioliste;
        LeseUnterordner(m_resolver, scenariosFolder, szenarioliste);
        if (szenarioliste.isEmpty())
            continue;
        // Resolved once per route; every scenario below it is then found without a search.
        const QString realScenariosFolder = m_resolver.resolve(scenariosFolder);
        for (const QString& scenario : std::as_const(szenarioliste))
            szenarioSchritt(route, realScenariosFolder, scenario);
    }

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

void ScanRun::szenarioSchritt(const QString& route, const QString& realScenariosFolder, const QString& scenario)
{
    // A stored scenario is passed over before its file is looked at: both skips are silent, so the
    // order of the two tests changes nothing but the time an "Update" run takes.
    const QByteArray id = toCp1252(route + scenario);
    if (m_storedIds.contains(id))
        return;
    // The file as spelled is read at once; only when it is not there is every name of the path
    // searched without regard to case.
    const QString file = realScenariosFolder + QLatin1Char('/') + scenario + QStringLiteral("/ScenarioProperties.xml");
    if (!m_file.readIfPresent(file)) {
        const QString resolved = m_resolver.resolve(file);
        if (resolved == file || !m_file.readIfPresent(resolved))
            return;
    }
    if (const auto error = m_file.parse())
        throw XmlParseFailure(route, scenario, error->text());
    const QByteArray& bytes = m_file.bytes();
    if (istRailfanAufgabe(bytes))
        return;
    if (spielerFahrerPosition(bytes) < 0)
        return;
    const QString klasse = m_file.text({ "ScenarioClass" });
    if (isSkippedClass(klasse))
        return;

    AufgabenSatz satz;
    QString name = LeseLokalisiert(m_file, "DisplayName");
    name.replace(QLatin1Char('\''), QLatin1Char('-'));
    satz.beschreibung = LeseLokalisiert(m_file, "Description");
    satz.briefing = LeseLokalisiert(m_file, "Briefing");
    const QString startTime = m_file.text({ "StartTime" });
    satz.schwierigkeitsgrad = m_file.text({ "Rating" });
    const QString wetterPfad
        = m_file.text({ "WeatherBlueprint", "iBlueprintLibrary-cAbsoluteBlueprintID", "BlueprintID" });

    const auto lok = ErmittleSpielerLok(bytes, m_rwVerzeichnis, m_context.programFolder,
        [this](const QString& folderText) { return providerFolderExists(folderText); });
    if (!lok)
        return;
    satz.lok = *lok;
    satz.scenarioName = BereinigeText(name);

    const auto startZeit = StartZeit(startTime);
    if (!startZeit) {
        throw FkError(QStringLiteral("Die Startzeit \"%1\" ist keine ganze Zahl von Sekunden.\r\nRoute: %2, "
                                     "Aufgabennummer: %3")
                          .arg(startTime, route, scenario));
    }
    satz.startZeit = *startZeit;

    satz.aufgabendauer = m_file.text({ "DurationMins" });
    satz.startDatum = m_file.text({ "StartDD" }) + QLatin1Char('.') + m_file.text({ "StartMM" }) + QLatin1Char('.')
        + m_file.text({ "StartYYYY" });
    const QString season = m_file.text({ "Season" });

    satz.jahreszeit = ErmittleJahreszeit(season);
    satz.wetter = ErmittleWetter(wetterPfad);
    satz.scenarioClass = ErmittleAufgabenart(klasse);

    m_batch.begin();
    SchreibeAufgabe(m_context.con, route, scenario, satz, m_mode, m_stamps, m_knownLocos);
    m_storedIds.insert(id);
    m_batch.rowWritten();
}

bool ScanRun::providerFolderExists(const QString& folderText)
{
    // Scenarios share few providers; the tree does not change during a run.
    const auto known = m_providerFolders.constFind(folderText);
    if (known != m_providerFolders.constEnd())
        return known.value();
    const bool exists = m_resolver.folderExists(folderText);
    m_providerFolders.insert(folderText, exists);
    return exists;
}

void ScanRun::loadStoredIds()
{
    m_storedIds.clear();
    SqlQuery query = m_context.con.query(QStringLiteral("SELECT id FROM TblAufgaben"));
    while (query.next())
        m_storedIds.insert(toCp1252(query.value(0)));
}
