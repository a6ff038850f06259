#pragma once

#include "common/FkError.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// Errors of the database carry SQLite's own message.
class DatabaseError : public FkError
{
public:
    using FkError::FkError;
};

// A named parameter, bound as text; no value binds NULL. The name may be written with or without
// its leading colon and is matched without regard to case.
struct SqlParam
{
    QString name;
    std::optional<QString> value;
};
using SqlParams = QList<SqlParam>;

class Database;

// One statement with its result cursor. Every column reads as text, NULL as an empty text.
class SqlQuery
{
public:
    SqlQuery(SqlQuery&& other) noexcept;
    SqlQuery& operator=(SqlQuery&&) = delete;
    SqlQuery(const SqlQuery&) = delete;
    ~SqlQuery();

    // Steps to the next row; false once the result is exhausted.
    bool next();

    QString value(int column) const;
    QString value(const QString& column) const;
    // The column's text as stored (Windows-1252 bytes), valid until the next step: for a caller that
    // only compares or keeps bytes, which needs no conversion.
    QByteArrayView bytes(int column) const;
    bool isNull(const QString& column) const;
    int columnCount() const;
    QString columnName(int column) const;

private:
    friend class Database;
    SqlQuery(Database* database, sqlite3_stmt* statement, const QString& sql);
    int columnIndex(const QString& column) const;

    Database* m_database;
    sqlite3_stmt* m_statement;
    QString m_sql;
    QByteArray m_texts; // the bound texts, kept until the statement is reset
    bool m_done = false;
};

// A connection to one SQLite file. Statements are prepared once and kept for reuse; values are
// always bound, never joined into the SQL text. Texts cross this boundary as Windows-1252 bytes.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (and, if missing, creates) the file named by a path text.
    void open(const QString& fileText);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    const QString& filePath() const { return m_filePath; }

    SqlQuery query(const QString& sql, const SqlParams& params = {});
    void execute(const QString& sql, const SqlParams& params = {});
    // First column of the first row, empty when there is none.
    QString scalar(const QString& sql, const SqlParams& params = {});
    int count(const QString& sql, const SqlParams& params = {});

    // A COMMIT that fails rolls back before its error is raised, so a connection is never left
    // inside a transaction that nothing will commit. ROLLBACK without an open transaction does nothing.
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;
    // How long a statement waits for another connection's lock before it fails.
    void setBusyTimeout(int milliseconds);

private:
    friend class SqlQuery;
    sqlite3_stmt* prepare(const QString& sql);
    // The parameter names of a prepared statement, bare and in lower case.
    struct ParameterNames
    {
        QList<QByteArray> lowerNames;
        bool caseVariants = false; // some name stands in the statement in two spellings of case
    };
    static ParameterNames parameterNamesOf(sqlite3_stmt* statement);
    void bind(SqlQuery& query, const SqlParams& params);
    void release(sqlite3_stmt* statement, const QString& sql);
    [[noreturn]] void fail(const QString& context) const;

    sqlite3* m_db = nullptr;
    QString m_filePath;
    QList<QPair<QString, sqlite3_stmt*>> m_idle;
    QHash<sqlite3_stmt*, ParameterNames> m_parameterNames;
};

// Rolls back unless committed; a failed commit has rolled back too.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    void commit();

private:
    Database& m_database;
    bool m_open = true;
};
