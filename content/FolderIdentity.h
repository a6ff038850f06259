#pragma once

#include <QString>
#include <optional>

// Which folder of which disk a path reaches, independent of the way it is spelled: the device and
// inode on Linux, the volume serial number and file id on Windows. Two paths with one identity are
// one folder, whether reached through a link, a second mount of the same folder (a bind mount) or a
// share of the local disk (\\localhost\C$\...).
struct FolderIdentity
{
    quint64 volume = 0;
    quint64 fileHigh = 0;
    quint64 fileLow = 0;

    bool operator==(const FolderIdentity&) const = default;
};

// The identity of what the real path reaches (links followed); none when it cannot be reached.
std::optional<FolderIdentity> folderIdentityOf(const QString& realPath);

// Whether the folder `inner` is the folder `outer` or lies inside it, judged by identity: the real
// place of `inner` (links followed) and each folder above it are compared with `outer`. An `inner`
// not made yet counts where the deepest existing folder above it lies. False when `outer` cannot be
// reached or `inner` is no full path.
bool isSameOrInsideByIdentity(const QString& inner, const QString& outer);
