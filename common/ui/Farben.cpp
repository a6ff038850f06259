/*
 * Maps the colour names that forms use to the constants of Farben.h through one hash, built once
 * on the first lookup.
 */
#include "common/ui/Farben.h"

#include <QHash>

QColor farben::namens(const QString& name)
{
    // A function-local static, built once (thread-safely) from the inline constants; a key must
    // match its constant's name, or a form naming that colour gets nothing.
    static const QHash<QString, QColor> tabelle = {
        { QStringLiteral("hintergrund"), hintergrund },
        { QStringLiteral("titelOben"), titelOben },
        { QStringLiteral("titelUnten"), titelUnten },
        { QStringLiteral("dunkelblau"), dunkelblau },
        { QStringLiteral("pfadband"), pfadband },
        { QStringLiteral("fahrplan"), fahrplan },
        { QStringLiteral("fahrplanKnopf"), fahrplanKnopf },
        { QStringLiteral("abgeschlossen"), abgeschlossen },
        { QStringLiteral("abgeschlossenKnopf"), abgeschlossenKnopf },
        { QStringLiteral("neu"), neu },
        { QStringLiteral("neuKnopf"), neuKnopf },
        { QStringLiteral("vormerkung"), vormerkung },
        { QStringLiteral("vormerkungKnopf"), vormerkungKnopf },
        { QStringLiteral("lokschuppen"), lokschuppen },
        { QStringLiteral("lokschuppenKnopf"), lokschuppenKnopf },
        { QStringLiteral("mittelband"), mittelband },
        { QStringLiteral("hauptKnopf"), hauptKnopf },
        { QStringLiteral("aktualisierenKnopf"), aktualisierenKnopf },
        { QStringLiteral("backup"), backup },
        { QStringLiteral("backupKnopf"), backupKnopf },
        { QStringLiteral("neutralKnopf"), neutralKnopf },
        { QStringLiteral("gefahrKnopf"), gefahrKnopf },
        { QStringLiteral("fussband"), fussband },
    };
    // A name missing from the table (the lookup is case-sensitive) gives a default-constructed
    // QColor, which is invalid; callers check isValid().
    return tabelle.value(name);
}
