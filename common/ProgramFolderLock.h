#pragma once

#include <QLockFile>
#include <QString>

class Dialogs;

// One program folder has one running writer: the program and the scan tool hold this lock on their
// folder while they run, so that two of them never fill the same database at once. A lock that no
// running process can hold any more is taken over: one left empty or unreadable by a crash while it
// was written, and one of a process that no longer runs on this computer (or of an earlier boot).
// A lock written on another computer (a program folder on a USB stick or in a synced folder) may
// be stale or live; only the player can tell.
class ProgramFolderLock
{
public:
    explicit ProgramFolderLock(const QString& programFolder);

    // Takes the lock without waiting; false when a running process on this computer holds it, when
    // another computer's lock lies there, or when it cannot be made. message() then says why.
    bool tryLock();
    QString message() const;

    // The computer whose lock lies in the folder, empty when the lock is of this computer.
    const QString& otherComputer() const { return m_otherComputer; }
    // Removes the other computer's lock and takes it.
    bool takeOver();

    // tryLock(); a lock of another computer is taken over when the player says so. A refusal is
    // shown; false when the program must not run.
    bool acquire(Dialogs& dialogs);

private:
    QString shownName() const;

    QLockFile m_file;
    QString m_otherComputer;
};
