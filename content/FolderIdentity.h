#pragma once

#include <QString>

// Whether the folder `inner` is the folder `outer` or lies inside it, judged by identity (device and
// inode, or volume and file id; see fileIdentity), so that it holds however the two are spelled:
// through a link, a second mount of the same folder (a bind mount) or a share of the local disk
// (\\localhost\C$\...). The real place of `inner` (links followed) and each folder above it are
// compared with `outer`. An `inner` not made yet counts where the deepest existing folder above it
// lies. False when `outer` cannot be reached or `inner` is no full path.
bool isSameOrInsideByIdentity(const QString& inner, const QString& outer);
