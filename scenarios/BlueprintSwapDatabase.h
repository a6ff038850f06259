#pragma once

#include "scenarios/BlueprintSwap.h"

#include <QByteArray>

// What the database learns after a swap or its undo changed a scenario's files. A failure here
// leaves the files as they are now; it goes to the error log, and the next update run checks again.
namespace swapdatabase {

// The scenario's loco in TblAufgaben follows the properties file written (none: it did not change).
void afterFilesChanged(SwapSetup& setup, const ScenarioRef& scenario, const QByteArray* properties);
// The stock of the stored scenarios is checked again (unless the setup turns it off).
void recheckStock(SwapSetup& setup);

} // namespace swapdatabase
