/*
 * Runs the route browser's SQL on TblRouten, TblAufgaben and TblLoks through Database, binding
 * every selecting value as a named parameter. collect builds the lists by walking a query to its
 * end. firstRoute reads single routes and looks only at the first row. The scenario loader passes
 * each row to the caller's callback as display text, turning stored marks and value names into
 * readable words.
 */
#include "routes/RouteQueries.h"

#include "common/LineEnds.h"
#include "common/Stamps.h"
#include "store/Database.h"
#include "store/StoredValueNames.h"

#include <QCoreApplication>

#include <QHash>

namespace {

// Reads the column by name, as text.
QString text(const SqlQuery& row, const char* column)
{
    return row.value(QLatin1String(column));
}

// Names and numbers are appended in the same pass, so index i of both lists belongs to one row and
// count equals their length.
RouteLists collect(SqlQuery& row)
{
    RouteLists lists;
    while (row.next()) {
        lists.names << text(row, "RoutenName");
        lists.numbers << text(row, "RoutenNummer");
        ++lists.count;
    }
    return lists;
}

// The query is taken by value. With no row the result is nullopt, and any further rows are
// ignored.
std::optional<RouteRecord> firstRoute(SqlQuery row)
{
    if (!row.next())
        return std::nullopt;
    return RouteRecord { text(row, "RoutenNummer"), text(row, "RoutenName"), text(row, "Komentar") };
}

} // namespace

RouteLists listAllRoutes(Database& con)
{
    SqlQuery row = con.query(QStringLiteral("select * from TblRouten"));
    return collect(row);
}

RouteLists searchRoutes(Database& con, const QString& namePart)
{
    // The % on each side matches the text anywhere in the name: for example, "Nord" is bound as
    // "%Nord%".
    SqlQuery row
        = con.query(QStringLiteral("select * from TblRouten WHERE RoutenName LIKE :Suche ORDER BY RoutenName ASC"),
            { { QStringLiteral("Suche"), QLatin1Char('%') + namePart + QLatin1Char('%') } });
    return collect(row);
}

std::optional<RouteRecord> routeByNumber(Database& con, const QString& number)
{
    return firstRoute(con.query(QStringLiteral("select * from TblRouten WHERE RoutenNummer = :Nummer"),
        { { QStringLiteral("Nummer"), number } }));
}

std::optional<RouteRecord> routeByName(Database& con, const QString& name)
{
    return firstRoute(con.query(
        QStringLiteral("select * from TblRouten WHERE RoutenName = :Name"), { { QStringLiteral("Name"), name } }));
}

int countRouteScenarios(Database& con, const QString& number)
{
    // NieWieder is compared with the text '0', the same filter as in loadRouteScenarios, so this
    // count matches the number of rows the list gets.
    return con.count(QStringLiteral("select count(*) from TblAufgaben WHERE RoutenNummer = :Nummer AND NieWieder ='0'"),
        { { QStringLiteral("Nummer"), number } });
}

void saveRouteComment(Database& con, const QString& number, const QString& comment)
{
    // Any line breaks in the comment are stored as CR LF by withCrLf. LetzteAenderung gets the
    // current stamp on every save.
    con.execute(QStringLiteral("UPDATE TblRouten SET Komentar = :Komentar, LetzteAenderung = :Datum"
                               " WHERE RoutenNummer = :Nummer"),
        { { QStringLiteral("Komentar"), withCrLf(comment) }, { QStringLiteral("Datum"), stampNow() },
            { QStringLiteral("Nummer"), number } });
}

void loadRouteScenarios(Database& con, const QString& number, const std::function<void(const QStringList&)>& addRow)
{
    SqlQuery row = con.query(QStringLiteral("select * from TblAufgaben WHERE RoutenNummer = :Nummer AND NieWieder ='0'"
                                            " ORDER BY ScenarioName ASC"),
        { { QStringLiteral("Nummer"), number } });
    // A route's scenarios share few locos; each is looked up once.
    QHash<QString, QString> categories;
    // Each row is turned into one list row in scenario name order.
    while (row.next()) {
        const QString lok = text(row, "Lok");
        auto category = categories.constFind(lok);
        // On a miss the category is fetched and cached. insert returns an iterator to the new
        // entry, so category.value() below works in both cases. For example, 30 scenarios that use
        // 3 locos cost 3 lookups.
        if (category == categories.constEnd()) {
            category = categories.insert(lok,
                con.scalar(QStringLiteral("select LokKategorie from TblLoks WHERE Lok = :Lok"),
                    { { QStringLiteral("Lok"), lok } }));
        }
        // The cell order must match the column order set in TFrmRouten: ID first, then name,
        // number and so on, ending with the two marks.
        addRow({ text(row, "id"), text(row, "ScenarioName"), text(row, "ScenarioNummer"),
            storedValueName(text(row, "ScenarioClass")), text(row, "Aufgabendauer"), lok,
            storedValueName(category.value()), text(row, "StartZeit"), text(row, "Schwierigkeitsgrad"),
            storedValueName(text(row, "Wetter")), markText(text(row, "InFahrplan")),
            markText(text(row, "AufgabeAbgeschlossen")) });
    }
}

// Only the exact texts "1" and "0" are translated, so a value such as "true" or an empty text is
// shown unchanged.
QString markText(const QString& mark)
{
    if (mark == QLatin1String("1"))
        return QCoreApplication::translate("RouteQueries", "Ja");
    if (mark == QLatin1String("0"))
        return QCoreApplication::translate("RouteQueries", "Nein");
    return mark;
}
