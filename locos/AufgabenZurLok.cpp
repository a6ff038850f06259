/*
 * Gathers the rows of the list window for one loco. Each TblAufgaben row whose Lok matches becomes
 * one row of nine cells. Route names are looked up once per route number and cached for the rest
 * of the pass. Weather and class go through storedValueName, and the two flags go through
 * markText. After the pass, the header values come from the TblLoks row of the Lok read last.
 */
#include "locos/AufgabenZurLok.h"

#include "store/Database.h"
#include "store/StoredValueNames.h"

#include <QCoreApplication>
#include <QHash>

namespace AufgabenZurLok {

QString markText(const QString& wert)
{
    // The comparison is exact, so a value such as " 1" or "true" is shown as stored.
    if (wert == QLatin1String("1"))
        return QCoreApplication::translate("AufgabenZurLok", "Ja");
    if (wert == QLatin1String("0"))
        return QCoreApplication::translate("AufgabenZurLok", "Nein");
    return wert;
}

AufgabenZurLokDaten lese(Database& con, const QString& lok)
{
    AufgabenZurLokDaten daten;
    // Keyed by route number, so ten scenarios on one route cost one TblRouten query; the answer
    // for a number without a route row is cached too.
    QHash<QString, QString> routenNamen;
    QString letzteLok;
    SqlQuery query
        = con.query(QStringLiteral("select * from TblAufgaben where Lok = :Lok"), { { QStringLiteral("Lok"), lok } });
    while (query.next()) {
        const QString nummer = query.value(QStringLiteral("RoutenNummer"));
        auto route = routenNamen.constFind(nummer);
        if (route == routenNamen.constEnd()) {
            route = routenNamen.insert(nummer,
                con.scalar(QStringLiteral("select RoutenName from TblRouten where RoutenNummer = :RoutenNummer"),
                    { { QStringLiteral("RoutenNummer"), nummer } }));
        }
        daten.zeilen.append({
            query.value(QStringLiteral("id")),
            route.value(),
            query.value(QStringLiteral("ScenarioName")),
            query.value(QStringLiteral("Aufgabendauer")),
            storedValueName(query.value(QStringLiteral("Wetter"))),
            query.value(QStringLiteral("StartZeit")),
            storedValueName(query.value(QStringLiteral("ScenarioClass"))),
            markText(query.value(QStringLiteral("AufgabeAbgeschlossen"))),
            markText(query.value(QStringLiteral("InFahrplan"))),
        });
        // Overwritten on each row, so the header follows the last row read.
        letzteLok = query.value(QStringLiteral("Lok"));
    }
    // With no rows, TblLoks is never queried and every header field stays empty.
    if (daten.zeilen.isEmpty())
        return daten;
    SqlQuery lokQuery
        = con.query(QStringLiteral("select LokoHTML, LokProvider, LokKategorie from TblLoks where Lok = :Lok"),
            { { QStringLiteral("Lok"), letzteLok } });
    daten.lok = letzteLok;
    // A loco with scenarios but no TblLoks row keeps its name while the other three fields stay
    // empty.
    if (lokQuery.next()) {
        daten.lokoHtml = lokQuery.value(0);
        daten.provider = lokQuery.value(1);
        daten.kategorie = lokQuery.value(2);
    }
    return daten;
}

} // namespace AufgabenZurLok
