#pragma once

#include "scenarios/BlueprintSwap.h"

#include <QString>

namespace swapbackup {

// Puts the backup's originals back; without `force` only where the current file is the one the swap
// wrote (else ChangedSince, naming the files, and nothing is touched). Files still as they were
// before the swap need nothing back; the backup is removed once used up. `updateDatabase`: the
// scenario's loco in the database follows a restored properties file.
UndoOutcome restoreBackup(
    SwapSetup& setup, const ScenarioRef& scenario, const QString& backupFolder, bool force, bool updateDatabase = true);

} // namespace swapbackup
