#pragma once

#include <QString>

// Copies a file through a temporary file beside the target, which is flushed to the disk and takes
// the target's name only once it is complete, so that a crash never leaves a cut copy under the
// target's name. Returns what failed, with the file it concerns; empty when the copy is in place.
QString copyFileSafely(const QString& source, const QString& target);
