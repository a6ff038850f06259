#include "app/Relocation.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/RouteOutFolder.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>

QString leftBehindMessage(const Path& folder, const QStringList& names)
{
    constexpr int listed = 10;
    QStringList shown = names.mid(0, listed);
    if (const int more = int(names.size()) - listed; more > 0)
        shown << QCoreApplication::translate("Relocation", "und %n weitere", nullptr, more);
    return QCoreApplication::translate("Relocation", "Diese Einträge in %1 sind keine Routen und bleiben dort:\r\n%2")
        .arg(folder.toNative(), shown.join(QStringLiteral("\r\n")));
}

void relocateAllRoutes(AppContext& context, RelocationDirection direction, FileOperations& operations)
{
    Dialogs& dialogs = context.dialogs;
    if (context.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")) == 0) {
        dialogs.warning(QCoreApplication::translate("Relocation", "Es wurden noch keine Daten Aktualisiert."));
        return;
    }
    // Checked before the question, so the player is not asked for a move that cannot be made.
    const std::optional<RelocationFolders> folders = usableRelocationFolders(
        Settings::load(context.con).RouteOut, context.settings.RWVerzeichnis, context.programFolder, dialogs);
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
    const Path& from = out ? routes : routeOut;
    const Path& to = out ? routeOut : routes;
    if (!moved)
        dialogs.message(QCoreApplication::translate("Relocation",
            "Bewegung fehlgeschlagen\r\n\r\n%1\r\n\r\nWas bis dahin verschoben wurde, "
            "liegt in %2, alles andere noch in %3.")
                            .arg(operations.failure(), to.toNative(), from.toNative()));
    else if (out)
        dialogs.message(QCoreApplication::translate("Relocation", "Alle Routen erfolgreich ausgelagert !"));
    else
        dialogs.message(QCoreApplication::translate("Relocation", "Alle Routen erfolgreich eingelagert !"));
    if (!operations.leftBehind().isEmpty())
        dialogs.message(leftBehindMessage(from, operations.leftBehind()));
}
