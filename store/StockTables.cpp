#include "store/StockTables.h"

#include "common/Cp1252.h"
#include "store/Database.h"

namespace {

// The database layer carries texts as Windows-1252 bytes, which maps every byte to one character
// and back: UTF-8 bytes passed through it arrive unchanged, so no name is ever lost.
QString stored(const QString& text)
{
    return fromCp1252(text.toUtf8());
}

QString unstored(const QString& value)
{
    return QString::fromUtf8(toCp1252(value));
}

QString storedList(const QStringList& list)
{
    return stored(list.join(QLatin1Char('\n')));
}

QStringList unstoredList(const QString& value)
{
    const QString text = unstored(value);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString storedNeeds(const QList<StockNeed>& needs)
{
    QStringList lines;
    lines.reserve(needs.size());
    for (const StockNeed& need : needs) {
        lines.append(need.provider + QLatin1Char('\t') + need.product + QLatin1Char('\t') + need.path
            + QLatin1Char('\t') + (need.player ? QLatin1Char('1') : QLatin1Char('0')));
    }
    return storedList(lines);
}

QList<StockNeed> unstoredNeeds(const QString& value)
{
    QList<StockNeed> needs;
    for (const QString& line : unstoredList(value)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 4)
            needs.append({ fields[0], fields[1], fields[2], fields[3] == QLatin1String("1") });
    }
    return needs;
}

StockStatus statusFrom(const QString& text)
{
    if (text == stockStatusText(StockStatus::Complete))
        return StockStatus::Complete;
    if (text == stockStatusText(StockStatus::Missing))
        return StockStatus::Missing;
    return StockStatus::Unknown;
}

QString number(qint64 value)
{
    return QString::number(value);
}

bool sameFolder(const AssetsMemory::Folder& a, const AssetsMemory::Folder& b)
{
    return a.modified == b.modified && a.folders == b.folders && a.archives == b.archives
        && a.blueprints == b.blueprints;
}

bool sameArchive(const AssetsMemory::PackedFile& a, const AssetsMemory::PackedFile& b)
{
    return a.size == b.size && a.modified == b.modified && a.problem == b.problem && a.blueprints == b.blueprints;
}

ScenarioStockRecord recordFrom(const SqlQuery& query, bool withNeeds)
{
    ScenarioStockRecord record;
    record.id = query.value(QStringLiteral("id"));
    record.routenNummer = query.value(QStringLiteral("RoutenNummer"));
    record.scenarioNummer = query.value(QStringLiteral("ScenarioNummer"));
    record.source = unstored(query.value(QStringLiteral("Source")));
    record.status = statusFrom(query.value(QStringLiteral("Status")));
    record.missing = unstoredNeeds(query.value(QStringLiteral("Missing")));
    if (withNeeds)
        record.needs = unstoredNeeds(query.value(QStringLiteral("Needs")));
    return record;
}

} // namespace

QString stockStatusText(StockStatus status)
{
    switch (status) {
    case StockStatus::Complete:
        return QStringLiteral("vollständig");
    case StockStatus::Missing:
        return QStringLiteral("fehlt");
    case StockStatus::Unknown:
        break;
    }
    return QStringLiteral("unbekannt");
}

bool ScenarioStockRecord::playerMissing() const
{
    for (const StockNeed& need : missing) {
        if (need.player)
            return true;
    }
    return false;
}

void createStockTables(Database& db)
{
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[StockFolders] ([Folder] TEXT PRIMARY KEY, "
                              "[Modified] INTEGER, [Folders] TEXT, [Archives] TEXT, [Blueprints] TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[StockArchives] ([Archive] TEXT PRIMARY KEY, "
                              "[Size] INTEGER, [Modified] INTEGER, [Problem] TEXT, [Blueprints] TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[StockBlueprints] ([BlueprintKey] TEXT PRIMARY KEY, "
                              "[Installed] INTEGER)"));
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[StockScenarios] ([id] TEXT PRIMARY KEY, "
                              "[RoutenNummer] TEXT, [ScenarioNummer] TEXT, [Source] TEXT, [Status] TEXT, "
                              "[MissingCount] INTEGER, [PlayerMissing] INTEGER, [Needs] TEXT, [Missing] TEXT)"));
}

AssetsMemory loadAssetsMemory(Database& db)
{
    AssetsMemory memory;
    SqlQuery folders
        = db.query(QStringLiteral("SELECT Folder, Modified, Folders, Archives, Blueprints FROM sim.StockFolders"));
    while (folders.next()) {
        AssetsMemory::Folder folder;
        folder.modified = folders.value(1).toLongLong();
        folder.folders = unstoredList(folders.value(2));
        folder.archives = unstoredList(folders.value(3));
        folder.blueprints = unstoredList(folders.value(4));
        memory.folders.insert(unstored(folders.value(0)), std::move(folder));
    }
    SqlQuery archives
        = db.query(QStringLiteral("SELECT Archive, Size, Modified, Problem, Blueprints FROM sim.StockArchives"));
    while (archives.next()) {
        AssetsMemory::PackedFile packed;
        packed.size = archives.value(1).toLongLong();
        packed.modified = archives.value(2).toLongLong();
        packed.problem = unstored(archives.value(3));
        packed.blueprints = unstoredList(archives.value(4));
        memory.archives.insert(unstored(archives.value(0)), std::move(packed));
    }
    return memory;
}

void saveAssetsMemory(Database& db, const AssetsMemory& previous, const AssetsMemory& current)
{
    for (auto it = previous.folders.constBegin(); it != previous.folders.constEnd(); ++it) {
        if (!current.folders.contains(it.key()))
            db.execute(QStringLiteral("DELETE FROM sim.StockFolders WHERE Folder = :Folder"),
                { { QStringLiteral("Folder"), stored(it.key()) } });
    }
    for (auto it = current.folders.constBegin(); it != current.folders.constEnd(); ++it) {
        const auto known = previous.folders.constFind(it.key());
        if (known != previous.folders.constEnd() && sameFolder(*known, *it))
            continue;
        db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockFolders (Folder, Modified, Folders, Archives, "
                                  "Blueprints) VALUES (:Folder, :Modified, :Folders, :Archives, :Blueprints)"),
            {
                { QStringLiteral("Folder"), stored(it.key()) },
                { QStringLiteral("Modified"), number(it->modified) },
                { QStringLiteral("Folders"), storedList(it->folders) },
                { QStringLiteral("Archives"), storedList(it->archives) },
                { QStringLiteral("Blueprints"), storedList(it->blueprints) },
            });
    }
    for (auto it = previous.archives.constBegin(); it != previous.archives.constEnd(); ++it) {
        if (!current.archives.contains(it.key()))
            db.execute(QStringLiteral("DELETE FROM sim.StockArchives WHERE Archive = :Archive"),
                { { QStringLiteral("Archive"), stored(it.key()) } });
    }
    for (auto it = current.archives.constBegin(); it != current.archives.constEnd(); ++it) {
        const auto known = previous.archives.constFind(it.key());
        if (known != previous.archives.constEnd() && sameArchive(*known, *it))
            continue;
        db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockArchives (Archive, Size, Modified, Problem, "
                                  "Blueprints) VALUES (:Archive, :Size, :Modified, :Problem, :Blueprints)"),
            {
                { QStringLiteral("Archive"), stored(it.key()) },
                { QStringLiteral("Size"), number(it->size) },
                { QStringLiteral("Modified"), number(it->modified) },
                { QStringLiteral("Problem"), stored(it->problem) },
                { QStringLiteral("Blueprints"), storedList(it->blueprints) },
            });
    }
}

QHash<QString, ScenarioStockRecord> loadScenarioStock(Database& db, bool withNeeds)
{
    QHash<QString, ScenarioStockRecord> records;
    SqlQuery query = db.query(withNeeds
            ? QStringLiteral(
                "SELECT id, RoutenNummer, ScenarioNummer, Source, Status, Missing, Needs FROM sim.StockScenarios")
            : QStringLiteral(
                "SELECT id, RoutenNummer, ScenarioNummer, Source, Status, Missing FROM sim.StockScenarios"));
    while (query.next()) {
        ScenarioStockRecord record = recordFrom(query, withNeeds);
        records.insert(record.id, std::move(record));
    }
    return records;
}

std::optional<ScenarioStockRecord> loadScenarioStock(Database& db, const QString& id)
{
    SqlQuery query = db.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer, Source, Status, Missing, Needs "
                                             "FROM sim.StockScenarios WHERE id = :id"),
        { { QStringLiteral("id"), id } });
    if (!query.next())
        return std::nullopt;
    return recordFrom(query, true);
}

void saveScenarioStock(Database& db, const ScenarioStockRecord& record)
{
    db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockScenarios (id, RoutenNummer, ScenarioNummer, Source, "
                              "Status, MissingCount, PlayerMissing, Needs, Missing) VALUES (:id, :RoutenNummer, "
                              ":ScenarioNummer, :Source, :Status, :MissingCount, :PlayerMissing, :Needs, :Missing)"),
        {
            { QStringLiteral("id"), record.id },
            { QStringLiteral("RoutenNummer"), record.routenNummer },
            { QStringLiteral("ScenarioNummer"), record.scenarioNummer },
            { QStringLiteral("Source"), stored(record.source) },
            { QStringLiteral("Status"), stockStatusText(record.status) },
            { QStringLiteral("MissingCount"), number(record.missing.size()) },
            { QStringLiteral("PlayerMissing"), record.playerMissing() ? QStringLiteral("1") : QStringLiteral("0") },
            { QStringLiteral("Needs"), storedNeeds(record.needs) },
            { QStringLiteral("Missing"), storedNeeds(record.missing) },
        });
}

void deleteScenarioStock(Database& db, const QString& id)
{
    db.execute(QStringLiteral("DELETE FROM sim.StockScenarios WHERE id = :id"), { { QStringLiteral("id"), id } });
}

QHash<QString, bool> loadBlueprintStates(Database& db)
{
    QHash<QString, bool> states;
    SqlQuery query = db.query(QStringLiteral("SELECT BlueprintKey, Installed FROM sim.StockBlueprints"));
    while (query.next())
        states.insert(unstored(query.value(0)), query.value(1) == QLatin1String("1"));
    return states;
}

void saveBlueprintState(Database& db, const QString& key, bool installed)
{
    db.execute(QStringLiteral(
                   "INSERT OR REPLACE INTO sim.StockBlueprints (BlueprintKey, Installed) VALUES (:Key, :Installed)"),
        { { QStringLiteral("Key"), stored(key) },
            { QStringLiteral("Installed"), installed ? QStringLiteral("1") : QStringLiteral("0") } });
}

void deleteBlueprintState(Database& db, const QString& key)
{
    db.execute(QStringLiteral("DELETE FROM sim.StockBlueprints WHERE BlueprintKey = :Key"),
        { { QStringLiteral("Key"), stored(key) } });
}

bool stockResultsAvailable(Database& db)
{
    if (db.count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'sim'")) == 0)
        return false;
    return db.count(QStringLiteral(
               "SELECT COUNT(*) FROM sim.sqlite_master WHERE type = 'table' AND name = 'StockScenarios'"))
        > 0;
}

int countScenariosMissingStock(Database& db)
{
    if (!stockResultsAvailable(db))
        return 0;
    return db.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE NieWieder = '0' AND id IN "
                                   "(SELECT id FROM sim.StockScenarios WHERE Status = :Status)"),
        { { QStringLiteral("Status"), stockStatusText(StockStatus::Missing) } });
}

bool playerStockMissing(Database& db, const QString& routenNummer, const QString& scenarioNummer)
{
    if (!stockResultsAvailable(db))
        return false;
    return db.count(QStringLiteral("SELECT COUNT(*) FROM sim.StockScenarios WHERE RoutenNummer = :RoutenNummer "
                                   "AND ScenarioNummer = :ScenarioNummer AND PlayerMissing = 1"),
               { { QStringLiteral("RoutenNummer"), routenNummer },
                   { QStringLiteral("ScenarioNummer"), scenarioNummer } })
        > 0;
}
