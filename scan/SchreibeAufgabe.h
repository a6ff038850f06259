#pragma once

#include "scan/AufgabenSatz.h"
#include "scan/UpdateMode.h"

#include <QByteArray>
#include <QSet>

class Database;
class ScanStamps;

// Stores one scanned scenario: a new TblAufgaben row with its initial marks and, unless the
// scenario has no loco, the TblLoks row of its loco when that loco is not yet known. The caller
// makes sure the scenario id is not yet stored. knownLocos holds the loco names (as stored) whose
// row is known to exist; the loco statement, which could change nothing for them, is left out, and
// every loco written or found is added. Database errors are raised.
void SchreibeAufgabe(Database& con, const QString& route, const QString& scenario, const AufgabenSatz& satz,
    UpdateMode mode, ScanStamps& stamps, QSet<QByteArray>& knownLocos);
