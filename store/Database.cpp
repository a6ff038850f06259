#include "store/Database.h"

#include "common/Cp1252.h"
#include "common/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>
#include <sqlite3.h>

namespace {

// A parameter name without its leading sign; a view, as binding runs for every statement of a scan.
template <typename View> View bareName(View name)
{
    if (!name.isEmpty()) {
        const QChar first(name.front());
        if (first == QLatin1Char(':') || first == QLatin1Char('@') || first == QLatin1Char('$'))
            return name.sliced(1);
    }
    return name;
}

constexpr int kIdleStatementLimit = 64;

unsigned char foldAsciiCase(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - ('a' - 'A')) : c;
}

// LIKE over single-byte texts: one byte is one character, the letters a to z match their capitals
// and every other byte only itself. SQLite's own LIKE reads texts as UTF-8 and would take every
// Windows-1252 umlaut for the same undecodable character, so "ü" would find "ö".
bool likeMatches(const unsigned char* pattern, const unsigned char* text, int escape)
{
    const unsigned char* starPattern = nullptr;
    const unsigned char* starText = nullptr;
    while (*text) {
        if (*pattern == '%') {
            starPattern = ++pattern;
            starText = text;
            continue;
        }
        const bool escaped = escape >= 0 && *pattern == escape && pattern[1];
        const unsigned char wanted = escaped ? pattern[1] : *pattern;
        if (*pattern && ((!escaped && wanted == '_') || foldAsciiCase(wanted) == foldAsciiCase(*text))) {
            pattern += escaped ? 2 : 1;
            ++text;
            continue;
        }
        if (!starPattern)
            return false;
        pattern = starPattern;
        text = ++starText;
    }
    while (*pattern == '%')
        ++pattern;
    return *pattern == 0;
}

void likeFunction(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    const auto* pattern = sqlite3_value_text(argv[0]);
    const auto* text = sqlite3_value_text(argv[1]);
    int escape = -1;
    if (argc == 3) {
        const auto* escapeText = sqlite3_value_text(argv[2]);
        if (!escapeText || sqlite3_value_bytes(argv[2]) != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = escapeText[0];
    }
    if (!pattern || !text) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, likeMatches(pattern, text, escape) ? 1 : 0);
}

} // namespace

// ---- SqlQuery ----

SqlQuery::SqlQuery(Database* database, sqlite3_stmt* statement, const QString& sql)
    : m_database(database)
    , m_statement(statement)
    , m_sql(sql)
{
}

SqlQuery::SqlQuery(SqlQuery&& other) noexcept
    : m_database(other.m_database)
    , m_statement(other.m_statement)
    , m_sql(std::move(other.m_sql))
    , m_done(other.m_done)
{
    other.m_statement = nullptr;
}

SqlQuery::~SqlQuery()
{
    if (m_statement)
        m_database->release(m_statement, m_sql);
}

bool SqlQuery::next()
{
    if (m_done)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    m_done = true;
    if (rc != SQLITE_DONE)
        m_database->fail(m_sql);
    return false;
}

int SqlQuery::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqlQuery::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

int SqlQuery::columnIndex(const QString& column) const
{
    const int columns = sqlite3_column_count(m_statement);
    for (int i = 0; i < columns; ++i) {
        if (column.compare(QLatin1String(sqlite3_column_name(m_statement, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DatabaseError(QStringLiteral("Feld '%1' nicht gefunden").arg(column));
}

QString SqlQuery::value(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!text)
        return {};
    return fromCp1252(text, sqlite3_column_bytes(m_statement, column));
}

QString SqlQuery::value(const QString& column) const
{
    return value(columnIndex(column));
}

bool SqlQuery::isNull(const QString& column) const
{
    return sqlite3_column_type(m_statement, columnIndex(column)) == SQLITE_NULL;
}

// ---- Database ----

Database::Database() = default;

Database::~Database()
{
    close();
}

void Database::open(const QString& fileText)
{
    close();
    // The file may not exist yet: resolve its folder and keep the name as written.
    const QString folder = resolvePath(folderPartOf(fileText));
    const QString name = fileText.mid(folderPartOf(fileText).size() + 1);
    QString real = folder.isEmpty() ? name : QDir(folder).filePath(name);
    const QString existing = resolvePath(fileText);
    if (QFileInfo::exists(existing))
        real = existing;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(real.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        sqlite3_close(db);
        throw DatabaseError(message);
    }
    m_db = db;
    m_filePath = real;
    // Several connections of this process may work on the same file.
    sqlite3_busy_timeout(m_db, 5000);
    // TblAufgaben has no index, so lookups scan it; a page cache that holds a large collection
    // (64 MB) keeps those scans in memory.
    sqlite3_exec(m_db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
    for (int arguments : { 2, 3 }) {
        sqlite3_create_function(
            m_db, "like", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &likeFunction, nullptr, nullptr);
    }
}

void Database::close()
{
    for (const auto& idle : std::as_const(m_idle))
        sqlite3_finalize(idle.second);
    m_idle.clear();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Database::fail(const QString& context) const
{
    Q_UNUSED(context);
    throw DatabaseError(m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("Keine Datenbankverbindung"));
}

sqlite3_stmt* Database::prepare(const QString& sql)
{
    if (!m_db)
        fail(sql);
    for (qsizetype i = 0; i < m_idle.size(); ++i) {
        if (m_idle[i].first == sql) {
            sqlite3_stmt* statement = m_idle.takeAt(i).second;
            return statement;
        }
    }
    const QByteArray bytes = toCp1252(sql);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, bytes.constData(), int(bytes.size()), &statement, nullptr) != SQLITE_OK)
        fail(sql);
    return statement;
}

void Database::release(sqlite3_stmt* statement, const QString& sql)
{
    // Reset the statement for its next use, and all bindings to NULL, so that a parameter left out
    // next time is NULL rather than an old value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (m_idle.size() >= kIdleStatementLimit) {
        sqlite3_finalize(m_idle.takeFirst().second);
    }
    m_idle.append({ sql, statement });
}

void Database::bind(sqlite3_stmt* statement, const SqlParams& params, const QString& sql)
{
    const int count = sqlite3_bind_parameter_count(statement);
    // SQLite finds each name by walking a list: look them up once per statement.
    QVarLengthArray<QLatin1String, 32> names(count);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        names[i - 1] = name ? bareName(QLatin1String(name)) : QLatin1String();
    }
    for (const SqlParam& param : params) {
        const QStringView wanted = bareName(QStringView(param.name));
        bool found = false;
        for (int i = 1; i <= count; ++i) {
            const QLatin1String name = names[i - 1];
            if (!name.data() || name.size() != wanted.size() || wanted.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            found = true;
            int rc;
            if (param.value) {
                const QByteArray bytes = toCp1252(*param.value);
                rc = sqlite3_bind_text(statement, i, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            } else {
                rc = sqlite3_bind_null(statement, i);
            }
            if (rc != SQLITE_OK) {
                release(statement, sql);
                fail(sql);
            }
        }
        if (!found) {
            release(statement, sql);
            throw DatabaseError(QStringLiteral("Parameter '%1' nicht gefunden").arg(param.name));
        }
    }
}

SqlQuery Database::query(const QString& sql, const SqlParams& params)
{
    sqlite3_stmt* statement = prepare(sql);
    bind(statement, params, sql);
    return SqlQuery(this, statement, sql);
}

void Database::execute(const QString& sql, const SqlParams& params)
{
    SqlQuery q = query(sql, params);
    while (q.next()) { }
}

QString Database::scalar(const QString& sql, const SqlParams& params)
{
    SqlQuery q = query(sql, params);
    return q.next() ? q.value(0) : QString();
}

int Database::count(const QString& sql, const SqlParams& params)
{
    return scalar(sql, params).toInt();
}

int Database::changes() const
{
    return m_db ? sqlite3_changes(m_db) : 0;
}

void Database::beginTransaction()
{
    execute(QStringLiteral("BEGIN"));
}

void Database::commit()
{
    execute(QStringLiteral("COMMIT"));
}

void Database::rollback()
{
    execute(QStringLiteral("ROLLBACK"));
}

// ---- Transaction ----

Transaction::Transaction(Database& database)
    : m_database(database)
{
    m_database.beginTransaction();
}

Transaction::~Transaction()
{
    if (m_open) {
        try {
            m_database.rollback();
        } catch (...) {
            // Nothing more can be done while unwinding.
        }
    }
}

void Transaction::commit()
{
    m_database.commit();
    m_open = false;
}
