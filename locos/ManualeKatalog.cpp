/*
 * Reads the TblManuals catalogue for the manuals window and assigns a manual to a loco. pfadZu
 * looks up the folder of a file name, and pdfDatei joins the folder to the name. weiseZu stores
 * the result in TblLoks.LokPDF, where LokDateien::pdfDatei later accepts it only inside the
 * manuals folder.
 */
#include "locos/ManualeKatalog.h"

#include "common/Stamps.h"
#include "content/ContainedPath.h"
#include "store/Database.h"

#include <QCoreApplication>

namespace ManualeKatalog {

QStringList anzeigen(Database& con)
{
    QStringList namen;
    // GROUP BY Anzeige shows each display name once.
    SqlQuery query = con.query(QStringLiteral("Select * FROM TblManuals GROUP BY Anzeige ORDER BY Anzeige ASC"));
    while (query.next())
        namen << query.value(QStringLiteral("Anzeige"));
    return namen;
}

QStringList suche(Database& con, const QString& text)
{
    QStringList namen;
    // Matches on Dateiname but lists Anzeige. Without grouping, a file catalogued in two folders
    // appears twice.
    SqlQuery query = con.query(
        QStringLiteral("Select Anzeige FROM TblManuals WHERE Dateiname LIKE :Dateiname ORDER BY Anzeige ASC"),
        { { QStringLiteral("Dateiname"), QLatin1Char('%') + text + QLatin1Char('%') } });
    while (query.next())
        namen << query.value(0);
    return namen;
}

QString zaehlZeileOeffnen(int anzahl)
{
    return QCoreApplication::translate("ManualeKatalog", "Ich habe %n Anleitungen gefunden !", nullptr, anzahl);
}

QString zaehlZeileSuche(int anzahl)
{
    // Differs from the text above only in "Gefunden", so each source text carries its own
    // translation.
    return QCoreApplication::translate("ManualeKatalog", "Ich habe %n Anleitungen Gefunden !", nullptr, anzahl);
}

QString pfadZu(Database& con, const QString& dateiname)
{
    return con.scalar(QStringLiteral("Select Pfad FROM TblManuals WHERE Dateiname = :Dateiname"),
        { { QStringLiteral("Dateiname"), dateiname } });
}

std::optional<QString> pdfDatei(Database& con, const QString& dateiname)
{
    const QString pfad = pfadZu(con, dateiname);
    // A name the catalogue lacks is returned bare, without the separator check below.
    if (pfad.isEmpty())
        return dateiname;
    // A stored or typed name with separators would reach beyond the catalogued folder.
    if (!isPlainName(dateiname))
        return std::nullopt;
    // The folder ends in its last backslash, as ManualeScan::teile stores it; "...\Manuals\X\" and
    // "a.pdf" give "...\Manuals\X\a.pdf".
    return pfad + dateiname;
}

std::optional<QString> weiseZu(Database& con, const QString& lok, const QString& dateiname)
{
    const std::optional<QString> datei = pdfDatei(con, dateiname);
    // The refusal comes before the update, so the loco row stays unchanged.
    if (!datei)
        return std::nullopt;
    con.execute(QStringLiteral("Update TblLoks set LokPDF = :LokPDF, LastUpdate = :LastUpdate WHERE Lok = :Lok"),
        {
            { QStringLiteral("LokPDF"), *datei },
            { QStringLiteral("LastUpdate"), regionalStampNow() },
            { QStringLiteral("Lok"), lok },
        });
    // Returned even when no loco row matched and nothing was written.
    return QCoreApplication::translate("ManualeKatalog", "Bedienungsanleitung wurde der Lok %1 zugeordnet.").arg(lok);
}

} // namespace ManualeKatalog
