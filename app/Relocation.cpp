/*
 * Moves every route between the simulator's route folder and RouteOut, and turns the outcome into
 * messages. relocateAllRoutes needs a settings row and folders accepted by
 * usableRelocationFolders, then asks and calls VerschiebeVerzeichnis. After the move it reads
 * failure(), notReplaced() and leftBehind() from the same FileOperations. The two message builders
 * take those lists and name each entry below a folder, sorted.
 */
#include "app/Relocation.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/RouteOutFolder.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>
#include <QDir>

QString leftBehindMessage(const Path& folder, const Path& otherFolder, const QStringList& names)
{
    QStringList incomplete;
    QStringList others;
    for (const QString& name : names) {
        // Each name is checked below the folder it stayed in; only a folder that routeFolderKind
        // calls Incomplete goes to the first list, and files or complete routes go to the second.
        const bool partial
            = routeFolderKind(folder.toString() + QLatin1Char('/') + name) == RouteFolderKind::Incomplete;
        (partial ? incomplete : others) << name;
    }
    // Sorted so the names appear in a fixed order, whatever order the move reported them in.
    incomplete.sort();
    others.sort();
    QStringList parts;
    if (!incomplete.isEmpty())
        parts << QCoreApplication::translate("Relocation",
            "Diese Ordner in %1 sind unvollständige Routen: Ein abgebrochenes Verschieben hat sie "
            "nur zum Teil kopiert, ihnen fehlt die RouteProperties.xml. Sie bleiben dort, damit "
            "keine halbe Route in den Simulator kommt und keine Datei verloren geht. Die ganze Route "
            "liegt meist noch in %2; ist sie dort vollständig, kann der Ordner hier gelöscht "
            "werden:\r\n%3")
                     .arg(folder.toNative(), otherFolder.toNative(), listedNames(incomplete));
    if (!others.isEmpty())
        parts << QCoreApplication::translate(
            "Relocation", "Diese Einträge in %1 sind keine Routen und bleiben dort:\r\n%2")
                     .arg(folder.toNative(), listedNames(others));
    // The two parts are separated by a blank line; with no names at all the text is empty.
    return parts.join(QStringLiteral("\r\n\r\n"));
}

QString notReplacedMessage(RelocationDirection direction, const Path& from, const Path& to, const QStringList& files)
{
    // Named below the destination folder, as they lie in both.
    const QString prefix
        = to.toNative().endsWith(QDir::separator()) ? to.toNative() : to.toNative() + QDir::separator();
    QStringList names;
    for (const QString& file : files)
        names << (file.startsWith(prefix) ? file.mid(prefix.size()) : file);
    names.sort();
    const QString text = direction == RelocationDirection::Out
        ? QCoreApplication::translate("Relocation",
            "Die Routen wurden nicht ganz ausgelagert.\r\nFür diese Dateien wurde \"Nein\" gewählt: "
            "Sie liegen weiter in %1, die Dateien gleichen Namens in %2 sind unverändert. Ihre Routen "
            "liegen damit teils in beiden Ordnern:\r\n%3")
        : QCoreApplication::translate("Relocation",
            "Die Routen wurden nicht ganz eingelagert.\r\nFür diese Dateien wurde \"Nein\" gewählt: "
            "Sie liegen weiter in %1, die Dateien gleichen Namens in %2 sind unverändert. Ihre Routen "
            "liegen damit teils in beiden Ordnern:\r\n%3");
    return text.arg(from.toNative(), to.toNative(), listedNames(names));
}

void relocateAllRoutes(AppContext& context, RelocationDirection direction, FileOperations& operations)
{
    Dialogs& dialogs = context.dialogs;
    // Without a settings row there are no paths to move between, so nothing is checked or asked.
    if (context.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")) == 0) {
        dialogs.warning(QCoreApplication::translate("Relocation", "Es wurden noch keine Daten Aktualisiert."));
        return;
    }
    // Checked before the question, so the player is not asked for a move that cannot be made.
    const std::optional<RelocationFolders> folders = usableRelocationFolders(
        Settings::load(context.con).RouteOut, context.settings.RWVerzeichnis, context.programFolder, dialogs);
    // A refusal ends the click here, before the question.
    if (!folders)
        return;
    const Path& routes = folders->routes;
    const Path& routeOut = folders->routeOut;

    const bool out = direction == RelocationDirection::Out;
    const DialogAnswer answer = out
        ? dialogs.FrageDialog(QCoreApplication::translate("Relocation", "Routen auslagern"),
            QCoreApplication::translate("Relocation", "Sollen alle Routen ausgelagert werden ?"),
            DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein())
        : dialogs.FrageDialog(QCoreApplication::translate("Relocation", "Routen Einlagern"),
            QCoreApplication::translate("Relocation", "Sollen alle Routen wieder eingelagert werden ?"),
            DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
    if (answer != DialogAnswer::Yes)
        return;

    // Only routes come back into the simulator: whatever else lies in RouteOut stays there.
    const bool moved = out ? operations.VerschiebeVerzeichnis(routes, routeOut)
                           : operations.VerschiebeVerzeichnis(routeOut, routes, isRouteFolder);
    // Both names follow the direction, so the messages say "from" and "to" as the move saw them.
    const Path& from = out ? routes : routeOut;
    const Path& to = out ? routeOut : routes;
    // Only one outcome message is shown, in this order of precedence: a failure, then the files
    // left unreplaced, then success.
    if (!moved)
        dialogs.message(QCoreApplication::translate("Relocation",
            "Bewegung fehlgeschlagen\r\n\r\n%1\r\n\r\nWas bis dahin verschoben wurde, "
            "liegt in %2, alles andere noch in %3.")
                            .arg(operations.failure(), to.toNative(), from.toNative()));
    else if (!operations.notReplaced().isEmpty())
        dialogs.message(notReplacedMessage(direction, from, to, operations.notReplaced()));
    else if (out)
        dialogs.message(QCoreApplication::translate("Relocation", "Alle Routen erfolgreich ausgelagert !"));
    else
        dialogs.message(QCoreApplication::translate("Relocation", "Alle Routen erfolgreich eingelagert !"));
    // Shown separately after any outcome, a failure included, since entries may be left behind
    // either way.
    if (!operations.leftBehind().isEmpty())
        dialogs.message(leftBehindMessage(from, to, operations.leftBehind()));
}
