#pragma once

#include "content/SimulatorLocator.h"

#include <QList>
#include <QString>

class Database;
class Dialogs;
struct Settings;

// What became of the search for the simulator on a start without a simulator folder.
enum class ErsterStart {
    Uebernommen, // one simulator found, and the player took it: it is stored
    Abgelehnt, // one found, and the player said no
    Auswahl, // several found: the configuration window offers them
    NichtsGefunden // none found: the player sets the paths by hand
};

// The question for a single find.
QString simulatorGefundenText(const FoundSimulator& fund);

// Offers what the search found while RWVerzeichnis is empty: a single find is proposed and, on
// "Ja", stored; several are left to the configuration window. With RWVerzeichnis set nothing is
// asked (the result is then Abgelehnt).
ErsterStart schlageSimulatorVor(
    Database& con, Settings& settings, Dialogs& dialogs, const QList<FoundSimulator>& funde);

// Stores the simulator's folder as RWVerzeichnis, and its program as PfadTS when none is set; the
// other settings of the row stay as they are. The settings in memory follow.
void speichereSimulator(Database& con, Settings& settings, const FoundSimulator& fund);
