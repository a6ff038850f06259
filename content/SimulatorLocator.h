#pragma once

#include "common/Platform.h"

#include <QList>
#include <QString>
#include <QStringList>

// A simulator found on this computer.
struct FoundSimulator
{
    QString folder; // the simulator's folder, a real path in the platform's spelling
    QString program; // its program file in that folder (RailWorks.exe, else RailWorks64.exe)
    bool inSteamLibrary = false; // found in a Steam library (not only through the registry)
};

// Where to look: the platform, the home folder (a parameter, so tests can use a fake one), and on
// Windows what the registry names.
struct SimulatorSearch
{
    HostPlatform platform = HostPlatform::Linux;
    QString homeFolder;
    QStringList steamFolders; // Steam folders besides those below the home folder
    QStringList simulatorFolders; // folders named directly as the simulator's (the registry's install_path)

    // The search for this computer: its platform, the user's home folder, and on Windows the
    // registry keys of the simulator and of Steam and Steam's default folder.
    static SimulatorSearch forThisComputer();
};

// The program file of a simulator folder, or an empty text when the folder holds none.
QString simulatorProgramIn(const QString& folder);

// Every simulator found: the folders named directly first, then <library>/steamapps/common/RailWorks
// of every Steam library. Links are resolved and each folder is found once.
QList<FoundSimulator> findSimulators(const SimulatorSearch& search);
