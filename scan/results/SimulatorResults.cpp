#include "scan/results/SimulatorResults.h"

#include "common/ErrorLog.h"
#include "common/Platform.h"
#include "common/Stamps.h"
#include "content/Archive.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>

namespace {

const QString kSaveName = QStringLiteral("CurrentSave.bin");

QString stampOf(const QFileInfo& file)
{
    return formatStamp(file.lastModified().toLocalTime());
}

// A moment of the file system as the program's stamp, in local time.
QString stampOf(qint64 modifiedMs)
{
    return formatStamp(QDateTime::fromMSecsSinceEpoch(modifiedMs).toLocalTime());
}

void addPackedSaves(PathResolver& resolver, const QString& route, const RouteArchives& archives,
    QHash<QString, ImTsSpeicherstand>& saves)
{
    for (const auto& archive : archives.archives()) {
        QString stamp; // the archive's moment, looked up once it holds a save
        for (const ArchiveEntry& entry : archive->entries()) {
            QString name = entry.name;
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.size() != 3 || parts[0].compare(QLatin1String("Scenarios"), Qt::CaseInsensitive) != 0
                || parts[2].compare(kSaveName, Qt::CaseInsensitive) != 0)
                continue;
            const QString key = SimulatorDatabase::key(route, parts[1]);
            if (saves.contains(key)) // a loose save wins, and so does the first archive
                continue;
            if (stamp.isEmpty())
                stamp = stampOf(QFileInfo(resolver.resolve(archive->pathText())));
            saves.insert(key, ImTsSpeicherstand { route, parts[1], stamp });
        }
    }
}

} // namespace

QHash<QString, ImTsSpeicherstand> leseSpeicherstaende(
    PathResolver& resolver, const QString& routesFolder, const QStringList& routes, const PackedRoutes& packedRoutes)
{
    QHash<QString, ImTsSpeicherstand> saves;
    for (const QString& route : routes) {
        const QString scenarios = resolver.resolve(routesFolder + route + QStringLiteral("\\Scenarios"));
        // The simulator writes the save under this one name, so it is looked for with one status
        // query per scenario folder; a listing of every scenario folder for other spellings of
        // case would cost more than all the rest of the results step. The folder's own time cannot
        // stand in for that query: it moves on when a save is made or removed, but not when the
        // simulator writes the save over the old one in place (saves differ in size from one to the
        // next, and nothing in the format says the file is replaced), and asking the folder's time
        // costs the same one call per folder. So each folder keeps exactly this one call.
        for (const FileInSubfolder& save :
            fileInSubfolders(std::filesystem::path(scenarios.toStdU16String()), "CurrentSave.bin")) {
            saves.insert(SimulatorDatabase::key(route, save.subfolder),
                ImTsSpeicherstand { route, save.subfolder, stampOf(save.modifiedMs) });
        }
        if (const auto packed = packedRoutes.constFind(route); packed != packedRoutes.cend())
            addPackedSaves(resolver, route, *packed.value(), saves);
    }
    return saves;
}

QHash<QString, SimulatorDatabase::Eintrag> fuehreImTsZusammen(const QHash<QString, SimulatorDatabase::Eintrag>& before,
    const QList<ImTsErgebnis>* ergebnisse, const QStringList& visitedRoutes,
    const QHash<QString, ImTsSpeicherstand>& speicherstaende)
{
    using SimulatorDatabase::Eintrag;
    QHash<QString, Eintrag> after = before;
    after.reserve(before.size() + (ergebnisse ? ergebnisse->size() : 0) + speicherstaende.size());
    const auto entryFor = [&after](const QString& route, const QString& scenario) -> Eintrag& {
        Eintrag& e = after[SimulatorDatabase::key(route, scenario)];
        if (e.RoutenNummer.isEmpty()) {
            e.RoutenNummer = route;
            e.ScenarioNummer = scenario;
        }
        return e;
    };
    if (ergebnisse) {
        for (const ImTsErgebnis& r : *ergebnisse) {
            Eintrag& e = entryFor(r.routenId, r.scenarioId);
            e.Abschluss = r.abschluss;
            e.Punkte = r.punkte;
            e.Medaillen = r.medaillen;
        }
    }
    // Compared as keys compare, and answered once per spelling of a route rather than per scenario.
    QSet<QString> visited;
    for (const QString& route : visitedRoutes)
        visited.insert(SimulatorDatabase::key(route, QString()));
    QHash<QString, bool> routeVisited;
    for (auto it = after.begin(); it != after.end(); ++it) {
        auto known = routeVisited.constFind(it->RoutenNummer);
        if (known == routeVisited.cend())
            known = routeVisited.insert(
                it->RoutenNummer, visited.contains(SimulatorDatabase::key(it->RoutenNummer, QString())));
        if (known.value())
            it->ZuletztGespeichert.clear();
    }
    for (const ImTsSpeicherstand& save : speicherstaende)
        entryFor(save.routenNummer, save.scenarioNummer).ZuletztGespeichert = save.stamp;
    return after;
}

QString cacheSignatur(const QString& realPath)
{
    const QFileInfo info(realPath);
    if (!info.isFile())
        return {};
    return QString::number(info.size()) + QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

ImTsDateien leseImTsDateien(const QString& rwVerzeichnis, const QStringList& routes, const PackedRoutes& packedRoutes,
    const QString& bekannteSignatur)
{
    PathResolver resolver(true);
    ImTsDateien dateien;
    const QString cacheFile = resolver.resolve(rwVerzeichnis + QStringLiteral("\\Content\\SDBCache.bin"));
    dateien.signatur = cacheSignatur(cacheFile);
    dateien.cacheUnveraendert = !dateien.signatur.isEmpty() && dateien.signatur == bekannteSignatur;
    if (!dateien.cacheUnveraendert)
        dateien.cache = leseSdbCache(cacheFile);
    // The routes folder is resolved once: each route's Scenarios folder is then found below its real
    // path with one look, where the text as the scan spells it would be searched again per route.
    const QString realRoutes = resolver.resolve(rwVerzeichnis + QStringLiteral("\\content\\Routes"));
    dateien.speicherstaende = leseSpeicherstaende(resolver, realRoutes + QLatin1Char('/'), routes, packedRoutes);
    return dateien;
}

void speichereImTs(
    Database& con, const QString& programFolder, const ImTsDateien& dateien, const QStringList& visitedRoutes)
{
    const SdbCacheLesung& cache = dateien.cache;
    if (!dateien.cacheUnveraendert && cache.zustand == SdbCacheLesung::Zustand::Beschaedigt) {
        SchreibeFehlerLog(programFolder,
            QStringLiteral("SDBCache.bin des TS ist beschädigt, die Ergebnisse wurden nicht gelesen: ") + cache.fehler);
    }
    const bool read = !dateien.cacheUnveraendert && cache.zustand == SdbCacheLesung::Zustand::Gelesen;
    // The usual case: the cache is as last read and the saves of the visited routes are as stored.
    if (!read) {
        QSet<QString> visited;
        for (const QString& route : visitedRoutes)
            visited.insert(SimulatorDatabase::key(route, QString()));
        QHash<QString, QString> stored;
        const auto saves = SimulatorDatabase::ladeSpeicherstaende(con);
        for (auto it = saves.cbegin(); it != saves.cend(); ++it) {
            if (visited.contains(it.key().section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n')))
                stored.insert(it.key(), it.value());
        }
        bool same = stored.size() == dateien.speicherstaende.size();
        for (auto it = dateien.speicherstaende.cbegin(); same && it != dateien.speicherstaende.cend(); ++it)
            same = stored.value(it.key()) == it->stamp;
        if (same)
            return;
    }
    const auto before = SimulatorDatabase::ladeAlle(con);
    SimulatorDatabase::speichere(con, before,
        fuehreImTsZusammen(before, read ? &cache.ergebnisse : nullptr, visitedRoutes, dateien.speicherstaende));
    if (read)
        SimulatorDatabase::setzeQuelle(con, dateien.signatur);
}

void aktualisiereImTs(Database& con, const QString& programFolder, const QString& rwVerzeichnis,
    const QStringList& routes, const PackedRoutes& packedRoutes)
{
    const QString bekannt = SimulatorDatabase::quelle(con);
    speichereImTs(con, programFolder, leseImTsDateien(rwVerzeichnis, routes, packedRoutes, bekannt), routes);
}
