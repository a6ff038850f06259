/*
 * Finds simulator installations: forThisComputer gathers where to look, and findSimulators checks
 * the directly named folders and then the RailWorks folder of each Steam library, keeping only
 * folders that hold one of the two program files. Folders are compared by canonical path, so one
 * reached both ways is listed once, at its first position, with its Steam flag set if either way
 * came from Steam.
 */
#include "content/SimulatorLocator.h"

#include "content/SteamLibraries.h"

#include <QDir>
#include <QFileInfo>

SimulatorSearch SimulatorSearch::forThisComputer()
{
    SimulatorSearch search;
    search.platform = currentPlatform();
    search.homeFolder = QDir::homePath();
    // Only Windows reads the registry and adds Steam's default folder; elsewhere the home-folder
    // candidates added in findSimulators are the only Steam folders.
    if (search.platform == HostPlatform::Windows) {
        if (const auto installPath = readRegistryText(
                QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\RailSimulator.com\\RailWorks"),
                QStringLiteral("install_path")))
            search.simulatorFolders << *installPath;
        if (const auto steamPath = readRegistryText(
                QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QStringLiteral("SteamPath")))
            search.steamFolders << *steamPath;
        search.steamFolders << QStringLiteral("C:/Program Files (x86)/Steam");
    }
    return search;
}

QString simulatorProgramIn(const QString& folder)
{
    const QDir dir(folder);
    // RailWorks.exe is tried first, so a folder holding both reports that one.
    for (const QString& name : { QStringLiteral("RailWorks.exe"), QStringLiteral("RailWorks64.exe") }) {
        const QFileInfo program(dir.filePath(name));
        if (program.isFile())
            return QDir::toNativeSeparators(program.absoluteFilePath());
    }
    return {};
}

QList<FoundSimulator> findSimulators(const SimulatorSearch& search)
{
    QList<FoundSimulator> found;
    QStringList seen;
    const auto consider = [&](const QString& folder, bool inSteamLibrary) {
        const QFileInfo info(folder);
        if (!info.isDir())
            return;
        const QString real = info.canonicalFilePath();
        // An index into seen is also valid in found, because both grow together and only when a
        // program is present.
        if (const qsizetype known = seen.indexOf(real); known >= 0) {
            found[known].inSteamLibrary = found[known].inSteamLibrary || inSteamLibrary;
            return;
        }
        const QString program = simulatorProgramIn(real);
        if (program.isEmpty())
            return;
        seen << real;
        found.append({ QDir::toNativeSeparators(real), program, inSteamLibrary });
    };

    for (const QString& folder : search.simulatorFolders)
        consider(folder, false);
    const QStringList steamFolders = search.steamFolders + steamFolderCandidates(search.platform, search.homeFolder);
    for (const QString& library : steamLibraries(steamFolders))
        consider(QDir(library).filePath(QStringLiteral("steamapps/common/RailWorks")), true);
    return found;
}
