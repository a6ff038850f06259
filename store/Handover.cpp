/*
 * Hands one value to the next window through TblUebergabe: a writer empties the table before
 * inserting its single row, so a reader's scalar query finds just that row.
 */
#include "store/Handover.h"

#include "store/Database.h"

void uebergebeId(Database& con, const QString& id)
{
    con.execute(QStringLiteral("DELETE FROM TblUebergabe"));
    con.execute(QStringLiteral("INSERT INTO TblUebergabe (ID) VALUES (:ID)"), { { QStringLiteral("ID"), id } });
}

void uebergebeLok(Database& con, const QString& lok)
{
    con.execute(QStringLiteral("DELETE FROM TblUebergabe"));
    // The ID column of this row stays NULL, which leseUebergabeId reads as an empty text.
    con.execute(QStringLiteral("INSERT INTO TblUebergabe (Lok) VALUES (:Lok)"), { { QStringLiteral("Lok"), lok } });
}

QString leseUebergabeId(Database& con)
{
    return con.scalar(QStringLiteral("select ID from TblUebergabe"));
}

QString leseUebergabeLok(Database& con)
{
    return con.scalar(QStringLiteral("select Lok from TblUebergabe"));
}
