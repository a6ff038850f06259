/*
 * Builds the fixed caption sets for questions, each text passed through Qt translation in the
 * "Dialogs" context, so a loaded translation replaces the German captions.
 */
#include "common/Dialogs.h"

#include <QCoreApplication>

CaptionSet CaptionSet::jaNein()
{
    return { QCoreApplication::translate("Dialogs", "Ja"), QCoreApplication::translate("Dialogs", "Nein"),
        QCoreApplication::translate("Dialogs", "Abbrechen") };
}

CaptionSet CaptionSet::update()
{
    return { QCoreApplication::translate("Dialogs", "Update"), QCoreApplication::translate("Dialogs", "Neu"),
        QCoreApplication::translate("Dialogs", "Abbrechen") };
}

CaptionSet CaptionSet::konfig()
{
    return { QCoreApplication::translate("Dialogs", "Na gut"), QCoreApplication::translate("Dialogs", "Scheiß Drauf"),
        QCoreApplication::translate("Dialogs", "Abbrechen") };
}

CaptionSet CaptionSet::routen()
{
    // The No slot also reads "Abbrechen", so the second button and Cancel carry the same caption.
    return { QCoreApplication::translate("Dialogs", "Hinzufügen"), QCoreApplication::translate("Dialogs", "Abbrechen"),
        QCoreApplication::translate("Dialogs", "Abbrechen") };
}

CaptionSet CaptionSet::ersetzen()
{
    // Only this set fills the two to-all captions; the others leave them empty, and every set here
    // keeps defaultAnswer at Yes.
    return { QCoreApplication::translate("Dialogs", "Ja"), QCoreApplication::translate("Dialogs", "Nein"),
        QCoreApplication::translate("Dialogs", "Abbrechen"), QCoreApplication::translate("Dialogs", "Ja, alle"),
        QCoreApplication::translate("Dialogs", "Nein, alle") };
}
