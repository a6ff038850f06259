#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Database;

// What the simulator itself records of the player's scenarios: completion, score and medals from
// its scenario cache, and when the player last saved a scenario there. These facts live in a
// database file of their own beside FKD.s3db, attached to a connection as the schema "sim", so
// that the finder's statements can join them. The file holds only what can be read again from
// the simulator, never the player's own entries: a missing, empty or damaged file is rebuilt empty.
namespace SimulatorDatabase {

// The file's name, and its place beside the main database file (a real path or a path text).
QString fileName();
QString fileBeside(const QString& mainDatabaseFile);

// The schema name the file is attached as, and its one table.
QString schema();
QString table(); // "sim.TblImTS"

// Attaches the file beside the connection's own file as "sim" unless it is attached already, and
// creates its table. A file that is not a database or fails its check is replaced by an empty one.
// When the file cannot be made at all (a read-only folder), an empty database in memory stands in,
// so the windows keep working; raises DatabaseError only when even that fails. Must not be called
// inside a transaction.
void attach(Database& con);
bool isAttached(Database& con);
// Attaches to `reader` (open in memory) as "sim" the file attached to `con`, so that another
// thread can read it through a connection of its own. False when `con` has none attached or keeps
// its results in memory.
bool attachSameFile(Database& reader, Database& con);

// The three completions the simulator writes.
QString completedSuccessfully(); // "CompletedSuccessfully"
QString completedFailed(); // "CompletedFailed"
QString notCompleted(); // "NotCompleted"
bool isCompletion(const QString& text);

// What is stored for one scenario. A row may hold a result, a save moment or both.
struct Eintrag
{
    QString RoutenNummer;
    QString ScenarioNummer;
    QString Abschluss; // one of the three completions; empty when the simulator never listed it
    std::optional<qint64> Punkte;
    std::optional<qint64> Medaillen;
    QString ZuletztGespeichert; // stamp "yyyy-mm-dd HH:MM:SS" of the save file; empty when none

    bool operator==(const Eintrag&) const = default;
};

// The key of a scenario as the table compares it: route and scenario folder name, letter case ignored.
QString key(const QString& routenNummer, const QString& scenarioNummer);

// The stored row of one scenario, if any (attaches first).
std::optional<Eintrag> lade(Database& con, const QString& routenNummer, const QString& scenarioNummer);
// Every stored row by key.
QHash<QString, Eintrag> ladeAlle(Database& con);

// The saves' moments of every row that has one, by key.
QHash<QString, QString> ladeSpeicherstaende(Database& con);
// What identifies the cache file the stored results were last read from (its size and moment);
// empty when none was read.
QString quelle(Database& con);
void setzeQuelle(Database& con, const QString& signatur);

// Writes the rows that differ from `before` (as ladeAlle read it) and removes the rows of `before`
// that `after` no longer holds or that hold nothing; one transaction, rolled back on failure.
// Returns the number of rows written or removed.
int speichere(Database& con, const QHash<QString, Eintrag>& before, const QHash<QString, Eintrag>& after);

// A scenario the scan refused, remembered with what decided it, so that an update reads it again
// only once that changed. A refusal stands while its properties file (or, for a scenario folder
// without one, that folder) has the same size and moment of change: the decision rests on the file's
// bytes alone, so it holds for a copy with the same stamp as well.
struct Refusal
{
    QString routenNummer;
    bool withoutFile = false; // the folder has no properties file: the stamp is the folder's
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds, as fileStatus gives them
    // A scenario refused because its player loco's provider folder is missing, and that provider;
    // the folder is looked for again on every update, and the refusal writes its log line.
    bool providerMissing = false;
    QString provider;

    bool operator==(const Refusal&) const = default;
};
// Every remembered refusal, by scenario id (TblAufgaben.id, Windows-1252 bytes).
QHash<QByteArray, Refusal> ladeAblehnungen(Database& con);
// Writes the refusals in `changed` and drops those of `dropped`, in one transaction that is rolled
// back on failure; nothing is opened when both are empty.
void speichereAblehnungen(Database& con, const QHash<QByteArray, Refusal>& changed, const QList<QByteArray>& dropped);

// The route properties files an update parsed without fault, by route folder name, with the size
// and moment of change they had then: such a file, unchanged, parses again, so an update of a route
// already stored need not read it.
struct FileStamp
{
    qint64 size = 0;
    qint64 modified = 0;
    bool operator==(const FileStamp&) const = default;
};
QHash<QString, FileStamp> ladeRoutenDateien(Database& con);
// Writes the stamps in `changed`, in one transaction; nothing is opened when there are none.
void speichereRoutenDateien(Database& con, const QHash<QString, FileStamp>& changed);

} // namespace SimulatorDatabase
