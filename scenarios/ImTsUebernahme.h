#pragma once

#include "scenarios/AufgabenSuche.h"

class Database;

// Taking the simulator's completions over into the player's own mark "Aufgabe abgeschlossen". The
// mark stays the player's: it is only ever set from the simulator's data, never cleared, and set
// as the editor's box sets it (the timetable and "Gespeichert" marks cleared, the completion, last
// driven and changed stamps set to now).
namespace ImTsUebernahme {

// The finder's list under the choice "Im TS abgeschlossen": how many of its scenarios lack the mark.
// Raises FkError for any other choice of ComboDiv.
int ohneMarke(Database& con, const AufgabenFilter& filter);
// Sets the mark on all of them in one transaction, rolled back when any statement fails (the error
// is raised); returns how many were set.
int markiereAlle(Database& con, const AufgabenFilter& filter);

} // namespace ImTsUebernahme
