#include "scan/ScenarioReader.h"

#include "common/Cp1252.h"
#include "common/FkError.h"
#include "common/Platform.h"
#include "content/Archive.h"
#include "content/InstalledStock.h"
#include "content/RouteArchives.h"
#include "scan/BereinigeText.h"
#include "scan/Klassifikation.h"
#include "scan/PropertiesLines.h"
#include "scan/SimulatorFolders.h"
#include "scan/SpielerLok.h"
#include "scan/StartZeit.h"
#include "scan/XmlParseFailure.h"

#include <QDirIterator>

namespace {

const QString kScenarioProperties = QStringLiteral("ScenarioProperties.xml");

// The first entry of the real folder whose name equals the given one without regard to case, or
// none. One listing, where resolving the path would look at every folder above as well.
QString fileNamedLike(const QString& realFolder, const QString& name)
{
    QDirIterator it(realFolder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return it.fileName();
    }
    return {};
}

bool isSkippedClass(const QString& klasse)
{
    return klasse == QLatin1String("eFreeRoamScenarioClass") || klasse == QLatin1String("eTemplateScenarioClass")
        || klasse == QLatin1String("eTutorialScenarioClass") || klasse == QLatin1String("eRelayScenarioClass");
}

} // namespace

ScenarioReader::ScenarioReader(const QString& rwVerzeichnis, const QString& routesFolder,
    const QSet<QByteArray>& storedAtStart, const PackedRoutes& packedRoutes,
    const QHash<QByteArray, SimulatorDatabase::Refusal>* remembered)
    : m_rwVerzeichnis(rwVerzeichnis)
    , m_routesFolder(routesFolder)
    , m_storedAtStart(storedAtStart)
    , m_packedRoutes(packedRoutes)
    , m_remembered(remembered && !remembered->isEmpty() ? remembered : nullptr)
{
}

RouteReading ScenarioReader::readRoute(const QString& route, const std::atomic_bool& stopping)
{
    RouteReading reading;
    const QString routeFolder = m_routesFolder + route;
    const QString scenariosFolder = routeFolder + QStringLiteral("\\Scenarios\\");
    // The route listing opened the archives of a route whose own properties file lies packed; those
    // of every other route are opened here, once for all its scenarios.
    std::shared_ptr<const RouteArchives> archives = m_packedRoutes.value(route);
    QList<Unterordner> szenarioliste;
    qsizetype listed = 0;
    QString realScenariosFolder;
    try {
        if (!archives) {
            archives = std::make_shared<const RouteArchives>(m_resolver, routeFolder);
            reading.logLines = archives->problems();
        }
        szenarioliste = LeseUnterordner(m_resolver, scenariosFolder);
        listed = szenarioliste.size();
        // Scenarios packed with the route have no folder; a listed folder of the same name (in any
        // case) stands for them. Most routes pack none.
        QSet<QString> names;
        if (!archives->packedScenarioFolders().isEmpty()) {
            for (const Unterordner& ordner : std::as_const(szenarioliste))
                names.insert(ordner.name.toCaseFolded());
        }
        for (const QString& name : archives->packedScenarioFolders()) {
            if (!names.contains(name.toCaseFolded())) {
                names.insert(name.toCaseFolded());
                szenarioliste.append(namedSubfolder(scenariosFolder, name));
            }
        }
        // Resolved once per route; every scenario below it is then found without a search.
        if (listed > 0)
            realScenariosFolder = m_resolver.resolve(scenariosFolder);
    } catch (...) {
        reading.listingError = std::current_exception();
        return reading;
    }
    // The route's archives stay open while its scenarios are read, rather than opened for each.
    std::vector<std::unique_ptr<Archive::Hold>> openArchives;
    for (const std::shared_ptr<const Archive>& archive : archives->archives())
        openArchives.push_back(std::make_unique<Archive::Hold>(*archive));
    // Remembered refusals are judged from the open Scenarios folder, once the first one is met.
    std::unique_ptr<const StatusBelow> scenarios;
    for (qsizetype index = 0; index < szenarioliste.size(); ++index) {
        if (stopping)
            break;
        const Unterordner& ordner = szenarioliste.at(index);
        const QString& scenario = ordner.name;
        if (!ordner.passOverLine.isEmpty()) {
            ScenarioReading passedOver;
            passedOver.outcome = ScenarioReading::Outcome::PassedOver;
            passedOver.passOverLine = ordner.passOverLine;
            reading.scenarios.emplace_back(
                ScenarioJob { route, realScenariosFolder, scenario, QByteArray() }, passedOver);
            continue;
        }
        // A stored scenario is passed over before its file is looked at: both skips are silent, so
        // the order of the two tests changes nothing but the time an "Update" run takes.
        QByteArray id = toCp1252(route + scenario);
        if (m_storedAtStart.contains(id))
            continue;
        ScenarioJob job { route, realScenariosFolder, scenario, std::move(id), index < listed };
        ScenarioReading scenarioReading;
        if (m_remembered && job.listed && m_remembered->contains(job.id)) {
            if (!scenarios)
                scenarios = std::make_unique<const StatusBelow>(realScenariosFolder);
            if (takeRemembered(job, *archives, *scenarios, scenarioReading)) {
                reading.scenarios.emplace_back(std::move(job), std::move(scenarioReading));
                continue;
            }
        }
        // Moments of change from here on may still move within the file system's tick unseen.
        const qint64 trustedBefore = fileClockNow() - kFolderSettleNanoseconds;
        try {
            // Filled in place, so that the log lines of archives met before a failure are kept.
            readInto(job, archives.get(), scenarioReading);
            scenarioReading.refusal = refusalRead(job, archives.get(), scenarioReading, trustedBefore);
        } catch (...) {
            scenarioReading.outcome = ScenarioReading::Outcome::Failed;
            scenarioReading.error = std::current_exception();
        }
        reading.scenarios.emplace_back(std::move(job), std::move(scenarioReading));
    }
    return reading;
}

bool ScenarioReader::readProperties(const ScenarioJob& job, const RouteArchives* archives, ScenarioReading& reading)
{
    // The file as spelled is read at once; only when it is not there is its name searched without
    // regard to case, and only then are archives looked for, so that loose scenarios cost no
    // look-up more.
    const QString folder = job.listed ? job.realScenariosFolder + QLatin1Char('/') + job.scenario : QString();
    m_readFrom = ReadFrom::Nothing;
    if (job.listed) {
        if (m_file.readIfPresent(folder + QLatin1Char('/') + kScenarioProperties)) {
            m_readFrom = ReadFrom::LooseAsSpelt;
            return true;
        }
        // The folders above are real names already: only the file's own name may differ in case.
        const QString spelt = fileNamedLike(folder, kScenarioProperties);
        if (!spelt.isEmpty() && spelt != kScenarioProperties
            && m_file.readIfPresent(folder + QLatin1Char('/') + spelt)) {
            m_readFrom = ReadFrom::Elsewhere;
            return true;
        }
    }
    if (!archives)
        return false;
    // A scenario named only by the route's archives has no folder, so no archives of its own.
    const PropertiesPlace place = job.listed ? archives->packedScenarioProperties(job.scenario, folder)
                                             : archives->routePackedScenarioProperties(job.scenario);
    reading.logLines += place.problems;
    if (place.kind != PropertiesPlace::Kind::Packed)
        return false;
    try {
        m_file.readEntry(*place.archive, *place.entry);
    } catch (const ArchiveDamage& damage) {
        // A damaged add-on is passed over like one that is not there; the log names it.
        reading.logLines += damage.message();
        return false;
    }
    m_readFrom = ReadFrom::Elsewhere;
    return true;
}

void ScenarioReader::readInto(const ScenarioJob& job, const RouteArchives* archives, ScenarioReading& reading)
{
    if (!readProperties(job, archives, reading))
        return;
    if (const auto error = m_file.parse())
        throw XmlParseFailure(job.route, job.scenario, error->text());
    const QByteArray& bytes = m_file.bytes();
    if (istRailfanAufgabe(bytes))
        return;
    const qsizetype spielerFahrer = spielerFahrerPosition(bytes);
    if (spielerFahrer < 0)
        return;
    const QString klasse = m_file.text({ "ScenarioClass" });
    if (isSkippedClass(klasse))
        return;

    AufgabenSatz& satz = reading.satz;
    QString name = LeseLokalisiert(m_file, "DisplayName");
    name.replace(QLatin1Char('\''), QLatin1Char('-'));
    satz.beschreibung = LeseLokalisiert(m_file, "Description");
    satz.briefing = LeseLokalisiert(m_file, "Briefing");
    const QString startTime = m_file.text({ "StartTime" });
    satz.schwierigkeitsgrad = m_file.text({ "Rating" });
    const QString wetterPfad
        = m_file.text({ "WeatherBlueprint", "iBlueprintLibrary-cAbsoluteBlueprintID", "BlueprintID" });

    satz.lok = leseSpielerLok(bytes, spielerFahrer);
    const QString providerOrdner = ProviderOrdner(m_rwVerzeichnis, satz.lok);
    if (!providerFolderExists(providerOrdner)) {
        reading.outcome = ScenarioReading::Outcome::ProviderMissing;
        reading.providerOrdner = providerOrdner;
        return;
    }
    satz.scenarioName = BereinigeText(name);

    const auto startZeit = StartZeit(startTime);
    if (!startZeit) {
        throw FkError(QStringLiteral("Die Startzeit \"%1\" ist keine ganze Zahl von Sekunden.\r\nRoute: %2, "
                                     "Aufgabennummer: %3")
                          .arg(startTime, job.route, job.scenario));
    }
    satz.startZeit = *startZeit;

    satz.aufgabendauer = m_file.text({ "DurationMins" });
    satz.startDatum = m_file.text({ "StartDD" }) + QLatin1Char('.') + m_file.text({ "StartMM" }) + QLatin1Char('.')
        + m_file.text({ "StartYYYY" });
    satz.jahreszeit = ErmittleJahreszeit(m_file.text({ "Season" }));
    satz.wetter = ErmittleWetter(wetterPfad);
    satz.scenarioClass = ErmittleAufgabenart(klasse);
    reading.outcome = ScenarioReading::Outcome::Recorded;
}

bool ScenarioReader::providerFolderExists(const QString& folderText)
{
    // Scenarios share few providers; the tree does not change during a run.
    const auto known = m_providerFolders.constFind(folderText);
    if (known != m_providerFolders.constEnd())
        return known.value();
    const bool exists = m_resolver.folderExists(folderText);
    m_providerFolders.insert(folderText, exists);
    return exists;
}

bool ScenarioReader::takeRemembered(
    const ScenarioJob& job, const RouteArchives& archives, const StatusBelow& scenarios, ScenarioReading& reading)
{
    const SimulatorDatabase::Refusal& refusal = m_remembered->value(job.id);
    // One status call decides: the properties file's, or for a folder without one the folder's own
    // (a file put there, under any name, moves the folder's time on).
    FileStatus status;
    if (refusal.withoutFile) {
        // The route's archives may hold the file for a folder that has none; a route with archives
        // reads such folders again.
        if (!archives.archives().isEmpty())
            return false;
        status = scenarios.of(job.scenario);
        if (!status.exists || status.regular)
            return false;
    } else {
        // A loose file always wins over a packed one, so nothing else can change what is read.
        status = scenarios.of(QString(job.scenario + QLatin1Char('/') + kScenarioProperties));
        if (!status.exists || !status.regular)
            return false;
    }
    if (status.size != refusal.size || status.modified != refusal.modified)
        return false;
    if (refusal.providerMissing) {
        // The player may have installed the loco since: the folder is looked for as a reading would.
        SpielerLok lok;
        lok.provider = refusal.provider;
        const QString providerOrdner = ProviderOrdner(m_rwVerzeichnis, lok);
        if (providerFolderExists(providerOrdner))
            return false;
        reading.outcome = ScenarioReading::Outcome::ProviderMissing;
        reading.providerOrdner = providerOrdner;
    }
    reading.refusal = refusal;
    reading.remembered = true;
    return true;
}

std::optional<SimulatorDatabase::Refusal> ScenarioReader::refusalRead(
    const ScenarioJob& job, const RouteArchives* archives, const ScenarioReading& reading, qint64 trustedBefore) const
{
    using Outcome = ScenarioReading::Outcome;
    // A refusal that wrote log lines for archives would lose them if it were not read again.
    if (!job.listed || !reading.logLines.isEmpty()
        || (reading.outcome != Outcome::Skipped && reading.outcome != Outcome::ProviderMissing))
        return std::nullopt;
    SimulatorDatabase::Refusal refusal;
    refusal.routenNummer = job.route;
    const QString folder = job.realScenariosFolder + QLatin1Char('/') + job.scenario;
    const FileStatus& read = m_file.status();
    if (m_readFrom == ReadFrom::LooseAsSpelt) {
        // The status of the very file read, taken when it was opened: a change while it was read, or
        // within the clock's tick before, shows as a moment not yet trusted.
        if (read.modified >= trustedBefore)
            return std::nullopt;
        refusal.size = read.size;
        refusal.modified = read.modified;
        if (reading.outcome == Outcome::ProviderMissing) {
            refusal.providerMissing = true;
            refusal.provider = reading.satz.lok.provider;
        }
        return refusal;
    }
    if (m_readFrom != ReadFrom::Nothing || !archives || !archives->archives().isEmpty())
        return std::nullopt;
    // No properties file: the folder's time stands for what it holds, if it holds no file of that
    // name in any case and no archive of its own, which might be rewritten in place.
    const FolderEntries entries = folderEntries(folder);
    if (!entries.status.exists || entries.status.modified >= trustedBefore)
        return std::nullopt;
    for (const std::string& name : entries.names) {
        const QString entry = QString::fromStdString(name);
        if (entry.compare(kScenarioProperties, Qt::CaseInsensitive) == 0
            || entry.endsWith(QLatin1String(".ap"), Qt::CaseInsensitive))
            return std::nullopt;
    }
    refusal.withoutFile = true;
    refusal.size = entries.status.size;
    refusal.modified = entries.status.modified;
    return refusal;
}
