/*
 * Keeps the results of the stock check in the attached "sim" schema: the folders and archives
 * scanned, with their stamps and blueprint keys; a table of spellings (provider, product, path)
 * that gives each one a numeric id; and one row per scenario with its status, its missing needs
 * and its needs as lists of those ids. createStockTables must run first, since it makes the tables
 * and drops and rebuilds all of them when the stored layout is not kLayout. Every free text goes
 * through storedText and unstoredText on the way in and out, so that names outside ASCII survive
 * the Windows-1252 database layer. StockSpellings caches the spelling table in memory and adds a
 * row the first time a spelling is seen; saveScenarioStock turns a record's needs into those ids
 * before writing.
 */
#include "store/StockTables.h"

#include "common/Cp1252.h"
#include "store/Database.h"

#include <algorithm>
#include <cstring>

namespace {

// The database layer carries texts as Windows-1252 bytes, which maps every byte to one character
// and back: UTF-8 bytes passed through it arrive unchanged, so no name is ever lost.
bool isAscii(const QString& text)
{
    // Empty text counts as ASCII; a single character at or above 0x80 is enough to make the caller
    // convert the text.
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Same test as isAscii, but on raw bytes taken straight from a query, so a row can be checked
// before any QString is built.
bool isAsciiBytes(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Items are joined with newlines, and an empty list stores empty text, which unstoredList reads
// back as an empty list rather than as one empty item.
QString storedList(const QStringList& list)
{
    return storedText(list.join(QLatin1Char('\n')));
}

QStringList unstoredList(const QString& value)
{
    const QString text = unstoredText(value);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Each need becomes one line of four tab-separated fields with the player flag last, e.g. provider
// "P", product "Q", path "R", player true gives "P\tQ\tR\t1".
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

// A line that does not split into exactly four fields is skipped rather than read in part; any
// player text other than "1" reads as false.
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

// Only the two exact status texts are recognised; "unbekannt", empty text or anything else reads
// as Unknown.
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

// Blueprint hashes as text: their eight bytes each, in base 64.
QString storedKeys(const std::vector<BlueprintHash>& keys)
{
    // fromRawData does not copy, so the view is only used while toBase64 runs; the hashes are
    // stored as their raw in-memory bytes. Two hashes give 16 bytes, which become 24 base-64
    // characters.
    const QByteArray raw = QByteArray::fromRawData(
        reinterpret_cast<const char*>(keys.data()), qsizetype(keys.size() * sizeof(BlueprintHash)));
    return QString::fromLatin1(raw.toBase64());
}

std::vector<BlueprintHash> unstoredKeys(const QString& value)
{
    // A trailing part too short to hold a whole hash is dropped by the division; text that decodes
    // to nothing gives an empty vector.
    const QByteArray raw = QByteArray::fromBase64(value.toLatin1());
    std::vector<BlueprintHash> keys(std::size_t(raw.size()) / sizeof(BlueprintHash));
    std::memcpy(keys.data(), raw.constData(), keys.size() * sizeof(BlueprintHash));
    return keys;
}

// Needs as spelling numbers: "12,7*,3", a star marking the player's.
QString storedUses(const std::vector<SpellingUse>& needs)
{
    // About six characters per use is reserved as an estimate of the text's length; it only saves
    // reallocation.
    QString text;
    text.reserve(qsizetype(needs.size()) * 6);
    for (const SpellingUse& use : needs) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QString::number(use.spelling);
        if (use.player)
            text += QLatin1Char('*');
    }
    return text;
}

// Digits build the number, a star anywhere in an item marks it as the player's, and a comma closes
// the item; an item without digits is dropped and any other character is ignored. For example
// "12,7*,3" gives 12, 7 (player) and 3, while ",*," gives nothing.
std::vector<SpellingUse> unstoredUses(const QString& value)
{
    std::vector<SpellingUse> needs;
    SpellingUse use;
    bool digits = false;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9') {
            use.spelling = use.spelling * 10 + (u - '0');
            digits = true;
        } else if (u == '*') {
            use.player = true;
        } else if (u == ',') {
            if (digits)
                needs.push_back(use);
            use = {};
            digits = false;
        }
    }
    // The last item has no comma after it, so it is closed here.
    if (digits)
        needs.push_back(use);
    return needs;
}

// The hash is written as a signed 64-bit number so that it fits an SQLite INTEGER; the constructor
// reads it back with toLongLong.
QString hashText(BlueprintHash hash)
{
    return QString::number(qint64(hash));
}

// The layout of the tables below; older files are made anew.
const QString kLayout = QStringLiteral("2");

// Costs one query per use; an id with no row gives empty provider, product and path but keeps the
// player flag.
StockNeed needOfSpelling(Database& db, const SpellingUse& use)
{
    SqlQuery query = db.query(QStringLiteral("SELECT Provider, Product, Path FROM sim.StockSpellings WHERE Id = :Id"),
        { { QStringLiteral("Id"), QString::number(use.spelling) } });
    if (!query.next())
        return { {}, {}, {}, use.player };
    return { unstoredText(query.value(0)), unstoredText(query.value(1)), unstoredText(query.value(2)), use.player };
}

// The column order must match both SELECTs that feed it: id, RoutenNummer, ScenarioNummer, Source,
// Status, Missing, Needs. The first three are taken unconverted. With withNeeds false the needs
// stay empty and no spelling is looked up.
ScenarioStockRecord recordFrom(Database& db, const SqlQuery& query, bool withNeeds)
{
    ScenarioStockRecord record;
    record.id = query.value(0);
    record.routenNummer = query.value(1);
    record.scenarioNummer = query.value(2);
    record.source = unstoredText(query.value(3));
    record.status = statusFrom(query.value(4));
    record.missing = unstoredNeeds(query.value(5));
    if (withNeeds) {
        for (const SpellingUse& use : unstoredUses(query.value(6)))
            record.needs.append(needOfSpelling(db, use));
    }
    return record;
}

// INSERT OR REPLACE keyed on id replaces the whole row. MissingCount and PlayerMissing are derived
// from record.missing so that SQL can filter on them without parsing the Missing text.
void writeScenarioStock(Database& db, const ScenarioStockRecord& record, const QString& needs)
{
    db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockScenarios (id, RoutenNummer, ScenarioNummer, Source, "
                              "Status, MissingCount, PlayerMissing, Needs, Missing) VALUES (:id, :RoutenNummer, "
                              ":ScenarioNummer, :Source, :Status, :MissingCount, :PlayerMissing, :Needs, :Missing)"),
        {
            { QStringLiteral("id"), record.id },
            { QStringLiteral("RoutenNummer"), record.routenNummer },
            { QStringLiteral("ScenarioNummer"), record.scenarioNummer },
            { QStringLiteral("Source"), storedText(record.source) },
            { QStringLiteral("Status"), stockStatusText(record.status) },
            { QStringLiteral("MissingCount"), number(record.missing.size()) },
            { QStringLiteral("PlayerMissing"), record.playerMissing() ? QStringLiteral("1") : QStringLiteral("0") },
            { QStringLiteral("Needs"), needs },
            { QStringLiteral("Missing"), storedNeeds(record.missing) },
        });
}

} // namespace

QString storedText(const QString& text)
{
    return isAscii(text) ? text : fromCp1252(text.toUtf8());
}

QString unstoredText(const QString& value)
{
    // Plain ASCII reads the same either way; only other text is converted.
    return isAscii(value) ? value : QString::fromUtf8(toCp1252(value));
}

// These texts are what the Status column holds and what statusFrom and countScenariosMissingStock
// compare against; changing them makes existing rows read as Unknown.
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

// The table's existence is checked first and && stops there, so MAX(Layout) is only read from a
// table that exists.
bool stockTablesCurrent(Database& db)
{
    return db.count(QStringLiteral("SELECT COUNT(*) FROM sim.sqlite_master WHERE type = 'table' AND "
                                   "name = 'StockVersion'"))
        > 0
        && db.scalar(QStringLiteral("SELECT MAX(Layout) FROM sim.StockVersion")) == kLayout;
}

void createStockTables(Database& db)
{
    const bool current = stockTablesCurrent(db);
    // The check goes through every table: they stay in memory beside the main file's pages.
    db.execute(QStringLiteral("PRAGMA sim.cache_size = -65536"));
    if (current)
        return;
    // StockBlueprints is dropped although this layout does not create it, so a file laid out
    // differently does not keep it.
    for (const char* table :
        { "StockFolders", "StockArchives", "StockBlueprints", "StockSpellings", "StockScenarios", "StockVersion" })
        db.execute(QStringLiteral("DROP TABLE IF EXISTS sim.[%1]").arg(QLatin1String(table)));
    db.execute(QStringLiteral("CREATE TABLE sim.[StockFolders] ([Folder] TEXT PRIMARY KEY, [Modified] INTEGER, "
                              "[Folders] TEXT, [Archives] TEXT, [Keys] TEXT)"));
    db.execute(QStringLiteral("CREATE TABLE sim.[StockArchives] ([Archive] TEXT PRIMARY KEY, [Size] INTEGER, "
                              "[Modified] INTEGER, [Problem] TEXT, [Keys] TEXT)"));
    // The UNIQUE constraint on provider, product and path is what lets idOf's INSERT OR IGNORE
    // fall back on the existing row; Id is assigned by SQLite.
    db.execute(QStringLiteral("CREATE TABLE sim.[StockSpellings] ([Id] INTEGER PRIMARY KEY, [Provider] TEXT, "
                              "[Product] TEXT, [Path] TEXT, [KeyHash] INTEGER, [Installed] INTEGER, "
                              "UNIQUE ([Provider], [Product], [Path]))"));
    db.execute(QStringLiteral("CREATE TABLE sim.[StockScenarios] ([id] TEXT PRIMARY KEY, "
                              "[RoutenNummer] TEXT, [ScenarioNummer] TEXT, [Source] TEXT, [Status] TEXT, "
                              "[MissingCount] INTEGER, [PlayerMissing] INTEGER, [Needs] TEXT, [Missing] TEXT)"));
    // The layout row is written after every table is made; stockTablesCurrent compares MAX(Layout)
    // with kLayout.
    db.execute(QStringLiteral("CREATE TABLE sim.[StockVersion] ([Layout] TEXT)"));
    db.execute(QStringLiteral("INSERT INTO sim.StockVersion (Layout) VALUES (:Layout)"),
        { { QStringLiteral("Layout"), kLayout } });
}

// The Keys columns are left out here; loadAssetsKeys reads them separately, so comparing stamps
// does not decode any keys.
AssetsMemory loadAssetsMemory(Database& db)
{
    AssetsMemory memory;
    SqlQuery folders = db.query(QStringLiteral("SELECT Folder, Modified, Folders, Archives FROM sim.StockFolders"));
    while (folders.next()) {
        AssetsMemory::Folder folder;
        folder.modified = folders.value(1).toLongLong();
        folder.folders = unstoredList(folders.value(2));
        folder.archives = unstoredList(folders.value(3));
        memory.folders.insert(unstoredText(folders.value(0)), std::move(folder));
    }
    SqlQuery archives = db.query(QStringLiteral("SELECT Archive, Size, Modified, Problem FROM sim.StockArchives"));
    while (archives.next()) {
        AssetsMemory::PackedFile packed;
        packed.size = archives.value(1).toLongLong();
        packed.modified = archives.value(2).toLongLong();
        packed.problem = unstoredText(archives.value(3));
        memory.archives.insert(unstoredText(archives.value(0)), std::move(packed));
    }
    return memory;
}

AssetsKeys loadAssetsKeys(Database& db)
{
    AssetsKeys keys;
    SqlQuery folders = db.query(QStringLiteral("SELECT Folder, Keys FROM sim.StockFolders"));
    while (folders.next())
        keys.folders.insert(unstoredText(folders.value(0)), unstoredKeys(folders.value(1)));
    SqlQuery archives = db.query(QStringLiteral("SELECT Archive, Keys FROM sim.StockArchives"));
    while (archives.next())
        keys.archives.insert(unstoredText(archives.value(0)), unstoredKeys(archives.value(1)));
    return keys;
}

// Rows of previous missing from current are deleted; entries of current marked remembered are
// skipped, since they are taken to be on file already, and every other entry is written whole with
// INSERT OR REPLACE.
void saveAssetsMemory(Database& db, const AssetsMemory& previous, const AssetsMemory& current)
{
    for (auto it = previous.folders.constBegin(); it != previous.folders.constEnd(); ++it) {
        if (!current.folders.contains(it.key()))
            db.execute(QStringLiteral("DELETE FROM sim.StockFolders WHERE Folder = :Folder"),
                { { QStringLiteral("Folder"), storedText(it.key()) } });
    }
    for (auto it = current.folders.constBegin(); it != current.folders.constEnd(); ++it) {
        if (it->remembered)
            continue;
        db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockFolders (Folder, Modified, Folders, Archives, "
                                  "Keys) VALUES (:Folder, :Modified, :Folders, :Archives, :Keys)"),
            {
                { QStringLiteral("Folder"), storedText(it.key()) },
                { QStringLiteral("Modified"), number(it->modified) },
                { QStringLiteral("Folders"), storedList(it->folders) },
                { QStringLiteral("Archives"), storedList(it->archives) },
                { QStringLiteral("Keys"), storedKeys(it->keys) },
            });
    }
    for (auto it = previous.archives.constBegin(); it != previous.archives.constEnd(); ++it) {
        if (!current.archives.contains(it.key()))
            db.execute(QStringLiteral("DELETE FROM sim.StockArchives WHERE Archive = :Archive"),
                { { QStringLiteral("Archive"), storedText(it.key()) } });
    }
    for (auto it = current.archives.constBegin(); it != current.archives.constEnd(); ++it) {
        if (it->remembered)
            continue;
        db.execute(QStringLiteral("INSERT OR REPLACE INTO sim.StockArchives (Archive, Size, Modified, Problem, "
                                  "Keys) VALUES (:Archive, :Size, :Modified, :Problem, :Keys)"),
            {
                { QStringLiteral("Archive"), storedText(it.key()) },
                { QStringLiteral("Size"), number(it->size) },
                { QStringLiteral("Modified"), number(it->modified) },
                { QStringLiteral("Problem"), storedText(it->problem) },
                { QStringLiteral("Keys"), storedKeys(it->keys) },
            });
    }
}

// Loads the whole spelling table into two maps, spelling to id and id to entry. Installed NULL or
// empty gives -1, "1" gives 1 and any other text gives 0.
StockSpellings::StockSpellings(Database& db)
    : m_db(db)
{
    SqlQuery query
        = db.query(QStringLiteral("SELECT Id, Provider, Product, Path, KeyHash, Installed FROM sim.StockSpellings"));
    while (query.next()) {
        Entry entry;
        entry.spelling
            = spellingOf(unstoredText(query.value(1)), unstoredText(query.value(2)), unstoredText(query.value(3)));
        entry.key = BlueprintHash(query.value(4).toLongLong());
        const QString installed = query.value(5);
        entry.installed = installed.isEmpty() ? -1 : installed == QLatin1String("1") ? 1 : 0;
        const int id = query.value(0).toInt();
        m_ids.emplace(entry.spelling, id);
        m_entries.emplace(id, std::move(entry));
    }
}

// A cached spelling is answered without SQL. Otherwise the row is inserted if absent and its id
// read back by the stored triple. The key hash is stored only with the row's first insert.
int StockSpellings::idOf(std::string_view spelling, BlueprintHash key)
{
    const auto known = m_ids.find(spelling);
    if (known != m_ids.end())
        return known->second;
    const StockNeed need = needOf(spelling, false);
    const SqlParams texts { { QStringLiteral("Provider"), storedText(need.provider) },
        { QStringLiteral("Product"), storedText(need.product) }, { QStringLiteral("Path"), storedText(need.path) } };
    // Two spellings that differ only where the database cannot tell them apart share one row.
    m_db.execute(QStringLiteral("INSERT OR IGNORE INTO sim.StockSpellings (Provider, Product, Path, KeyHash) VALUES "
                                "(:Provider, :Product, :Path, :KeyHash)"),
        texts + SqlParams { { QStringLiteral("KeyHash"), hashText(key) } });
    // Finds the row whether the insert above added it or was ignored because a row with the same
    // stored triple existed.
    const int id = m_db.scalar(QStringLiteral("SELECT Id FROM sim.StockSpellings WHERE Provider = :Provider AND "
                                              "Product = :Product AND Path = :Path"),
                           texts)
                       .toInt();
    m_ids.emplace(std::string(spelling), id);
    // A new entry starts with installed -1, meaning not yet known.
    m_entries.emplace(id, Entry { std::string(spelling), key, -1 });
    return id;
}

const StockSpellings::Entry* StockSpellings::find(int id) const
{
    const auto it = m_entries.find(id);
    return it != m_entries.end() ? &it->second : nullptr;
}

// An unknown id or an unchanged value writes nothing; since -1 equals neither 0 nor 1, the first
// setting of a new entry is always written.
void StockSpellings::setInstalled(int id, bool installed)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.installed == int(installed))
        return;
    it->second.installed = int(installed);
    m_db.execute(QStringLiteral("UPDATE sim.StockSpellings SET Installed = :Installed WHERE Id = :Id"),
        { { QStringLiteral("Installed"), installed ? QStringLiteral("1") : QStringLiteral("0") },
            { QStringLiteral("Id"), QString::number(id) } });
}

// Keyed by scenario id; withNeeds is passed on to recordFrom, which resolves each need with its
// own query.
QHash<QString, ScenarioStockRecord> loadScenarioStock(Database& db, bool withNeeds)
{
    QHash<QString, ScenarioStockRecord> records;
    SqlQuery query = db.query(QStringLiteral(
        "SELECT id, RoutenNummer, ScenarioNummer, Source, Status, Missing, Needs FROM sim.StockScenarios"));
    while (query.next()) {
        ScenarioStockRecord record = recordFrom(db, query, withNeeds);
        records.insert(record.id, std::move(record));
    }
    return records;
}

// A single record is always read with its needs resolved.
std::optional<ScenarioStockRecord> loadScenarioStock(Database& db, const QString& id)
{
    SqlQuery query = db.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer, Source, Status, Missing, Needs "
                                             "FROM sim.StockScenarios WHERE id = :id"),
        { { QStringLiteral("id"), id } });
    if (!query.next())
        return std::nullopt;
    return recordFrom(db, query, true);
}

// Builds a StockSpellings here, which reads the whole spelling table on each call; the overload
// below takes ids already resolved, so one StockSpellings can serve many records.
void saveScenarioStock(Database& db, const ScenarioStockRecord& record)
{
    StockSpellings spellings(db);
    std::vector<SpellingUse> needs;
    for (const StockNeed& need : record.needs) {
        const int id = spellings.idOf(
            spellingOf(need.provider, need.product, need.path), blueprintHash(need.provider, need.product, need.path));
        needs.push_back({ id, need.player });
    }
    writeScenarioStock(db, record, storedUses(needs));
}

void saveScenarioStock(Database& db, const ScenarioStockRecord& record, const std::vector<SpellingUse>& needs)
{
    writeScenarioStock(db, record, storedUses(needs));
}

void deleteScenarioStock(Database& db, const QString& id)
{
    db.execute(QStringLiteral("DELETE FROM sim.StockScenarios WHERE id = :id"), { { QStringLiteral("id"), id } });
}

ScenarioNamesCursor::ScenarioNamesCursor(SqlQuery query)
    : m_query(std::move(query))
{
}

// This cursor has only three columns, so source(), which reads column 3, only works on a cursor
// from storedResults.
ScenarioNamesCursor ScenarioNamesCursor::scenarios(Database& db)
{
    return ScenarioNamesCursor(
        db.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer FROM main.TblAufgaben")));
}

ScenarioNamesCursor ScenarioNamesCursor::storedResults(Database& db)
{
    // A scan in table order: looking each scenario up in the results costs more.
    return ScenarioNamesCursor(
        db.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer, Source FROM sim.StockScenarios")));
}

// Nearly every name and source is plain ASCII, spelled alike in Windows-1252 and Latin-1, whose
// conversion Qt does many bytes at a time: the stored results of an update are read in bulk.
QString ScenarioNamesCursor::text(QByteArrayView stored)
{
    // Non-ASCII bytes are decoded as Windows-1252, so each byte still gives one character.
    return isAsciiBytes(stored) ? QString::fromLatin1(stored) : fromCp1252(stored.data(), stored.size());
}

// Non-ASCII source text is decoded from Windows-1252 and then passed through unstoredText, which
// turns the UTF-8 bytes that storedText kept back into the original text.
QString ScenarioNamesCursor::source() const
{
    const QByteArrayView stored = m_query.bytes(3);
    return isAsciiBytes(stored) ? QString::fromLatin1(stored) : unstoredText(text(stored));
}

// MAX(rowid) gives an upper bound on the row ids; std::max keeps any negative result from count at
// 0.
int storedResultsBound(Database& db)
{
    return std::max(0, db.count(QStringLiteral("SELECT MAX(rowid) FROM sim.StockScenarios")));
}

// The filter sees the raw id bytes, so rows that are not wanted cost no text conversion; needs are
// kept as spelling ids, not resolved.
std::vector<StoredResult> loadStoredResults(Database& db, const std::function<bool(QByteArrayView id)>& wanted)
{
    std::vector<StoredResult> results;
    SqlQuery query
        = db.query(QStringLiteral("SELECT id, RoutenNummer, ScenarioNummer, Source, Needs FROM sim.StockScenarios"));
    while (query.next()) {
        if (!wanted(query.bytes(0)))
            continue;
        StoredResult result;
        result.record.id = query.value(0);
        result.record.routenNummer = query.value(1);
        result.record.scenarioNummer = query.value(2);
        result.record.source = unstoredText(query.value(3));
        result.needs = unstoredUses(query.value(4));
        results.push_back(std::move(result));
    }
    return results;
}

QHash<QString, std::vector<SpellingUse>> loadScenarioNeeds(Database& db)
{
    QHash<QString, std::vector<SpellingUse>> needs;
    SqlQuery query = db.query(QStringLiteral("SELECT id, Needs FROM sim.StockScenarios"));
    while (query.next())
        needs.insert(query.value(0), unstoredUses(query.value(1)));
    return needs;
}

// Null ids are left out of the subquery because NOT IN against a set holding NULL matches no row,
// which would delete nothing; changes() then counts the rows this DELETE removed.
int deleteScenarioStockOfGoneScenarios(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM sim.StockScenarios WHERE id NOT IN "
                              "(SELECT id FROM main.TblAufgaben WHERE id IS NOT NULL)"));
    return db.count(QStringLiteral("SELECT changes()"));
}

// Checks that "sim" is attached before any sim table is named, so this works on a connection
// without it and reports false.
bool stockResultsAvailable(Database& db)
{
    if (db.count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'sim'")) == 0)
        return false;
    return db.count(QStringLiteral(
               "SELECT COUNT(*) FROM sim.sqlite_master WHERE type = 'table' AND name = 'StockScenarios'"))
        > 0;
}

// Counts only scenarios with NieWieder '0' whose stored status is the missing text; 0 when no
// results are available.
int countScenariosMissingStock(Database& db)
{
    if (!stockResultsAvailable(db))
        return 0;
    return db.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE NieWieder = '0' AND id IN "
                                   "(SELECT id FROM sim.StockScenarios WHERE Status = :Status)"),
        { { QStringLiteral("Status"), stockStatusText(StockStatus::Missing) } });
}

// Matches by route and scenario folder rather than by id, relying on PlayerMissing stored as 1 by
// writeScenarioStock.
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
