#pragma once

#include "common/Platform.h"
#include "content/StarteProgramm.h"

#include <QString>
#include <optional>

class Dialogs;

// What the start of the simulator depends on besides the setting PfadTS.
struct SimulatorStartEnvironment
{
    HostPlatform platform = HostPlatform::Linux;
    QString steamProgram; // the steam command on the search path; empty when there is none
    QString urlOpener; // xdg-open on the search path; empty when there is none
    bool simulatorInSteamLibrary = false; // a simulator lies in one of the Steam libraries

    // This computer's environment. The Steam libraries are searched only when PfadTS is empty,
    // since only then they decide anything.
    static SimulatorStartEnvironment forThisComputer(const QString& pfadTS);
};

// Tests fix the environment for every start of the simulator; nothing restores the detection.
void setSimulatorStartEnvironmentForTesting(std::optional<SimulatorStartEnvironment> environment);

enum class SimulatorStartWay {
    Program, // PfadTS is started as any program (Windows, or a program that is no Windows .exe)
    Steam, // Steam is asked to start the simulator's app
    NoSteam // it would have to go through Steam, and there is no way to reach Steam
};

struct SimulatorStartPlan
{
    SimulatorStartWay way = SimulatorStartWay::Program;
    ProgramStart start; // for Steam: the steam command or the opener of its URL
};

// How the simulator is started. On Linux the simulator's .exe runs under Steam's Proton, so when
// PfadTS names a Windows program (or is empty and Steam has the simulator) Steam is asked:
// "steam -applaunch 24010" when steam is on the search path, else the opener of
// "steam://rungameid/24010". Elsewhere PfadTS is started as it is.
SimulatorStartPlan planeSimulatorStart(const QString& pfadTS, const SimulatorStartEnvironment& environment);

// What the player reads when the simulator would have to be started through Steam and no Steam is
// there.
QString keinSteamText();

// Starts the simulator from PfadTS the way planeSimulatorStart decides, for the window variant
// given (the main window or another window).
void StarteSimulator(Dialogs& dialogs, const QString& pfadTS, StartVariant variant);
