/*
 * Finds the simulator's results and save stamps for each scenario and merges them into the stored
 * entries. leseSpeicherstaende finds each scenario's CurrentSave.bin, either loose in its folder
 * or packed in the route's archives, and stamps it with the modification time of that file or
 * archive. fuehreImTsZusammen lays the cache results and these stamps over a copy of the stored
 * entries. aktualisiereImTs reads the SDBCache.bin, the saves and the stored entries in that
 * order, then passes the old and the merged maps to SimulatorDatabase::speichere.
 */
#include "scan/SimulatorResults.h"

#include "common/ErrorLog.h"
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

// Compared without regard to case everywhere except the first, exact lookup in looseSave.
const QString kSaveName = QStringLiteral("CurrentSave.bin");

// The local-time modification moment, as formatStamp writes it; for a packed save it is the
// archive file's moment, not the entry's.
QString stampOf(const QFileInfo& file)
{
    return formatStamp(file.lastModified().toLocalTime());
}

// The last path component as a QString: the native wide string on Windows, and elsewhere the bytes
// decoded with Qt's file-name decoding.
QString nameOf(const std::filesystem::path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.filename().native());
#else
    return QFile::decodeName(path.filename().native().c_str());
#endif
}

// The save in a scenario folder: the simulator writes the name as given, so that spelling is looked
// for first; another spelling of case is found by a listing.
std::optional<QFileInfo> looseSave(const QString& scenarioFolder)
{
    const QFileInfo exact(scenarioFolder + QLatin1Char('/') + kSaveName);
    if (exact.isFile())
        return exact;
    std::error_code error;
    // The error_code overloads do not throw: a missing or unreadable folder, or a failed step,
    // ends the loop, and the function returns nullopt.
    std::filesystem::directory_iterator entry(std::filesystem::path(scenarioFolder.toStdU16String()), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        const QString name = nameOf(entry->path());
        // For example, "currentsave.BIN" matches; the isFile test passes over a folder of that
        // name.
        if (name.compare(kSaveName, Qt::CaseInsensitive) == 0) {
            const QFileInfo found(scenarioFolder + QLatin1Char('/') + name);
            if (found.isFile())
                return found;
        }
    }
    return std::nullopt;
}

// Adds saves that an archive holds as Scenarios/<scenario>/CurrentSave.bin, keyed like the loose
// ones.
void addPackedSaves(PathResolver& resolver, const QString& route, const RouteArchives& archives,
    QHash<QString, ImTsSpeicherstand>& saves)
{
    for (const auto& archive : archives.archives()) {
        QString stamp; // the archive's moment, looked up once it holds a save
        for (const ArchiveEntry& entry : archive->entries()) {
            QString name = entry.name;
            name.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // Because empty parts are dropped, "Scenarios\S1\CurrentSave.bin" and
            // "/Scenarios//S1/CurrentSave.bin" both give three parts, while
            // "Scenarios/S1/x/CurrentSave.bin" gives four and is skipped.
            const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.size() != 3 || parts[0].compare(QLatin1String("Scenarios"), Qt::CaseInsensitive) != 0
                || parts[2].compare(kSaveName, Qt::CaseInsensitive) != 0)
                continue;
            const QString key = SimulatorDatabase::key(route, parts[1]);
            // Loose saves are inserted before this runs for the route, and archives are walked in
            // the order archives() gives.
            if (saves.contains(key)) // a loose save wins, and so does the first archive
                continue;
            // The archive is looked up once, and only when it holds a save.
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
        std::error_code error;
        std::filesystem::directory_iterator entry(std::filesystem::path(scenarios.toStdU16String()), error);
        for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
            std::error_code typeError;
            // Only folders are scenarios; a failed type test counts as not a folder.
            if (!entry->is_directory(typeError))
                continue;
            const QString scenario = nameOf(entry->path());
            if (const auto save = looseSave(scenarios + QLatin1Char('/') + scenario))
                saves.insert(
                    SimulatorDatabase::key(route, scenario), ImTsSpeicherstand { route, scenario, stampOf(*save) });
        }
        // Only routes listed in packedRoutes have their archives searched.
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
    // operator[] adds a default entry for an unknown key; such an entry gets its route and
    // scenario here, and an existing entry keeps its own.
    const auto entryFor = [&after](const QString& route, const QString& scenario) -> Eintrag& {
        Eintrag& e = after[SimulatorDatabase::key(route, scenario)];
        if (e.RoutenNummer.isEmpty()) {
            e.RoutenNummer = route;
            e.ScenarioNummer = scenario;
        }
        return e;
    };
    // With null ergebnisse, for example a cache that was not read, the results from before stay as
    // they were.
    if (ergebnisse) {
        for (const ImTsErgebnis& r : *ergebnisse) {
            Eintrag& e = entryFor(r.routenId, r.scenarioId);
            e.Abschluss = r.abschluss;
            e.Punkte = r.punkte;
            e.Medaillen = r.medaillen;
        }
    }
    // Route keys are built with an empty scenario, so that routes are compared through the same
    // key function as entries.
    QSet<QString> visited;
    for (const QString& route : visitedRoutes)
        visited.insert(SimulatorDatabase::key(route, QString()));
    // Clears the last-save stamp of every entry of a visited route, so a save removed since the
    // last run leaves no stamp; entries of routes not visited keep theirs. The loop below then
    // sets the stamps that were found.
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (visited.contains(SimulatorDatabase::key(it->RoutenNummer, QString())))
            it->ZuletztGespeichert.clear();
    }
    for (const ImTsSpeicherstand& save : speicherstaende)
        entryFor(save.routenNummer, save.scenarioNummer).ZuletztGespeichert = save.stamp;
    return after;
}

void aktualisiereImTs(Database& con, PathResolver& resolver, const QString& programFolder, const QString& rwVerzeichnis,
    const QStringList& routes, const PackedRoutes& packedRoutes)
{
    const QString cacheFile = resolver.resolve(rwVerzeichnis + QStringLiteral("\\Content\\SDBCache.bin"));
    const SdbCacheLesung cache = leseSdbCache(cacheFile);
    // A damaged cache is only logged: the saves are still merged, and the stored results are kept,
    // because the results then come in as null.
    if (cache.zustand == SdbCacheLesung::Zustand::Beschaedigt) {
        SchreibeFehlerLog(programFolder,
            QStringLiteral("SDBCache.bin des TS ist beschädigt, die Ergebnisse wurden nicht gelesen: ") + cache.fehler);
    }
    const QHash<QString, ImTsSpeicherstand> saves
        = leseSpeicherstaende(resolver, rwVerzeichnis + QStringLiteral("\\content\\Routes\\"), routes, packedRoutes);
    const auto before = SimulatorDatabase::ladeAlle(con);
    // Results are merged only when the state is Gelesen; any other state passes null.
    const bool read = cache.zustand == SdbCacheLesung::Zustand::Gelesen;
    SimulatorDatabase::speichere(
        con, before, fuehreImTsZusammen(before, read ? &cache.ergebnisse : nullptr, routes, saves));
}
