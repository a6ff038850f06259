#include "scenarios/MakeUndelete.h"

#include "common/Stamps.h"
#include "content/ContainedPath.h"
#include "content/FileOperations.h"
#include "scenarios/RouteNameCache.h"
#include "scenarios/ScenarioFiles.h"
#include "store/Database.h"

#include <QDir>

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

MakeUndelete::Ort MakeUndelete::szenarioOrt(Database& con, const QString& rwVerzeichnis, const QString& id)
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
    Ort ort;
    ort.ordner = routesFolder(rwVerzeichnis) + QLatin1Char('\\') + route + QStringLiteral("\\Scenarios\\") + scenario;
    const ContentFile properties = scenarioPropertiesFile(rwVerzeichnis, route, scenario);
    if (packedOutsideScenarioFolder(properties, rwVerzeichnis, route, scenario))
        ort.routenArchiv = whereFound(properties);
    return ort;
}

QString MakeUndelete::gepacktText(const QString& routenArchiv)
{
    return QStringLiteral("Die Aufgabe liegt gepackt in %1 und kann nicht vom Datenträger entfernt werden. Sie "
                          "bleibt in der Liste der gelöschten Aufgaben.")
        .arg(QDir::toNativeSeparators(routenArchiv));
}

bool MakeUndelete::entferne(
    Database& con, FileOperations& files, const QString& rwVerzeichnis, const QString& folder, const QString& id)
{
    const bool removed = !folder.isEmpty() && files.LoescheVerzeichnis(folder, routesFolder(rwVerzeichnis));
    con.execute(QStringLiteral("DELETE FROM TblAufgaben WHERE id = :id"), { { QStringLiteral("id"), id } });
    return removed;
}
