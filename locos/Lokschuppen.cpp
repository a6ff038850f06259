/*
 * Reads TblLoks and TblAufgaben for the loco shed windows. The lists come through ersteSpalte,
 * which keeps column 0 of each row. The search wraps each filter in % through enthaelt. The count
 * lines are translations whose wording follows the number through %n.
 */
#include "locos/Lokschuppen.h"

#include "store/Database.h"

#include <QCoreApplication>

namespace {

// Rows keep query order; no rows give an empty list.
QStringList ersteSpalte(Database& con, const QString& sql, const SqlParams& params = {})
{
    QStringList werte;
    SqlQuery query = con.query(sql, params);
    while (query.next())
        werte << query.value(0);
    return werte;
}

QString enthaelt(const QString& text)
{
    // "BR" becomes "%BR%". An empty filter becomes "%%", which matches any non-NULL value, so that
    // filter does not narrow the search.
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace

namespace Lokschuppen {

LokDaten leseLok(Database& con, const QString& name)
{
    LokDaten lok;
    SqlQuery query
        = con.query(QStringLiteral("select * from TblLoks where Lok = :Lok"), { { QStringLiteral("Lok"), name } });
    // With no row, all fields stay empty. With several rows, only the first is read.
    if (!query.next())
        return lok;
    // The name is taken from the row rather than the parameter.
    lok.Lok = query.value(QStringLiteral("Lok"));
    lok.LokKategorie = query.value(QStringLiteral("LokKategorie"));
    lok.LokProvider = query.value(QStringLiteral("LokProvider"));
    lok.LokInformation = query.value(QStringLiteral("LokInformation"));
    lok.LokHandhabung = query.value(QStringLiteral("LokHandhabung"));
    lok.Komentar = query.value(QStringLiteral("Komentar"));
    lok.LokoHTML = query.value(QStringLiteral("LokoHTML"));
    lok.LokPDF = query.value(QStringLiteral("LokPDF"));
    lok.UserPDF = query.value(QStringLiteral("UserPDF"));
    return lok;
}

QStringList alleLoks(Database& con)
{
    QStringList namen;
    SqlQuery query
        = con.query(QStringLiteral("Select * FROM TblLoks WHERE Deleted = '0'GROUP BY Lok ORDER BY Lok ASC"));
    while (query.next())
        namen << query.value(QStringLiteral("Lok"));
    return namen;
}

QStringList kategorien(Database& con)
{
    // Each distinct category appears once, in ascending order.
    return ersteSpalte(
        con, QStringLiteral("Select LokKategorie FROM TblLoks GROUP BY LokKategorie ORDER BY LokKategorie ASC"));
}

QStringList provider(Database& con)
{
    return ersteSpalte(
        con, QStringLiteral("Select LokProvider FROM TblLoks GROUP BY LokProvider ORDER BY LokProvider ASC"));
}

QStringList sucheLoks(Database& con, const QString& name, const QString& kategorie, const QString& provider)
{
    return ersteSpalte(con,
        QStringLiteral("Select Lok FROM TblLoks WHERE Deleted = '0' AND Lok LIKE :Lok AND LokKategorie LIKE "
                       ":LokKategorie AND LokProvider LIKE :LokProvider ORDER BY Lok ASC"),
        {
            { QStringLiteral("Lok"), enthaelt(name) },
            { QStringLiteral("LokKategorie"), enthaelt(kategorie) },
            { QStringLiteral("LokProvider"), enthaelt(provider) },
        });
}

int aufgabenZahl(Database& con, const QString& name)
{
    // Counts by exact equality, unlike the LIKE of sucheLoks.
    return con.count(
        QStringLiteral("Select Count(*) FROM TblAufgaben WHERE Lok = :Lok"), { { QStringLiteral("Lok"), name } });
}

QString zaehlZeile(int anzahl)
{
    // The translation picks the form by anzahl, so 1 and 5 can read differently.
    return QCoreApplication::translate("Lokschuppen", "Ich habe %n Lok(s) Gefunden !", nullptr, anzahl);
}

QString nutzungsZeile(int anzahl)
{
    // Zero gives an empty line so the window shows nothing; 3 gives "Die Lok wird in 3 Aufgaben
    // gefahren."
    return anzahl == 0
        ? QString()
        : QCoreApplication::translate("Lokschuppen", "Die Lok wird in %n Aufgaben gefahren.", nullptr, anzahl);
}

} // namespace Lokschuppen
