#pragma once

#include "scenarios/BlueprintSwap.h"

#include <QList>

class Dialogs;

// What the swap window and the editor do when the player swaps or undoes, without a window: the
// question before a swap in several scenarios, the swap, the rule it leaves, and what the player
// is told. Every question and message goes through `dialogs`.
namespace SwapRun {

// Swaps in the scenarios; with `fragen`, first asks whether to, naming how many scenarios it
// writes. Once the swap is done the rule old → new is remembered in the player file of
// setup.programFolder. Says what was changed, or what failed and that nothing was changed. Returns
// whether the scenarios were changed.
bool tausche(SwapSetup& setup, Dialogs& dialogs, const QList<ScenarioRef>& aufgaben, const BlueprintId& alt,
    const BlueprintId& neu, bool fragen);

// "Tausch rückgängig": restores the scenario's last originals. When a file changed since the swap
// wrote it, asks whether to restore all the same. Returns whether the originals are back.
bool machRueckgaengig(SwapSetup& setup, Dialogs& dialogs, const ScenarioRef& aufgabe);

} // namespace SwapRun
