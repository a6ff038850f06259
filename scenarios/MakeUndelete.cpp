/*
 * Lists, restores, locates and removes the scenarios marked deleted in TblAufgaben. szenarioOrt
 * builds the scenario's folder paths from its row. It also notes whether that folder lies moved
 * out in RouteOut, or whether the properties file lies packed in the route's archive. entferne
 * takes that Ort and removes the folder before the row, keeping the row when the folder cannot go.
 * gepacktText words the message for the archive case.
 */
#include "scenarios/MakeUndelete.h"

#include "common/Stamps.h"
#include "content/ContainedPath.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "scenarios/RouteNameCache.h"
#include "scenarios/ScenarioFiles.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "store/StoredValueNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString text(const SqlQuery& row, const char* column)
{
    return row.value(QLatin1String(column));
}

QString routesFolder(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes");
}

// An entry of that path, a broken link included.
bool existsHere(const QString& pathText)
{
    // exists() follows a link, so a link to nothing reports false; isSymLink still counts that
    // link as an entry.
    const QFileInfo info(resolvePath(pathText));
    return info.exists() || info.isSymLink();
}

} // namespace

void MakeUndelete::ladeGeloeschte(Database& con, const RowSink& addRow)
{
    SqlQuery row = con.query(QStringLiteral("select * from TblAufgaben WHERE Deleted ='1'"));
    // One cache serves every row, so each route name is looked up through it.
    RouteNameCache routes(con);
    while (row.next()) {
        // The cells follow the column order given in the header.
        addRow({ text(row, "id"), routes.routenName(text(row, "RoutenNummer")), text(row, "ScenarioName"),
            storedValueName(text(row, "ScenarioClass")), AnzeigeDatum(text(row, "DatensatzAktualisiert")) });
    }
}

void MakeUndelete::stelleWiederHer(Database& con, const QString& id)
{
    // Only Deleted and Neu change; the two statements are not run inside one transaction.
    con.execute(
        QStringLiteral("UPDATE TblAufgaben SET Deleted = '0' WHERE id = :id"), { { QStringLiteral("id"), id } });
    con.execute(QStringLiteral("UPDATE TblAufgaben SET Neu = '1' WHERE id = :id"), { { QStringLiteral("id"), id } });
}

MakeUndelete::Ort MakeUndelete::szenarioOrt(Database& con, const QString& rwVerzeichnis, const QString& id)
{
    SqlQuery row = con.query(QStringLiteral("select RoutenNummer, ScenarioNummer from TblAufgaben WHERE id = :id"),
        { { QStringLiteral("id"), id } });
    // No such row gives an empty Ort, and entferne then deletes only the row, since ordner is
    // empty.
    if (!row.next())
        return {};
    const QString route = text(row, "RoutenNummer");
    const QString scenario = text(row, "ScenarioNummer");
    // The numbers are folder names; anything that would reach outside its folder names no folder.
    if (!isPlainName(route) || !isPlainName(scenario))
        return {};
    Ort ort;
    // With RWVerzeichnis "X", route "R" and scenario "S", routenOrdner is "X\Content\Routes\R" and
    // ordner is "X\Content\Routes\R\Scenarios\S".
    ort.routenOrdner = routesFolder(rwVerzeichnis) + QLatin1Char('\\') + route;
    ort.ordner = ort.routenOrdner + QStringLiteral("\\Scenarios\\") + scenario;
    const QString routeOut = Settings::load(con).RouteOut;
    // RouteOut is looked at only when the folder is missing from the simulator and RouteOut is
    // set.
    if (!existsHere(ort.ordner) && !routeOut.isEmpty()) {
        const QString outside = joinPathText(routeOut, route + QStringLiteral("\\Scenarios\\") + scenario);
        if (existsHere(outside))
            ort.ausgelagert = outside;
    }
    const ContentFile properties = scenarioPropertiesFile(rwVerzeichnis, route, scenario);
    // routenArchiv is set only when the properties file lies packed outside the scenario's own
    // folder.
    if (packedOutsideScenarioFolder(properties, rwVerzeichnis, route, scenario))
        ort.routenArchiv = whereFound(properties);
    return ort;
}

QString MakeUndelete::gepacktText(const QString& routenArchiv)
{
    return QCoreApplication::translate("MakeUndelete",
        "Die Aufgabe liegt gepackt in %1 und kann nicht vom Datenträger entfernt werden. Sie "
        "bleibt in der Liste der gelöschten Aufgaben.")
        .arg(QDir::toNativeSeparators(routenArchiv));
}

QString MakeUndelete::entferne(Database& con, FileOperations& files, const Ort& ort, const QString& id)
{
    // Checked first, so a scenario that lies moved out loses neither its folder nor its row.
    if (!ort.ausgelagert.isEmpty())
        return QCoreApplication::translate("MakeUndelete",
            "Die Aufgabe liegt ausgelagert in %1 und wird nicht entfernt. Bitte erst mit \"Alle "
            "Routen Einlagern\" zurückholen. Sie bleibt in der Liste der gelöschten Aufgaben.")
            .arg(Path::resolved(ort.ausgelagert).toNative());
    // A folder that is gone needs no removal; one that is there must go before its row does, or
    // the next update would bring the scenario back.
    if (!ort.ordner.isEmpty() && existsHere(ort.ordner) && !files.LoescheVerzeichnis(ort.ordner, ort.routenOrdner))
        return QCoreApplication::translate("MakeUndelete",
            "Die Aufgabe konnte nicht vom Datenträger entfernt werden:\r\n%1\r\nSie bleibt in der "
            "Liste der gelöschten Aufgaben.")
            .arg(files.failure());
    // Reached only when the folder is gone or was never there.
    con.execute(QStringLiteral("DELETE FROM TblAufgaben WHERE id = :id"), { { QStringLiteral("id"), id } });
    return {};
}
