/*
 * Loads one TblAufgaben row into AufgabeDaten, by id or by scenario name, through one shared
 * helper. The helper adds the route's name through RouteNameCache and the loco's LokoHTML value
 * from TblLoks. The file also turns a difficulty value into the number of its picture.
 */
#include "scenarios/AufgabeDaten.h"

#include "scenarios/RouteNameCache.h"
#include "store/Database.h"

#include <QStringList>

namespace {

AufgabeDaten lade(Database& con, const QString& sql, const SqlParams& params)
{
    AufgabeDaten d;
    {
        // The query is scoped so that its SqlQuery is gone before the two lookups below run on the
        // same connection.
        SqlQuery row = con.query(sql, params);
        // Only the first row is read, so a name shared by several rows gives the first one the
        // query returns.
        if (row.next()) {
            d.gefunden = true;
            d.id = row.value(QStringLiteral("id"));
            d.RoutenNummer = row.value(QStringLiteral("RoutenNummer"));
            d.ScenarioNummer = row.value(QStringLiteral("ScenarioNummer"));
            d.ScenarioClass = row.value(QStringLiteral("ScenarioClass"));
            d.InFahrplan = row.value(QStringLiteral("InFahrplan"));
            d.ScenarioName = row.value(QStringLiteral("ScenarioName"));
            d.AufgabeAbgeschlossen = row.value(QStringLiteral("AufgabeAbgeschlossen"));
            d.Vorgemerkt = row.value(QStringLiteral("Vorgemerkt"));
            d.NieWieder = row.value(QStringLiteral("NieWieder"));
            d.StartZeit = row.value(QStringLiteral("StartZeit"));
            d.Beschreibung = row.value(QStringLiteral("Beschreibung"));
            d.Briefing = row.value(QStringLiteral("Briefing"));
            d.Startpunkt = row.value(QStringLiteral("Startpunkt"));
            d.Lok = row.value(QStringLiteral("Lok"));
            d.StartDatum = row.value(QStringLiteral("StartDatum"));
            d.Jahreszeit = row.value(QStringLiteral("Jahreszeit"));
            d.Wetter = row.value(QStringLiteral("Wetter"));
            d.Schwierigkeitsgrad = row.value(QStringLiteral("Schwierigkeitsgrad"));
            d.Bewertung = row.value(QStringLiteral("Bewertung"));
            d.Komentar = row.value(QStringLiteral("Komentar"));
            d.DatensatzAktualisiert = row.value(QStringLiteral("DatensatzAktualisiert"));
            // A missing or non-numeric duration becomes 0 through toInt.
            d.Aufgabendauer = row.value(QStringLiteral("Aufgabendauer")).toInt();
            d.InFahrplanAufgenommen = row.value(QStringLiteral("InFahrplanAufgenommen"));
            d.AufgAbgDatum = row.value(QStringLiteral("AufgAbgDatum"));
            d.Gespeichert = row.value(QStringLiteral("Gespeichert"));
            d.ZuletztGefahren = row.value(QStringLiteral("ZuletztGefahren"));
            d.VorgemerktDatum = row.value(QStringLiteral("VorgemerktDatum"));
        }
    }
    // These lookups run even when no row was found, and then use the empty route number and loco.
    d.RoutenName = RouteNameCache(con).routenName(d.RoutenNummer);
    d.LokoHTML = con.scalar(
        QStringLiteral("select LokoHTML from TblLoks where Lok=:Lok"), { { QStringLiteral("Lok"), d.Lok } });
    return d;
}

} // namespace

AufgabeDaten ladeAufgabeNachId(Database& con, const QString& id)
{
    return lade(con, QStringLiteral("select * from TblAufgaben where ID=:ID"), { { QStringLiteral("ID"), id } });
}

AufgabeDaten ladeAufgabeNachName(Database& con, const QString& name)
{
    return lade(con, QStringLiteral("select * from TblAufgaben where ScenarioName=:ScenarioName"),
        { { QStringLiteral("ScenarioName"), name } });
}

int schwierigkeitsBildNummer(const QString& schwierigkeitsgrad)
{
    static const QStringList stufen
        = { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4") };
    // indexOf gives -1 for any unlisted value, so +1 yields 0. For example, "3" is at index 2 and
    // gives picture 3.
    return int(stufen.indexOf(schwierigkeitsgrad)) + 1;
}
