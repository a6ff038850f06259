/*
 * Keeps the simulator's results, the scan's refusals and the parsed route files in a second SQLite
 * file beside the main database, attached to the main connection under the schema name sim. attach
 * finds the file, checks it and creates its tables; a file that fails the check is deleted and
 * made anew, and when no file can be used the schema lives in memory for the session. Every reader
 * and writer calls attach first, so they need no order among themselves. speichere writes only the
 * difference between two in-memory maps keyed by key(), inside a transaction opened on the first
 * change.
 */
#include "store/SimulatorDatabase.h"

#include "common/Cp1252.h"
#include "content/PathResolver.h"
#include "store/Database.h"
#include "store/StockTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

const QStringList& columns()
{
    static const QStringList names
        = { QStringLiteral("RoutenNummer"), QStringLiteral("ScenarioNummer"), QStringLiteral("Abschluss"),
              QStringLiteral("Punkte"), QStringLiteral("Medaillen"), QStringLiteral("ZuletztGespeichert") };
    return names;
}

// Rows are found and written only by their key, so the table is kept in the key's order alone: one
// tree to write per row instead of a table and its index.
QString createStatement()
{
    // Both key columns compare with NOCASE, the same folding key() applies, so two spellings that
    // differ only in ASCII case are one row.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS sim.TblImTS ("
                          "RoutenNummer TEXT NOT NULL COLLATE NOCASE, "
                          "ScenarioNummer TEXT NOT NULL COLLATE NOCASE, "
                          "Abschluss TEXT, Punkte INTEGER, Medaillen INTEGER, ZuletztGespeichert TEXT, "
                          "PRIMARY KEY (RoutenNummer, ScenarioNummer)) WITHOUT ROWID");
}

// The one row that names the cache file the results were last read from.
QString sourceStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS sim.TblImTSQuelle (Signatur TEXT)");
}

// The scan's refusals: the id as TblAufgaben holds it, the provider as any text; the provider is
// NULL for a refusal that is not for a missing provider folder.
QString refusalsStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[ScanRefusals] ([id] TEXT PRIMARY KEY, "
                          "[RoutenNummer] TEXT, [WithoutFile] INTEGER, [Size] INTEGER, [Modified] INTEGER, "
                          "[Provider] TEXT) WITHOUT ROWID");
}

// The route properties files parsed without fault, by route folder name as listed.
QString routeFilesStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS sim.[ScanRouteFiles] ([RoutenNummer] TEXT PRIMARY KEY, "
                          "[Size] INTEGER, [Modified] INTEGER) WITHOUT ROWID");
}

// Bound texts reach SQLite as Windows-1252 bytes, but SQLite takes file names as UTF-8. The name
// is therefore handed over as its code points, which SQLite joins into a UTF-8 text itself.
void attachFile(Database& con, const QString& realPath)
{
    QString codes = QStringLiteral("[");
    for (const char32_t c : realPath.toUcs4()) {
        // A comma goes before every number but the first: a path C:\a gives [67,58,92,97].
        if (codes.size() > 1)
            codes += QLatin1Char(',');
        codes += QString::number(quint32(c));
    }
    codes += QLatin1Char(']');
    // json_each yields each number of the array in order, char turns it into its character, and
    // group_concat with an empty separator joins them into the file name.
    con.execute(QStringLiteral("ATTACH DATABASE (SELECT group_concat(char(value), '') FROM json_each(:codes)) AS sim"),
        { { QStringLiteral("codes"), codes } });
}

void detach(Database& con)
{
    con.execute(QStringLiteral("DETACH DATABASE sim"));
}

// True when the attached file is a sound database whose table is the expected one or can be made.
bool prepareAttached(Database& con)
{
    try {
        // Any answer but ok, or an error from reading a file that is not a database, makes attach
        // delete and remake the file.
        if (con.scalar(QStringLiteral("PRAGMA sim.quick_check")) != QLatin1String("ok"))
            return false;
        QStringList found;
        SqlQuery info = con.query(QStringLiteral("PRAGMA sim.table_info(TblImTS)"));
        while (info.next())
            found << info.value(QStringLiteral("name"));
        // No columns means the table does not exist yet and is simply created; an existing table
        // with other columns is dropped, losing its rows, and made again.
        if (!found.isEmpty() && found != columns())
            con.execute(QStringLiteral("DROP TABLE sim.TblImTS"));
        con.execute(createStatement());
        con.execute(sourceStatement());
        con.execute(refusalsStatement());
        con.execute(routeFilesStatement());
        createStockTables(con);
        return true;
    } catch (const DatabaseError&) {
        // The file stays attached here; attach detaches it itself.
        return false;
    }
}

void removeFile(const QString& realPath)
{
    // The journal and WAL files go too, so SQLite finds no leftover journal to apply to the new
    // file made at that path.
    for (const QString& suffix : { QString(), QStringLiteral("-journal"), QStringLiteral("-wal") })
        QFile::remove(realPath + suffix);
}

// SQLite's NOCASE folds only the letters A to Z.
QString foldAscii(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        // Only code units A to Z change: "ÄB" becomes "Äb".
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return folded;
}

std::optional<qint64> number(const SqlQuery& query, const QString& column)
{
    // number reads by name and treats NULL and any text that is not a whole number alike, as no
    // value.
    if (query.isNull(column))
        return std::nullopt;
    bool ok = false;
    const qint64 value = query.value(column).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// A number column read by position: NULL reads as an empty text.
std::optional<qint64> numberAt(const SqlQuery& query, int column)
{
    // A NULL therefore reaches toLongLong as an empty text, which fails and gives no value, as
    // number does.
    bool ok = false;
    const qint64 value = query.value(column).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<QString> numberText(const std::optional<qint64>& value)
{
    return value ? std::optional<QString>(QString::number(*value)) : std::nullopt;
}

std::optional<QString> textOrNull(const QString& text)
{
    // An empty text binds as NULL, which reads back as an empty text, so empty fields stay empty
    // across a save and a load.
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

SimulatorDatabase::Eintrag eintragOf(const SqlQuery& query)
{
    SimulatorDatabase::Eintrag e;
    e.RoutenNummer = query.value(QStringLiteral("RoutenNummer"));
    e.ScenarioNummer = query.value(QStringLiteral("ScenarioNummer"));
    e.Abschluss = query.value(QStringLiteral("Abschluss"));
    e.Punkte = number(query, QStringLiteral("Punkte"));
    e.Medaillen = number(query, QStringLiteral("Medaillen"));
    e.ZuletztGespeichert = query.value(QStringLiteral("ZuletztGespeichert"));
    return e;
}

bool holdsNothing(const SimulatorDatabase::Eintrag& e)
{
    // Points and medals are not looked at: an entry without a completion and without a save time
    // is removed by speichere rather than stored.
    return e.Abschluss.isEmpty() && e.ZuletztGespeichert.isEmpty();
}

// The file beside the connection's own. It may not exist yet: its folder is the main file's, and
// an existing file is found whatever the case of its name.
QString realFileBeside(Database& con)
{
    const QString wanted = QDir(QFileInfo(con.filePath()).absolutePath()).filePath(SimulatorDatabase::fileName());
    const QString existing = resolvePath(wanted);
    // When no file exists, the path as wanted is returned for SQLite to create.
    return QFileInfo::exists(existing) ? existing : wanted;
}

} // namespace

QString SimulatorDatabase::fileName()
{
    return QStringLiteral("FKD_Simulator.s3db");
}

QString SimulatorDatabase::fileBeside(const QString& mainDatabaseFile)
{
    return joinPathText(folderPartOf(mainDatabaseFile), fileName());
}

QString SimulatorDatabase::schema()
{
    return QStringLiteral("sim");
}

QString SimulatorDatabase::table()
{
    return QStringLiteral("sim.TblImTS");
}

bool SimulatorDatabase::isAttached(Database& con)
{
    SqlQuery list = con.query(QStringLiteral("PRAGMA database_list"));
    while (list.next()) {
        // Column 1 of database_list is the schema name.
        if (list.value(1).compare(schema(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void SimulatorDatabase::attach(Database& con)
{
    if (isAttached(con))
        return;
    const QString real = realFileBeside(con);
    // A damaged file holds nothing that cannot be read again from the simulator: it is replaced.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Two passes: the first tries the file found; if it fails the check, it is detached and
        // deleted, and the second attaches the new file SQLite creates at that path. A failing
        // ATTACH, or a second failed check, ends the loop.
        try {
            attachFile(con, real);
        } catch (const DatabaseError&) {
            break;
        }
        if (prepareAttached(con))
            return;
        detach(con);
        removeFile(real);
    }
    // The folder cannot hold the file: the results live in memory for this session.
    con.execute(QStringLiteral("ATTACH DATABASE ':memory:' AS sim"));
    // The in-memory schema gets the four tables here and starts empty each session.
    con.execute(createStatement());
    con.execute(sourceStatement());
    con.execute(refusalsStatement());
    con.execute(routeFilesStatement());
}

// Gives a second connection the same file as con; false when con's sim is missing or in memory, or
// when the file beside it is gone. reader must not have its own sim attached already, as SQLite
// refuses a schema name in use.
bool SimulatorDatabase::attachSameFile(Database& reader, Database& con)
{
    // An attached database in memory is listed with an empty file name.
    if (con.count(QStringLiteral("SELECT COUNT(*) FROM pragma_database_list WHERE name = 'sim' AND file <> ''")) == 0)
        return false;
    const QString real = realFileBeside(con);
    if (!QFileInfo::exists(real))
        return false;
    attachFile(reader, real);
    return true;
}

QString SimulatorDatabase::completedSuccessfully()
{
    return QStringLiteral("CompletedSuccessfully");
}

QString SimulatorDatabase::completedFailed()
{
    return QStringLiteral("CompletedFailed");
}

QString SimulatorDatabase::notCompleted()
{
    return QStringLiteral("NotCompleted");
}

bool SimulatorDatabase::isCompletion(const QString& text)
{
    // The comparison is exact: a completion text in another case is not one.
    return text == completedSuccessfully() || text == completedFailed() || text == notCompleted();
}

QString SimulatorDatabase::key(const QString& routenNummer, const QString& scenarioNummer)
{
    // For RoutenNummer "R1" and ScenarioNummer "AB" the key is "r1\nab"; the line break keeps the
    // two parts apart.
    return foldAscii(routenNummer) + QLatin1Char('\n') + foldAscii(scenarioNummer);
}

std::optional<SimulatorDatabase::Eintrag> SimulatorDatabase::lade(
    Database& con, const QString& routenNummer, const QString& scenarioNummer)
{
    attach(con);
    // The columns' NOCASE makes this lookup ignore ASCII case, matching key().
    SqlQuery query = con.query(QStringLiteral("SELECT * FROM sim.TblImTS WHERE RoutenNummer = :RoutenNummer "
                                              "AND ScenarioNummer = :ScenarioNummer"),
        { { QStringLiteral("RoutenNummer"), routenNummer }, { QStringLiteral("ScenarioNummer"), scenarioNummer } });
    if (!query.next())
        return std::nullopt;
    return eintragOf(query);
}

QHash<QString, SimulatorDatabase::Eintrag> SimulatorDatabase::ladeAlle(Database& con)
{
    attach(con);
    QHash<QString, Eintrag> all;
    SqlQuery query = con.query(QStringLiteral(
        "SELECT RoutenNummer,ScenarioNummer,Abschluss,Punkte,Medaillen,ZuletztGespeichert FROM sim.TblImTS"));
    while (query.next()) {
        Eintrag e { query.value(0), query.value(1), query.value(2), numberAt(query, 3), numberAt(query, 4),
            query.value(5) };
        all.insert(key(e.RoutenNummer, e.ScenarioNummer), std::move(e));
    }
    return all;
}

QHash<QString, QString> SimulatorDatabase::ladeSpeicherstaende(Database& con)
{
    attach(con);
    QHash<QString, QString> saves;
    SqlQuery query = con.query(QStringLiteral(
        "SELECT RoutenNummer,ScenarioNummer,ZuletztGespeichert FROM sim.TblImTS WHERE ZuletztGespeichert IS NOT NULL"));
    while (query.next())
        saves.insert(key(query.value(0), query.value(1)), query.value(2));
    return saves;
}

QString SimulatorDatabase::quelle(Database& con)
{
    attach(con);
    // Empty when the table has no row yet.
    return con.scalar(QStringLiteral("SELECT Signatur FROM sim.TblImTSQuelle"));
}

void SimulatorDatabase::setzeQuelle(Database& con, const QString& signatur)
{
    attach(con);
    Transaction transaction(con);
    // Emptied inside the transaction, so the table keeps one row, and a failed insert brings the
    // old one back through the rollback.
    con.execute(QStringLiteral("DELETE FROM sim.TblImTSQuelle"));
    con.execute(QStringLiteral("INSERT INTO sim.TblImTSQuelle (Signatur) VALUES (:Signatur)"),
        { { QStringLiteral("Signatur"), signatur } });
    transaction.commit();
}

int SimulatorDatabase::speichere(
    Database& con, const QHash<QString, Eintrag>& before, const QHash<QString, Eintrag>& after)
{
    attach(con);
    // On a key conflict the key columns are rewritten too, so a row stored as R1 takes the new
    // spelling r1 of the same key.
    const QString upsert = QStringLiteral(
        "INSERT INTO sim.TblImTS (RoutenNummer,ScenarioNummer,Abschluss,Punkte,Medaillen,ZuletztGespeichert) "
        "VALUES (:RoutenNummer,:ScenarioNummer,:Abschluss,:Punkte,:Medaillen,:ZuletztGespeichert) "
        "ON CONFLICT (RoutenNummer,ScenarioNummer) DO UPDATE SET RoutenNummer=excluded.RoutenNummer,"
        "ScenarioNummer=excluded.ScenarioNummer,Abschluss=excluded.Abschluss,Punkte=excluded.Punkte,"
        "Medaillen=excluded.Medaillen,ZuletztGespeichert=excluded.ZuletztGespeichert");
    const QString remove = QStringLiteral(
        "DELETE FROM sim.TblImTS WHERE RoutenNummer = :RoutenNummer AND ScenarioNummer = :ScenarioNummer");
    // Deletes by the stored entry's key texts, which the NOCASE columns match in any ASCII case.
    const auto removeRow = [&](const Eintrag& e) {
        con.execute(remove,
            { { QStringLiteral("RoutenNummer"), e.RoutenNummer },
                { QStringLiteral("ScenarioNummer"), e.ScenarioNummer } });
    };

    int changed = 0;
    std::optional<Transaction> transaction;
    // The transaction starts with the first write, so a call with nothing to change writes nothing
    // and returns 0; changed counts every insert, update and delete.
    const auto begin = [&] {
        if (!transaction)
            transaction.emplace(con);
        ++changed;
    };
    // In key order, so the rows go into the table's index one after the other rather than at
    // random places.
    std::vector<QHash<QString, Eintrag>::const_iterator> order;
    order.reserve(size_t(after.size()));
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        order.push_back(it);
    // Sorted by the folded key; QString's < compares UTF-16 code units.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.key() < b.key(); });
    for (const auto& it : order) {
        const Eintrag& e = it.value();
        const auto old = before.constFind(it.key());
        // An entry equal to its stored one needs no write.
        if (old != before.cend() && old.value() == e)
            continue;
        if (holdsNothing(e)) {
            // A new entry holding nothing is never inserted; a stored one that now holds nothing
            // is deleted.
            if (old != before.cend()) {
                begin();
                removeRow(old.value());
            }
            continue;
        }
        begin();
        con.execute(upsert,
            {
                { QStringLiteral("RoutenNummer"), e.RoutenNummer },
                { QStringLiteral("ScenarioNummer"), e.ScenarioNummer },
                { QStringLiteral("Abschluss"), textOrNull(e.Abschluss) },
                { QStringLiteral("Punkte"), numberText(e.Punkte) },
                { QStringLiteral("Medaillen"), numberText(e.Medaillen) },
                { QStringLiteral("ZuletztGespeichert"), textOrNull(e.ZuletztGespeichert) },
            });
    }
    // Keys present before and absent after are deleted; these deletes come after all inserts and
    // updates.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key())) {
            begin();
            removeRow(it.value());
        }
    }
    // Without a commit, an exception above leaves the Transaction to roll back every change of
    // this call.
    if (transaction)
        transaction->commit();
    return changed;
}

QHash<QByteArray, SimulatorDatabase::Refusal> SimulatorDatabase::ladeAblehnungen(Database& con)
{
    attach(con);
    QHash<QByteArray, Refusal> refusals;
    SqlQuery query = con.query(
        QStringLiteral("SELECT id, RoutenNummer, WithoutFile, Size, Modified, Provider FROM sim.ScanRefusals"));
    refusals.reserve(4096);
    while (query.next()) {
        // A Provider column with a value, even an empty one, marks a refusal for a missing
        // provider folder; an empty one gives an empty provider without conversion.
        const QByteArrayView provider = query.bytes(5);
        // WithoutFile counts as set only when stored as the text 1; Size and Modified are parsed
        // from the bytes, and a value that does not parse gives 0.
        Refusal refusal { query.value(1), query.bytes(2) == "1", query.bytes(3).toLongLong(),
            query.bytes(4).toLongLong(), !provider.isNull(),
            provider.isEmpty() ? QString() : unstoredText(query.value(5)) };
        // The id is kept as its stored bytes; speichereAblehnungen turns such keys back with
        // fromCp1252 before binding them.
        refusals.insert(query.bytes(0).toByteArray(), std::move(refusal));
    }
    return refusals;
}

void SimulatorDatabase::speichereAblehnungen(
    Database& con, const QHash<QByteArray, Refusal>& changed, const QList<QByteArray>& dropped)
{
    // With nothing to write, returns before attaching or opening a transaction.
    if (changed.isEmpty() && dropped.isEmpty())
        return;
    attach(con);
    Transaction transaction(con);
    // Deletes run before the inserts, so an id both dropped and changed ends up stored.
    for (const QByteArray& id : dropped) {
        con.execute(QStringLiteral("DELETE FROM sim.ScanRefusals WHERE id = :id"),
            { { QStringLiteral("id"), fromCp1252(id) } });
    }
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        con.execute(QStringLiteral("INSERT OR REPLACE INTO sim.ScanRefusals "
                                   "(id, RoutenNummer, WithoutFile, Size, Modified, Provider) "
                                   "VALUES (:id, :RoutenNummer, :WithoutFile, :Size, :Modified, :Provider)"),
            {
                { QStringLiteral("id"), fromCp1252(it.key()) },
                { QStringLiteral("RoutenNummer"), it->routenNummer },
                { QStringLiteral("WithoutFile"), it->withoutFile ? QStringLiteral("1") : QStringLiteral("0") },
                { QStringLiteral("Size"), QString::number(it->size) },
                { QStringLiteral("Modified"), QString::number(it->modified) },
                { QStringLiteral("Provider"),
                    it->providerMissing ? std::optional<QString>(storedText(it->provider)) : std::nullopt },
            });
    }
    transaction.commit();
}

QHash<QString, SimulatorDatabase::FileStamp> SimulatorDatabase::ladeRoutenDateien(Database& con)
{
    attach(con);
    QHash<QString, FileStamp> stamps;
    SqlQuery query = con.query(QStringLiteral("SELECT RoutenNummer, Size, Modified FROM sim.ScanRouteFiles"));
    // Size and Modified are parsed from the bytes, so a NULL or a text that is not a number gives
    // 0.
    while (query.next())
        stamps.insert(query.value(0), FileStamp { query.bytes(1).toLongLong(), query.bytes(2).toLongLong() });
    return stamps;
}

void SimulatorDatabase::speichereRoutenDateien(Database& con, const QHash<QString, FileStamp>& changed)
{
    if (changed.isEmpty())
        return;
    attach(con);
    Transaction transaction(con);
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        // INSERT OR REPLACE keeps one row per route folder name, holding the newest stamp.
        con.execute(QStringLiteral("INSERT OR REPLACE INTO sim.ScanRouteFiles (RoutenNummer, Size, Modified) "
                                   "VALUES (:RoutenNummer, :Size, :Modified)"),
            {
                { QStringLiteral("RoutenNummer"), it.key() },
                { QStringLiteral("Size"), QString::number(it->size) },
                { QStringLiteral("Modified"), QString::number(it->modified) },
            });
    }
    transaction.commit();
}
