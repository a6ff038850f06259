#include "scenarios/MakeUndelete.h"

#include "common/ContainedPath.h"
#include "common/FileOperations.h"
#include "common/Stamps.h"
#include "scenarios/RouteNameCache.h"
#include "store/Database.h"

namespace {

QString text(const SqlQuery& row, const char* column)
{
    return row.value(QLatin1String(column));
}

QString routesFolder(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes");
}

} // namespace

void MakeUndelete::ladeGeloeschte(Database& con, const RowSink& addRow)
{
    SqlQuery row = con.query(QStringLiteral("select * from TblAufgaben WHERE Deleted ='1'"));
    RouteNameCache routes(con);
    while (row.next()) {
        addRow({ text(row, "id"), routes.routenName(text(row, "RoutenNummer")), text(row, "ScenarioName"),
            text(row, "ScenarioClass"), AnzeigeDatum(text(row, "DatensatzAktualisiert")) });
    }
}

void MakeUndelete::stelleWiederHer(Database& con, const QString& id)
{
    con.execute(
        QStringLiteral("UPDATE TblAufgaben SET Deleted = '0' WHERE id = :id"), { { QStringLiteral("id"), id } });
    con.execute(QStringLiteral("UPDATE TblAufgaben SET Neu = '1' WHERE id = :id"), { { QStringLiteral("id"), id } });
}

QString MakeUndelete::szenarioOrdner(Database& con, const QString& rwVerzeichnis, const QString& id)
{
    SqlQuery row = con.query(QStringLiteral("select RoutenNummer, ScenarioNummer from TblAufgaben WHERE id = :id"),
        { { QStringLiteral("id"), id } });
    if (!row.next())
        return {};
    const QString route = text(row, "RoutenNummer");
    const QString scenario = text(row, "ScenarioNummer");
    // The numbers are folder names; anything that would reach outside its folder names no folder.
    if (!isPlainName(route) || !isPlainName(scenario))
        return {};
    return routesFolder(rwVerzeichnis) + QLatin1Char('\\') + route + QStringLiteral("\\Scenarios\\") + scenario;
}

bool MakeUndelete::entferne(
    Database& con, FileOperations& files, const QString& rwVerzeichnis, const QString& folder, const QString& id)
{
    const bool removed = !folder.isEmpty() && files.LoescheVerzeichnis(folder, routesFolder(rwVerzeichnis));
    con.execute(QStringLiteral("DELETE FROM TblAufgaben WHERE id = :id"), { { QStringLiteral("id"), id } });
    return removed;
}
