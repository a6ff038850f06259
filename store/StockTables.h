#pragma once

#include "content/InstalledStock.h"
#include "content/ScenarioStock.h"
#include "store/Database.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The tables of the rolling-stock check in the simulator's database file, attached to the
// connection as "sim": what the last walk of the Assets folder saw (StockFolders, StockArchives),
// every blueprint spelling a scenario asked for with its state at the last check (StockSpellings)
// and the result per scenario (StockScenarios), which names its needs by spelling number. Names are
// kept as UTF-8 so that any file name comes back exactly. Tables of an older layout (StockVersion)
// are dropped and made anew: they hold nothing that cannot be found again.
void createStockTables(Database& db);

// Any text as the database layer carries it unchanged (its UTF-8 bytes as Windows-1252 characters,
// plain ASCII as it is), and back: names of files and folders are stored so.
QString storedText(const QString& text);
QString unstoredText(const QString& value);
// Whether the tables are there in the layout this program writes.
bool stockTablesCurrent(Database& db);

// What the last walk saw, without the blueprint keys (the bulk; see loadAssetsKeys).
AssetsMemory loadAssetsMemory(Database& db);
AssetsKeys loadAssetsKeys(Database& db);
// Writes what this walk listed or opened anew and drops what is no longer there; what it took
// from memory is stored already.
void saveAssetsMemory(Database& db, const AssetsMemory& previous, const AssetsMemory& current);

// One need of a stored scenario: the number of its spelling.
struct SpellingUse
{
    int spelling = 0;
    bool player = false;
    bool operator==(const SpellingUse&) const = default;
};

// The spellings of StockSpellings, loaded once; new ones are written as they are met.
class StockSpellings
{
public:
    struct Entry
    {
        std::string spelling; // as spellingOf makes it
        BlueprintHash key = 0;
        int installed = -1; // at the last check; -1: not known
    };

    explicit StockSpellings(Database& db);
    // The number of the spelling, written to the table when it is new.
    int idOf(std::string_view spelling, BlueprintHash key);
    const Entry* find(int id) const;
    // Every spelling by number.
    const std::unordered_map<int, Entry>& entries() const { return m_entries; }
    void setInstalled(int id, bool installed);

private:
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    Database& m_db;
    std::unordered_map<int, Entry> m_entries;
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> m_ids;
};

// The result of the check for one scenario, with what it needs and what of it is missing.
struct ScenarioStockRecord
{
    QString id; // as TblAufgaben holds it
    QString routenNummer;
    QString scenarioNummer;
    QString source; // where its Scenario.bin was found and that file's stamp; empty when none
    StockStatus status = StockStatus::Unknown;
    QList<StockNeed> needs;
    QList<StockNeed> missing;
    bool playerMissing() const;
};

// Every stored scenario record, by id; with needs only when asked for (they are the bulk).
QHash<QString, ScenarioStockRecord> loadScenarioStock(Database& db, bool withNeeds);
std::optional<ScenarioStockRecord> loadScenarioStock(Database& db, const QString& id);
void saveScenarioStock(Database& db, const ScenarioStockRecord& record);
// The same with the needs as spelling numbers, as the check writes it (`record.needs` unused).
void saveScenarioStock(Database& db, const ScenarioStockRecord& record, const std::vector<SpellingUse>& needs);
void deleteScenarioStock(Database& db, const QString& id);
// The source of a stored result, with the scenario's id, route and scenario folder.
struct StoredSource
{
    QString id;
    QString routenNummer;
    QString scenarioNummer;
    QString source;
};
// Goes through scenarios one row at a time. Their names come as the stored bytes (valid until the
// next row), which compare without being converted, and as texts where those are needed.
class ScenarioNamesCursor
{
public:
    // The scenarios of TblAufgaben: id, route and scenario folder.
    static ScenarioNamesCursor scenarios(Database& db);
    // The stored results, in table order: the same, with where the last check found Scenario.bin.
    static ScenarioNamesCursor storedResults(Database& db);

    bool next() { return m_query.next(); }
    QByteArrayView idBytes() const { return m_query.bytes(0); }
    QByteArrayView routeBytes() const { return m_query.bytes(1); }
    QByteArrayView scenarioBytes() const { return m_query.bytes(2); }
    QString id() const { return m_query.value(0); }
    QString routenNummer() const { return text(m_query.bytes(1)); }
    QString scenarioNummer() const { return text(m_query.bytes(2)); }
    QString source() const; // of a stored result
    // A name taken as stored bytes, as a text.
    static QString text(QByteArrayView stored);

private:
    explicit ScenarioNamesCursor(SqlQuery query);
    SqlQuery m_query;
};
// At least the number of stored results (the largest row number), cheap to ask: room to reserve.
int storedResultsBound(Database& db);
// A stored result as the check takes it up again: the record (status and missing empty) with what
// it needs.
struct StoredResult
{
    ScenarioStockRecord record;
    std::vector<SpellingUse> needs;
};
// The stored results whose id (as stored bytes) is wanted.
std::vector<StoredResult> loadStoredResults(Database& db, const std::function<bool(QByteArrayView id)>& wanted);
// The stored needs of every scenario, by id.
QHash<QString, std::vector<SpellingUse>> loadScenarioNeeds(Database& db);
// Removes the results of scenarios TblAufgaben no longer holds; returns how many.
int deleteScenarioStockOfGoneScenarios(Database& db);

// The stored texts of the status column, for statements that filter by it.
QString stockStatusText(StockStatus status);

// Whether the connection has the simulator database attached with the results table in it; the
// readers below answer "nothing stored" when it has not.
bool stockResultsAvailable(Database& db);
// The scenarios of TblAufgaben not marked "NieWieder" whose stock is incomplete.
int countScenariosMissingStock(Database& db);
// Whether the stored result of the scenario (by route and scenario folder) lacks stock of the
// player's consist; false when nothing is stored.
bool playerStockMissing(Database& db, const QString& routenNummer, const QString& scenarioNummer);
