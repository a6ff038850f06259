/*
 * Reads the scenarios whose Neu column is '1' from TblAufgaben and hands each to a row sink as six
 * cells, then offers three per-id updates that clear Neu and additionally set Vorgemerkt or
 * Deleted. Both loaders share one row reader and differ only in order and date form. All three
 * writers stamp DatensatzAktualisiert with the current time. An empty id list runs no statement.
 */
#include "scenarios/WasNeu.h"

#include "common/Stamps.h"
#include "scenarios/RouteNameCache.h"
#include "store/Database.h"
#include "store/StoredValueNames.h"

namespace {

void lade(Database& con, const QString& sql, bool anzeigeDatum, const WasNeu::RowSink& addRow)
{
    SqlQuery row = con.query(sql);
    // One route-name cache per load, so that each route number is looked up once however many rows
    // share it.
    RouteNameCache routes(con);
    while (row.next()) {
        const QString angelegt = row.value(QStringLiteral("DatensatzAngelegt"));
        // The cell order must match the column list in the header: the id goes fourth, which is
        // why idSpalte is 3.
        addRow({ routes.routenName(row.value(QStringLiteral("RoutenNummer"))),
            row.value(QStringLiteral("ScenarioName")), row.value(QStringLiteral("Lok")),
            row.value(QStringLiteral("id")), storedValueName(row.value(QStringLiteral("ScenarioClass"))),
            anzeigeDatum ? AnzeigeDatum(angelegt) : angelegt });
    }
}

// Used for both bookmarking ("1") and plain taking-over ("0"); VorgemerktDatum is stamped in both
// cases, also when the mark is cleared.
void setzeVormerkung(Database& con, const QStringList& ids, const QString& vorgemerkt)
{
    for (const QString& id : ids) {
        con.execute(QStringLiteral("update TblAufgaben set Neu=:Neu,Vorgemerkt=:Vorgemerkt,"
                                   "DatensatzAktualisiert=:DatensatzAktualisiert,VorgemerktDatum=:VorgemerktDatum "
                                   "where id=:id"),
            { { QStringLiteral("Neu"), QStringLiteral("0") }, { QStringLiteral("Vorgemerkt"), vorgemerkt },
                { QStringLiteral("DatensatzAktualisiert"), stampNow() },
                { QStringLiteral("VorgemerktDatum"), stampNow() }, { QStringLiteral("id"), id } });
    }
}

} // namespace

void WasNeu::ladeVoll(Database& con, const RowSink& addRow)
{
    lade(con, QStringLiteral("select * from TblAufgaben WHERE Neu ='1' ORDER BY DatensatzAngelegt DESC"), true, addRow);
}

void WasNeu::ladeEinfach(Database& con, const RowSink& addRow)
{
    lade(con, QStringLiteral("select * from TblAufgaben WHERE Neu ='1'"), false, addRow);
}

void WasNeu::vormerken(Database& con, const QStringList& ids)
{
    setzeVormerkung(con, ids, QStringLiteral("1"));
}

void WasNeu::uebernehmen(Database& con, const QStringList& ids)
{
    setzeVormerkung(con, ids, QStringLiteral("0"));
}

void WasNeu::alsGeloeschtMarkieren(Database& con, const QStringList& ids)
{
    for (const QString& id : ids) {
        // Deleting only sets the Deleted flag; the row stays in the table.
        con.execute(QStringLiteral("update TblAufgaben set Neu=:Neu,Deleted=:Deleted,"
                                   "DatensatzAktualisiert=:DatensatzAktualisiert where id=:id"),
            { { QStringLiteral("Neu"), QStringLiteral("0") }, { QStringLiteral("Deleted"), QStringLiteral("1") },
                { QStringLiteral("DatensatzAktualisiert"), stampNow() }, { QStringLiteral("id"), id } });
    }
}
