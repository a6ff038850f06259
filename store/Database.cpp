#include "store/Database.h"

#include "common/Cp1252.h"
#include "content/PathResolver.h"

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
    , m_texts(std::move(other.m_texts))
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

QByteArrayView SqlQuery::bytes(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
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
    // Read through a mapping of the file rather than copied into that cache: a scan of a table of
    // ten thousand scenarios then takes its pages straight from the system's file cache instead of
    // filling (and faulting in) megabytes of fresh heap. Applies to databases attached later too.
    sqlite3_exec(m_db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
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
    m_parameterNames.clear();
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
    m_parameterNames.insert(statement, parameterNamesOf(statement));
    return statement;
}

void Database::release(sqlite3_stmt* statement, const QString& sql)
{
    // Reset the statement for its next use, and all bindings to NULL, so that a parameter left out
    // next time is NULL rather than an old value.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (m_idle.size() >= kIdleStatementLimit) {
        sqlite3_stmt* oldest = m_idle.takeFirst().second;
        m_parameterNames.remove(oldest);
        sqlite3_finalize(oldest);
    }
    m_idle.append({ sql, statement });
}

Database::ParameterNames Database::parameterNamesOf(sqlite3_stmt* statement)
{
    ParameterNames names;
    const int count = sqlite3_bind_parameter_count(statement);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(statement, i);
        names.lowerNames.append(name ? QByteArray(bareName(QLatin1String(name)).data()).toLower() : QByteArray());
    }
    for (int i = 0; i < count && !names.caseVariants; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (!names.lowerNames[i].isEmpty() && names.lowerNames[i] == names.lowerNames[j])
                names.caseVariants = true;
        }
    }
    return names;
}

namespace {

// Whether a parameter name as a caller writes it is the statement's name, compared without
// regard to case; statement names are ASCII and held in lower case.
bool sameName(const QByteArray& lowerName, QStringView wanted)
{
    if (lowerName.size() != wanted.size() || lowerName.isEmpty())
        return false;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        char16_t c = wanted[i].unicode();
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
        if (c != static_cast<unsigned char>(lowerName[i]))
            return false;
    }
    return true;
}

} // namespace

void Database::bind(SqlQuery& query, const SqlParams& params)
{
    sqlite3_stmt* statement = query.m_statement;
    const ParameterNames& names = m_parameterNames[statement];
    const int count = int(names.lowerNames.size());

    // All texts go into one buffer that stays with the query until the statement is reset, so
    // SQLite uses them where they are; it is sized first and never moves.
    qsizetype total = 0;
    for (const SqlParam& param : params)
        total += param.value ? param.value->size() : 0;
    query.m_texts.clear();
    query.m_texts.reserve(total);
    for (qsizetype p = 0; p < params.size(); ++p) {
        const SqlParam& param = params[p];
        const QStringView wanted = bareName(QStringView(param.name));
        const char* text = nullptr;
        qsizetype size = 0;
        if (param.value) {
            text = query.m_texts.constData() + query.m_texts.size();
            size = param.value->size();
            appendCp1252(query.m_texts, *param.value);
        }
        const auto bindAt = [&](int index) {
            const int rc = param.value ? sqlite3_bind_text(statement, index, text, int(size), SQLITE_STATIC)
                                       : sqlite3_bind_null(statement, index);
            if (rc != SQLITE_OK)
                fail(query.m_sql);
        };
        // Callers mostly give the parameters in the statement's order. A name written in more than
        // one spelling of case stands for several of the statement's parameters.
        if (p < count && !names.caseVariants && sameName(names.lowerNames[p], wanted)) {
            bindAt(int(p) + 1);
            continue;
        }
        bool found = false;
        for (int i = 0; i < count; ++i) {
            if (sameName(names.lowerNames[i], wanted)) {
                bindAt(i + 1);
                found = true;
            }
        }
        if (!found)
            throw DatabaseError(QStringLiteral("Parameter '%1' nicht gefunden").arg(param.name));
    }
}

SqlQuery Database::query(const QString& sql, const SqlParams& params)
{
    SqlQuery query(this, prepare(sql), sql);
    bind(query, params);
    return query;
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

void Database::beginTransaction()
{
    execute(QStringLiteral("BEGIN"));
}

void Database::commit()
{
    try {
        execute(QStringLiteral("COMMIT"));
    } catch (const DatabaseError&) {
        // SQLite keeps the transaction open when COMMIT fails (another connection still reads, the
        // disk is full). Left open, every later write would join it, report success and be lost.
        try {
            rollback();
        } catch (const DatabaseError&) {
            // The failed commit is the error to report.
        }
        throw;
    }
}

void Database::rollback()
{
    if (inTransaction())
        execute(QStringLiteral("ROLLBACK"));
}

bool Database::inTransaction() const
{
    return m_db && !sqlite3_get_autocommit(m_db);
}

void Database::setBusyTimeout(int milliseconds)
{
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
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
    // A failed commit has rolled back already.
    m_open = false;
    m_database.commit();
}
