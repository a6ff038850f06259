#pragma once

#include "scan/SpielerLok.h"

#include <QString>

// The values of one scanned scenario, as they are written to TblAufgaben (and, for the loco, to
// TblLoks).
struct AufgabenSatz
{
    QString scenarioName; // repaired display name
    QString beschreibung;
    QString briefing;
    QString scenarioClass; // label
    QString startZeit; // "HH:MM"
    QString aufgabendauer;
    QString startDatum; // day.month.year as read
    QString jahreszeit; // label
    QString schwierigkeitsgrad;
    QString wetter; // label
    SpielerLok lok;
};
