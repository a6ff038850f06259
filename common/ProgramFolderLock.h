#pragma once

#include <QLockFile>
#include <QString>

// One program folder has one running writer: the program and the scan tool hold this lock on their
// folder while they run, so that two of them never fill the same database at once. A lock left by
// a process that no longer runs is taken over.
class ProgramFolderLock
{
public:
    explicit ProgramFolderLock(const QString& programFolder);

    // Takes the lock without waiting; false when another running process holds it or it cannot be
    // made. message() then says why.
    bool tryLock();
    QString message() const;

private:
    QLockFile m_file;
};
