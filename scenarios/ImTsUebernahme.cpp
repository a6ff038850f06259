/*
 * Counts and sets the player's mark "Aufgabe abgeschlossen" on the scenarios the finder lists
 * under the choice of scenarios the simulator has completed. Both functions build their conditions
 * through one helper. It rejects any other choice, attaches the simulator database and narrows the
 * finder's conditions to rows still lacking the mark. markiereAlle runs a single update inside a
 * transaction and reads its change count before committing.
 */
#include "scenarios/ImTsUebernahme.h"

#include "common/FkError.h"
#include "common/Stamps.h"
#include "store/Database.h"
#include "store/SimulatorDatabase.h"
#include <QCoreApplication>

namespace {

// The listed scenarios that lack the mark; only the simulator's successful completions qualify.
SuchStatement ohneMarkeBedingungen(Database& con, const AufgabenFilter& filter)
{
    // Checked before anything is attached or run, so a wrong choice leaves the connection as it
    // was.
    if (filter.div != AufgabenSuche::imTsAbgeschlossenItem())
        throw FkError(
            QCoreApplication::translate("ImTsUebernahme", "Übernommen werden nur die im TS abgeschlossenen Aufgaben."));
    // The simulator database is attached to the connection before any statement built from these
    // conditions runs on it.
    SimulatorDatabase::attach(con);
    SuchStatement s = AufgabenSuche::suchBedingungen(filter);
    // A NULL in AufgabeAbgeschlossen does not pass this test either, since a comparison with NULL
    // is never true.
    s.sql += QStringLiteral(" and TblAufgaben.AufgabeAbgeschlossen <> '1'");
    return s;
}

} // namespace

int ImTsUebernahme::ohneMarke(Database& con, const AufgabenFilter& filter)
{
    const SuchStatement s = ohneMarkeBedingungen(con, filter);
    return con.count(QStringLiteral("select count(*) ") + s.sql, s.params);
}

int ImTsUebernahme::markiereAlle(Database& con, const AufgabenFilter& filter)
{
    SuchStatement s = ohneMarkeBedingungen(con, filter);
    // One stamp for all four columns and all rows, so they carry the same time.
    const QString jetzt = stampNow();
    s.params.append({ QStringLiteral("Jetzt"), jetzt });
    Transaction transaction(con);
    // s.sql starts at the from clause, so the same text serves both the count and this rowid
    // subquery.
    con.execute(QStringLiteral("update TblAufgaben set AufgabeAbgeschlossen='1',AufgAbgDatum=:Jetzt,"
                               "ZuletztGefahren=:Jetzt,DatensatzAktualisiert=:Jetzt,InFahrplan='0',"
                               "InFahrplanAufgenommen='',Gespeichert='0' where TblAufgaben.rowid in "
                               "(select TblAufgaben.rowid ")
            + s.sql + QLatin1Char(')'),
        s.params);
    // changes() is read inside the transaction, right after the update, so it counts exactly the
    // rows this update set.
    const int gesetzt = con.count(QStringLiteral("select changes()"));
    transaction.commit();
    return gesetzt;
}
