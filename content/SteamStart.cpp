/*
 * Decides how the simulator is started and starts it. forThisComputer detects the platform and, on
 * Linux, the steam command, xdg-open and whether a found simulator lies in a Steam library, unless
 * a test has fixed the environment in a function-local static. planeSimulatorStart turns PfadTS
 * and that environment into a plan, and StarteSimulator carries it out through Dialogs.
 */
#include "content/SteamStart.h"

#include "common/Dialogs.h"
#include "content/SimulatorLocator.h"
#include "content/SteamLibraries.h"

#include <QStandardPaths>

#include <QCoreApplication>

namespace {

std::optional<SimulatorStartEnvironment>& fixedEnvironment()
{
    // Empty until setSimulatorStartEnvironmentForTesting fills it; while it holds a value, every
    // call of forThisComputer returns that value.
    static std::optional<SimulatorStartEnvironment> environment;
    return environment;
}

} // namespace

SimulatorStartEnvironment SimulatorStartEnvironment::forThisComputer(const QString& pfadTS)
{
    if (fixedEnvironment())
        return *fixedEnvironment();
    SimulatorStartEnvironment environment;
    environment.platform = currentPlatform();
    // Off Linux the plan never goes through Steam, so nothing more is detected.
    if (environment.platform != HostPlatform::Linux)
        return environment;
    environment.steamProgram = QStandardPaths::findExecutable(QStringLiteral("steam"));
    environment.urlOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (pfadTS.isEmpty()) {
        for (const FoundSimulator& found : findSimulators(SimulatorSearch::forThisComputer()))
            environment.simulatorInSteamLibrary = environment.simulatorInSteamLibrary || found.inSteamLibrary;
    }
    return environment;
}

void setSimulatorStartEnvironmentForTesting(std::optional<SimulatorStartEnvironment> environment)
{
    fixedEnvironment() = std::move(environment);
}

SimulatorStartPlan planeSimulatorStart(const QString& pfadTS, const SimulatorStartEnvironment& environment)
{
    SimulatorStartPlan plan;
    // Only a .exe suffix, checked after trimming and without case, marks a Windows program:
    // "/opt/ts/RailWorks.EXE " is one, an empty PfadTS is not.
    const bool windowsProgram = pfadTS.trimmed().endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive);
    const bool throughSteam = environment.platform == HostPlatform::Linux
        && (windowsProgram || (pfadTS.isEmpty() && environment.simulatorInSteamLibrary));
    if (!throughSteam)
        return plan;

    const QString appId = QString::number(simulatorSteamAppId);
    // The steam command is preferred, the URL opener is the fallback, and with neither the plan is
    // NoSteam.
    if (!environment.steamProgram.isEmpty()) {
        plan.way = SimulatorStartWay::Steam;
        plan.start.program = environment.steamProgram;
        plan.start.arguments = { QStringLiteral("-applaunch"), appId };
    } else if (!environment.urlOpener.isEmpty()) {
        // Steam installed as Flatpak or Snap has no steam command, but answers its URLs.
        plan.way = SimulatorStartWay::Steam;
        plan.start.program = environment.urlOpener;
        plan.start.arguments = { QStringLiteral("steam://rungameid/") + appId };
    } else {
        plan.way = SimulatorStartWay::NoSteam;
    }
    return plan;
}

QString keinSteamText()
{
    return QCoreApplication::translate("SteamStart",
        "Der Train Simulator läuft unter Linux über Steam, aber Steam wurde nicht gefunden.\r\n"
        "Bitte Steam installieren oder den Train Simulator in Steam starten.");
}

void StarteSimulator(Dialogs& dialogs, const QString& pfadTS, StartVariant variant)
{
    const SimulatorStartPlan plan = planeSimulatorStart(pfadTS, SimulatorStartEnvironment::forThisComputer(pfadTS));
    switch (plan.way) {
    case SimulatorStartWay::Program:
        // PfadTS goes to StarteProgramm with an empty parameter, so the main window passes no
        // argument and any other window one empty argument.
        StarteProgramm(dialogs, pfadTS, QString(), variant);
        break;
    case SimulatorStartWay::Steam:
        dialogs.startProgram(plan.start.program, plan.start.arguments, plan.start.workingFolder);
        break;
    case SimulatorStartWay::NoSteam:
        dialogs.message(keinSteamText());
        break;
    }
}
