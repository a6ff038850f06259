#pragma once

struct AppContext;

// The guard in front of every window of the main window and of "TS Starten": with no scenario
// stored there is nothing to show, and the user is told to run the update first. Returns whether
// the action may go on.
bool datenVorhanden(AppContext& context);
