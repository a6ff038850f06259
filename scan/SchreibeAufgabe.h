#pragma once

#include "scan/AufgabenSatz.h"
#include "scan/UpdateMode.h"

class Database;
class ScanStamps;

// Stores one scanned scenario: a new TblAufgaben row with its initial marks and, unless the
// scenario has no loco, the TblLoks row of its loco when that loco is not yet known. The caller
// makes sure the scenario id is not yet stored. Database errors are raised.
void SchreibeAufgabe(Database& con, const QString& route, const QString& scenario, const AufgabenSatz& satz,
    UpdateMode mode, ScanStamps& stamps);
