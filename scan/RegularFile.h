#pragma once

#include "common/Platform.h"

#include <QFile>
#include <QString>

// Opening a simulator file for reading, for regular files only: a pipe would wait for a writer
// forever, and a device may never end, so anything else counts as missing. Links are followed: what
// counts is the file they lead to.
enum class OpenOutcome {
    Opened,
    Missing, // nothing there, a folder, or no regular file
    Failed // there but not readable
};

// Opens the file (a real path) into `file`, unbuffered. On Failed, `reason` says why. When Opened,
// `status` holds the size and moment of change of the file that was opened.
OpenOutcome openRegularFile(QFile& file, const QString& realPath, QString& reason, FileStatus& status);
