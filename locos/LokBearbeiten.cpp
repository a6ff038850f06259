/*
 * Writes the values of the loco edit window back to the loco's TblLoks row in one update.
 */
#include "locos/LokBearbeiten.h"

#include "common/LineEnds.h"
#include "common/Stamps.h"
#include "store/Database.h"

namespace LokBearbeiten {

void speichere(Database& con, const QString& lok, const LokAenderung& werte)
{
    // LokPDF is not in the set list, so a manual assigned through ManualeKatalog::weiseZu survives
    // the edit. LastUpdate takes the current stamp on every call, even when no text changed.
    con.execute(QStringLiteral("update TblLoks set  LokoHTML=:LokoHTML,UserPDF=:UserPDF,LokInformation=:LokInformation,"
                               "LokHandhabung=:LokHandhabung,Komentar=:Komentar,LastUpdate=:LastUpdate "
                               "where Lok=:Lok"),
        {
            { QStringLiteral("LokoHTML"), werte.LokoHTML },
            { QStringLiteral("UserPDF"), werte.UserPDF },
            { QStringLiteral("LokInformation"), withCrLf(werte.LokInformation) },
            { QStringLiteral("LokHandhabung"), withCrLf(werte.LokHandhabung) },
            { QStringLiteral("Komentar"), withCrLf(werte.Komentar) },
            { QStringLiteral("LastUpdate"), regionalStampNow() },
            { QStringLiteral("Lok"), lok },
        });
}

} // namespace LokBearbeiten
