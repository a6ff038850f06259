/*
 * Keeps the player's blueprint swap rules in TblTauschRegeln of the player file, each function on
 * a local connection opened on the program folder. Writes run inside a Transaction and are
 * committed only after every statement has run.
 */
#include "store/SwapRules.h"

#include "common/Stamps.h"
#include "content/PathResolver.h"
#include "store/Database.h"
#include "store/PlayerFile.h"

namespace SwapRules {

void remember(const QString& programFolder, const QString& alt, const QString& neu)
{
    Database con;
    PlayerFile::open(con, programFolder);
    // The old rule goes only together with the new one.
    Transaction transaktion(con);
    con.execute(QStringLiteral("DELETE FROM TblTauschRegeln WHERE Alt = :Alt"), { { QStringLiteral("Alt"), alt } });
    con.execute(QStringLiteral("INSERT INTO TblTauschRegeln (Alt, Neu, Datum) VALUES (:Alt, :Neu, :Datum)"),
        { { QStringLiteral("Alt"), alt }, { QStringLiteral("Neu"), neu }, { QStringLiteral("Datum"), stampNow() } });
    transaktion.commit();
}

QList<SwapRule> list(const QString& programFolder)
{
    QList<SwapRule> regeln;
    // Checked before opening, so that listing never creates the player file; an absent file gives
    // the empty list.
    if (!fileExists(PlayerFile::fileIn(programFolder)))
        return regeln;
    Database con;
    PlayerFile::open(con, programFolder);
    SqlQuery zeile
        = con.query(QStringLiteral("SELECT Alt, Neu, Datum FROM TblTauschRegeln ORDER BY Datum DESC, rowid DESC"));
    while (zeile.next())
        regeln.append({ zeile.value(0), zeile.value(1), zeile.value(2) });
    return regeln;
}

bool remove(const QString& programFolder, const QString& alt)
{
    if (!fileExists(PlayerFile::fileIn(programFolder)))
        return false;
    Database con;
    PlayerFile::open(con, programFolder);
    Transaction transaktion(con);
    // Counted in the same transaction as the delete, so the answer matches what was removed.
    const int vorher = con.count(
        QStringLiteral("SELECT COUNT(*) FROM TblTauschRegeln WHERE Alt = :Alt"), { { QStringLiteral("Alt"), alt } });
    con.execute(QStringLiteral("DELETE FROM TblTauschRegeln WHERE Alt = :Alt"), { { QStringLiteral("Alt"), alt } });
    transaktion.commit();
    return vorher > 0;
}

} // namespace SwapRules
