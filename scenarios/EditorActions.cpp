/*
 * Actions on one scenario from its edit dialog: building an EditorScenario from the dialog's data,
 * playing the scenario by moving folders, and opening its properties file in the text editor.
 * playThisScenario moves the routes out to the relocation folder, brings back only this route,
 * then moves that route's scenarios out and brings back only this scenario, so the simulator sees
 * just this one. The moves stop at the first failure, and the message says where the routes now
 * lie. The two edit actions differ in reading the settings fresh from the database or using the
 * values captured when the scenario was loaded.
 */
#include "scenarios/EditorActions.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "content/ContainedPath.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/RouteOutFolder.h"
#include "content/StarteProgramm.h"
#include "content/SteamStart.h"
#include "scenarios/AufgabeBearbeiten.h"
#include "scenarios/ScenarioFiles.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "store/StockTables.h"

#include <QCoreApplication>
#include <optional>

namespace {

const QString routeMovedOutMessage()
{
    // Shown when the scenario cannot be opened loose: its stored numbers are not plain folder
    // names, or the route is marked as moved out.
    return QCoreApplication::translate("EditorActions",
        "Diese Route befindet sich nicht im Railworks Routenverzeichnis !\r\nIst die Route "
        "ausgelagert ?");
}

// The scenario's properties file below the simulator folder, when the stored numbers keep it
// inside the route folder.
std::optional<QString> propertiesFileOf(const QString& rwVerzeichnis, const EditorScenario& scenario)
{
    // A number like ".." or one holding a separator would point outside the route folder, so such
    // a scenario gets no path; route "R1" and scenario "S2" give
    // <routes>\R1\Scenarios\S2\ScenarioProperties.xml.
    if (!isPlainName(scenario.RoutenNummer) || !isPlainName(scenario.ScenarioNummer))
        return std::nullopt;
    return joinInside(routesFolderOf(rwVerzeichnis),
        scenario.RoutenNummer + QStringLiteral("\\Scenarios\\") + scenario.ScenarioNummer
            + QStringLiteral("\\ScenarioProperties.xml"));
}

} // namespace

EditorScenario editorScenarioOf(const AufgabeBearbeiten& aufgabe)
{
    EditorScenario scenario;
    // Numbers come from the loaded data, folders and editor from the settings the dialog held;
    // editPropertiesFresh loads the settings again instead.
    scenario.RoutenNummer = aufgabe.daten().RoutenNummer;
    scenario.ScenarioNummer = aufgabe.daten().ScenarioNummer;
    scenario.RWVerzeichnis = aufgabe.settings().RWVerzeichnis;
    scenario.PfadTS = aufgabe.settings().PfadTS;
    scenario.TextEditor = aufgabe.settings().TextEditor;
    scenario.ausgelagert = aufgabe.ausgelagert();
    scenario.properties = aufgabe.eigenschaften();
    return scenario;
}

void playThisScenario(AppContext& context, const EditorScenario& scenario, FileOperations& operations)
{
    Dialogs& dialogs = context.dialogs;
    // Asked before anything moves: without its train the scenario cannot be played as meant.
    if (playerStockMissing(context.con, scenario.RoutenNummer, scenario.ScenarioNummer)
        && dialogs.FrageDialog(QCoreApplication::translate("EditorActions", "Diese Aufgabe spielen"),
               QCoreApplication::translate("EditorActions", "Für diese Aufgabe fehlen Fahrzeuge. Trotzdem spielen?"),
               DialogKind::Warning, DialogButtons::YesNo, CaptionSet::jaNein())
            != DialogAnswer::Yes)
        return;
    const std::optional<RelocationFolders> folders = usableRelocationFolders(
        Settings::load(context.con).RouteOut, scenario.RWVerzeichnis, context.programFolder, dialogs);
    // No usable relocation folders: the action ends before anything moves.
    if (!folders)
        return;
    // Stored numbers name folders; one that climbs or holds a separator would move other folders.
    if (!isPlainName(scenario.RoutenNummer) || !isPlainName(scenario.ScenarioNummer)) {
        dialogs.message(QCoreApplication::translate(
            "EditorActions", "Der Ordnername dieser Aufgabe ist ungültig, es wird nichts verschoben."));
        return;
    }
    const Path& routes = folders->routes;
    const Path& routeOut = folders->routeOut;
    const QString route = scenario.RoutenNummer;
    // scenarios is "<route>/Scenarios" and ownScenario "<route>/Scenarios/<ScenarioNummer>", both
    // relative, joined below to routes or to routeOut.
    const QString scenarios = joinPathText(route, QStringLiteral("Scenarios"));
    const QString ownScenario = joinPathText(scenarios, scenario.ScenarioNummer);

    // What "Alle Routen Einlagern" then brings back: the routes, never what else was moved out.
    const auto whatComesBack = [&]() {
        // Built only when a message is shown, so the list of what stays in routeOut reflects the
        // moves done so far.
        const QString routesBack = QCoreApplication::translate(
            "EditorActions", "Mit \"Alle Routen Einlagern\" kommen die Routen aus %1 wieder zurück.")
                                       .arg(routeOut.toNative());
        const QStringList staying = entriesEinlagernLeaves(routeOut);
        if (staying.isEmpty())
            return routesBack;
        return QCoreApplication::translate(
            "EditorActions", "%1\r\nWas keine Route ist, bleibt dort und muss von Hand zurück in %2:\r\n%3")
            .arg(routesBack, routes.toNative(), listedNames(staying));
    };
    // The steps stop at the first that fails: what follows would build on a half-done move.
    const auto failed = [&](const QString& step) {
        dialogs.message(QCoreApplication::translate("EditorActions",
            "Diese Aufgabe spielen: %1 ist fehlgeschlagen.\r\n%2\r\n\r\nDie Routen liegen "
            "jetzt teils in %3, teils in %4.\r\n%5")
                            .arg(step, operations.failure(), routes.toNative(), routeOut.toNative(), whatComesBack()));
    };
    // From this first move on, a stop leaves the routes split between the two folders, which the
    // failure text spells out.
    if (!operations.VerschiebeVerzeichnis(routes, routeOut)) {
        failed(QCoreApplication::translate("EditorActions", "Das Auslagern aller Routen"));
        return;
    }
    // Only a route comes into the simulator, never another folder that happens to bear its name.
    const Path routeOutside = routeOut.join(route);
    if (!isRouteFolder(routeOutside.toString())) {
        dialogs.message(QCoreApplication::translate("EditorActions",
            "Diese Aufgabe spielen: %1 ist keine Route, sie wird nicht in den Simulator "
            "geholt.\r\n\r\nAlle Routen liegen jetzt in %2.\r\n%3")
                            .arg(routeOutside.toNative(), routeOut.toNative(), whatComesBack()));
        return;
    }
    // Only this route returns to the simulator's routes folder.
    if (!operations.VerschiebeOrdner(routeOutside, routes.join(route))) {
        failed(QCoreApplication::translate("EditorActions", "Das Zurückholen der Route %1").arg(route));
        return;
    }
    // A route whose scenarios lie packed has no scenario folders to move.
    if (routes.join(scenarios).isFolder()) {
        // The route's whole Scenarios folder goes out, then only this scenario's folder comes
        // back.
        if (!operations.VerschiebeOrdner(routes.join(scenarios), routeOut.join(scenarios))) {
            failed(QCoreApplication::translate("EditorActions", "Das Auslagern der Aufgaben der Route %1").arg(route));
            return;
        }
        if (!operations.VerschiebeOrdner(routeOut.join(ownScenario), routes.join(ownScenario))) {
            failed(QCoreApplication::translate("EditorActions", "Das Zurückholen dieser Aufgabe"));
            return;
        }
    }

    // Reached only after every move succeeded; starting the simulator is left to the player.
    const DialogAnswer answer = dialogs.FrageDialog(QCoreApplication::translate("EditorActions", "Erledigt"),
        QCoreApplication::translate("EditorActions", "Soll ich den TS starten ?"), DialogKind::Confirmation,
        DialogButtons::YesNo, CaptionSet::jaNein());
    if (answer == DialogAnswer::Yes)
        StarteSimulator(dialogs, scenario.PfadTS, StartVariant::OtherWindow);
}

void editPropertiesFresh(AppContext& context, const EditorScenario& scenario)
{
    // The settings are loaded again, so a simulator folder or editor changed since the scenario
    // was opened is used.
    const Settings fresh = Settings::load(context.con);
    const std::optional<QString> file = propertiesFileOf(fresh.RWVerzeichnis, scenario);
    // A loose file opens in the editor; otherwise the message tells whether it lies packed or the
    // route is not in the simulator folder.
    if (file && fileExists(*file)) {
        StarteProgramm(context.dialogs, fresh.TextEditor, *file, StartVariant::OtherWindow);
        return;
    }
    const ContentFile packed
        = scenarioPropertiesFile(fresh.RWVerzeichnis, scenario.RoutenNummer, scenario.ScenarioNummer);
    context.dialogs.message(packed.isPacked() ? packedFileMessage(packed) : routeMovedOutMessage());
}

void editPropertiesAsLoaded(Dialogs& dialogs, const EditorScenario& scenario)
{
    const std::optional<QString> file = propertiesFileOf(scenario.RWVerzeichnis, scenario);
    // Goes by the state captured at load: a moved-out route or an unusable folder name shows the
    // moved-out message even if things changed since.
    if (scenario.ausgelagert || !file) {
        dialogs.message(routeMovedOutMessage());
        return;
    }
    // A properties file that was packed when loaded has no loose copy to edit.
    if (scenario.properties.isPacked()) {
        dialogs.message(packedFileMessage(scenario.properties));
        return;
    }
    StarteProgramm(dialogs, scenario.TextEditor, *file, StartVariant::OtherWindow);
}
