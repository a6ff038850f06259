#pragma once

#include <QFile>
#include <QString>

// Opening a simulator file for reading, for regular files only: a pipe would wait for a writer
// forever, and a device may never end, so anything else counts as missing.
enum class OpenOutcome {
    Opened,
    Missing, // nothing there, a folder, or no regular file
    Link, // a symbolic link, not followed (only when links are not to be followed)
    Failed // there but not readable
};

// Opens the file (a real path) into `file`, unbuffered. On Failed, `reason` says why.
OpenOutcome openRegularFile(QFile& file, const QString& realPath, bool followLinks, QString& reason);
