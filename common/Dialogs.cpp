#include "common/Dialogs.h"

CaptionSet CaptionSet::jaNein()
{
    return { QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen") };
}

CaptionSet CaptionSet::update()
{
    return { QStringLiteral("Update"), QStringLiteral("Neu"), QStringLiteral("Abbrechen") };
}

CaptionSet CaptionSet::konfig()
{
    return { QStringLiteral("Na gut"), QStringLiteral("Scheiß Drauf"), QStringLiteral("Abbrechen") };
}

CaptionSet CaptionSet::routen()
{
    return { QStringLiteral("Hinzufügen"), QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen") };
}

CaptionSet CaptionSet::ersetzen()
{
    return { QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen"), QStringLiteral("Ja, alle"),
        QStringLiteral("Nein, alle") };
}
