/*
 * Fills the three status lists from TblAufgaben: each loader selects the rows whose mark column is
 * '1', newest mark date first, and passes one QStringList per row to the sink. Every fill makes
 * its own RouteNameCache, so each route's name is read once per fill. Weather and scenario class
 * go through storedValueName, mark dates through AnzeigeDatum, and the timetable's saved flag
 * through gespeichertText.
 */
#include "scenarios/StatusListen.h"

#include "common/Stamps.h"
#include "scenarios/RouteNameCache.h"
#include "scenarios/WasNeu.h"
#include "store/Database.h"
#include "store/StoredValueNames.h"

#include <QCoreApplication>

namespace {
// Reads a column by its ASCII name and gives the row's text for it.
QString text(const SqlQuery& row, const char* column)
{
    return row.value(QLatin1String(column));
}
} // namespace

void StatusListen::ladeFahrplan(Database& con, const RowSink& addRow)
{
    SqlQuery row = con.query(
        QStringLiteral("select * from TblAufgaben WHERE InFahrplan ='1' ORDER BY InFahrplanAufgenommen DESC"));
    // The cache lives only for this fill, so the next fill reads route names afresh.
    RouteNameCache routes(con);
    while (row.next()) {
        // The cell order must match the column list in the header and fahrplanIdSpalte, which
        // expects the id first.
        addRow({ text(row, "id"), routes.routenName(text(row, "RoutenNummer")), text(row, "ScenarioName"),
            text(row, "Lok"), text(row, "Aufgabendauer"), storedValueName(text(row, "Wetter")), text(row, "StartZeit"),
            AnzeigeDatum(text(row, "InFahrplanAufgenommen")), storedValueName(text(row, "ScenarioClass")),
            gespeichertText(text(row, "Gespeichert")) });
    }
}

void StatusListen::ladeVormerkungen(Database& con, const RowSink& addRow)
{
    SqlQuery row
        = con.query(QStringLiteral("select * from TblAufgaben WHERE Vorgemerkt ='1' ORDER BY VorgemerktDatum DESC"));
    RouteNameCache routes(con);
    while (row.next()) {
        // Here the id is the fourth cell, matching vormerkungenIdSpalte = 3; moving it means
        // changing that constant too.
        addRow({ routes.routenName(text(row, "RoutenNummer")), text(row, "ScenarioName"), text(row, "Lok"),
            text(row, "id"), text(row, "Aufgabendauer"), storedValueName(text(row, "Wetter")), text(row, "StartZeit"),
            AnzeigeDatum(text(row, "VorgemerktDatum")), storedValueName(text(row, "ScenarioClass")) });
    }
}

void StatusListen::ladeAbgeschlossene(Database& con, const RowSink& addRow)
{
    SqlQuery row = con.query(
        QStringLiteral("select * from TblAufgaben WHERE AufgabeAbgeschlossen ='1' ORDER BY AufgAbgDatum DESC"));
    RouteNameCache routes(con);
    while (row.next()) {
        addRow({ text(row, "id"), routes.routenName(text(row, "RoutenNummer")), text(row, "ScenarioName"),
            text(row, "Lok"), text(row, "Aufgabendauer"), storedValueName(text(row, "Wetter")), text(row, "StartZeit"),
            AnzeigeDatum(text(row, "AufgAbgDatum")), storedValueName(text(row, "ScenarioClass")),
            text(row, "Bewertung") });
    }
}

QString StatusListen::gespeichertText(const QString& gespeichert)
{
    if (gespeichert == QLatin1String("1"))
        return QCoreApplication::translate("StatusListen", "Ja");
    if (gespeichert == QLatin1String("0"))
        return QCoreApplication::translate("StatusListen", "Nein");
    // Any other text, an empty cell included, is shown as stored.
    return gespeichert;
}

void StatusListen::hebeVormerkungenAuf(Database& con, const QStringList& ids)
{
    // Clearing a bookmark writes exactly what taking a new scenario over without a mark writes.
    WasNeu::uebernehmen(con, ids);
}
