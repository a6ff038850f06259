#include "app/Relocation.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "content/FileOperations.h"
#include "content/RouteOutFolder.h"
#include "store/Database.h"
#include "store/Settings.h"

void relocateAllRoutes(AppContext& context, RelocationDirection direction, FileOperations& operations)
{
    Dialogs& dialogs = context.dialogs;
    if (context.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")) == 0) {
        dialogs.warning(QStringLiteral("Es wurden noch keine Daten Aktualisiert."));
        return;
    }
    const QString routes = routesFolderOf(context.settings.RWVerzeichnis);
    // Checked before the question, so the player is not asked for a move that cannot be made.
    const std::optional<QString> routeOut = usableRouteOut(Settings::load(context.con).RouteOut, routes, dialogs);
    if (!routeOut)
        return;

    const bool out = direction == RelocationDirection::Out;
    const DialogAnswer answer = out ? dialogs.FrageDialog(QStringLiteral("Routen auslagern"),
                                    QStringLiteral("Sollen alle Routen ausgelagert werden ?"), DialogKind::Confirmation,
                                    DialogButtons::YesNo, CaptionSet::jaNein())
                                    : dialogs.FrageDialog(QStringLiteral("Routen Einlagern"),
                                        QStringLiteral("Sollen alle Routen wieder eingelagert werden ?"),
                                        DialogKind::Confirmation, DialogButtons::YesNo, CaptionSet::jaNein());
    if (answer != DialogAnswer::Yes)
        return;

    const bool moved = out ? operations.VerschiebeVerzeichnis(routes, *routeOut)
                           : operations.VerschiebeVerzeichnis(*routeOut, routes);
    if (!moved)
        dialogs.message(QStringLiteral("Bewegung fehlgeschlagen"));
    else if (out)
        dialogs.message(QStringLiteral("Alle Routen erfolgreich ausgelagert !"));
    else
        dialogs.message(QStringLiteral("Alle Routen erfolgreich eingelagert !"));
}
