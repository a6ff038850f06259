#pragma once

#include "common/Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Steam's app id of the simulator.
inline constexpr int simulatorSteamAppId = 24010;

// The library folders a libraryfolders.vdf lists, in its order. Both forms Steam has written are
// read: numbered entries each holding a "path" (the current form) and numbered entries whose value
// is the path itself (the old form). Entries that are not numbered (such as "TimeNextStatsReport")
// are no libraries.
QStringList libraryFoldersOf(const QByteArray& vdfText);

// The folders where Steam itself may lie on the platform, below the home folder (Linux: the native,
// Debian, Flatpak and Snap installations; macOS: Application Support). Windows' Steam folder comes
// from the registry and its default place, not from the home folder.
QStringList steamFolderCandidates(HostPlatform platform, const QString& homeFolder);

// Every library of the Steam folders that exist: each Steam folder itself, then what its
// libraryfolders.vdf lists. Links are resolved; each library appears once, and libraries that no
// longer exist are left out.
QStringList steamLibraries(const QStringList& steamFolders);
