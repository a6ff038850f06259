/*
 * Holds QLockFile locks in a move's folders and asks whether another program's move holds a folder
 * or one above it. acquire fills m_locks and m_folders in step, one entry per folder after
 * landingOf, and empties both on any failure. isOurs reads m_folders, so the held-by-another
 * queries leave out this move's own folders only after acquire has succeeded. heldElsewhere stands
 * alone and removes lock files that nobody holds any more.
 */
#include "content/MoveLock.h"

#include "content/FileStep.h"
#include "content/NativePathText.h"

#include <QCoreApplication>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

const char* const lockName = ".fahrkontor-move.lock";

std::unique_ptr<QLockFile> lockIn(const fs::path& folder)
{
    auto lock = std::make_unique<QLockFile>(nativePathText(folder / lockName));
    // A move may run for hours: its lock never turns stale by age while it lives.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

bool MoveLock::isLockName(const fs::path& name)
{
    return name == fs::path(lockName);
}

QString MoveLock::busyText(const fs::path& folder)
{
    return QCoreApplication::translate("FileOperations",
        "hier verschiebt gerade ein anderes Fahrkontor (Sperrdatei %1); erst wenn es fertig ist, kann "
        "hier verschoben werden")
        .arg(shownPath(folder / lockName));
}

bool MoveLock::acquire(const std::vector<fs::path>& folders, QString& failure)
{
    for (const fs::path& given : folders) {
        const fs::path folder = landingOf(given);
        // A folder given twice, or two texts landing on one folder, is locked only once.
        if (isOurs(folder))
            continue;
        std::unique_ptr<QLockFile> lock = lockIn(folder);
        if (!lock->tryLock(0)) {
            failure = shownPath(folder) + QStringLiteral(": ")
                + (lock->error() == QLockFile::LockFailedError
                        ? busyText(folder)
                        : QCoreApplication::translate("FileOperations", "die Sperrdatei %1 kann nicht angelegt werden")
                              .arg(shownPath(folder / lockName)));
            // Destroying the QLockFile objects releases the locks taken so far.
            m_locks.clear();
            m_folders.clear();
            return false;
        }
        m_locks.push_back(std::move(lock));
        m_folders.push_back(folder);
    }
    // A move of a folder above (or below, which met this one's lock) runs on these folders too.
    for (const fs::path& folder : m_folders) {
        // Walks up to the root, whose parent_path is itself, so the break below is what ends the
        // loop there.
        for (fs::path above = folder.parent_path(); !above.empty(); above = above.parent_path()) {
            if (!isOurs(above) && heldElsewhere(above)) {
                failure = shownPath(above) + QStringLiteral(": ") + busyText(above);
                m_locks.clear();
                m_folders.clear();
                return false;
            }
            if (above == above.root_path())
                break;
        }
    }
    return true;
}

bool MoveLock::heldElsewhere(const fs::path& folder)
{
    std::error_code error;
    // Without a lock file nobody holds the folder; checking first keeps tryLock from creating one.
    if (!fs::exists(fs::symlink_status(folder / lockName, error)))
        return false;
    std::unique_ptr<QLockFile> probe = lockIn(folder);
    if (probe->tryLock(0)) {
        probe->unlock(); // removes the lock nobody held any more
        return false;
    }
    // Any other failure, such as a lock file that cannot be made, counts as not held.
    return probe->error() == QLockFile::LockFailedError;
}

bool MoveLock::heldAboveByAnother(const fs::path& folder) const
{
    // The walk ends at the first of this move's own folders, whose own lock would otherwise count
    // against it.
    for (fs::path at = landingOf(folder); !at.empty() && !isOurs(at); at = at.parent_path()) {
        if (heldElsewhere(at))
            return true;
        if (at == at.root_path())
            break;
    }
    return false;
}

bool MoveLock::heldByAnother(const fs::path& folder) const
{
    std::error_code error;
    if (!fs::exists(fs::symlink_status(folder / lockName, error)))
        return false;
    return !isOurs(landingOf(folder)) && heldElsewhere(folder);
}

bool MoveLock::isOurs(const fs::path& folder) const
{
    // Exact path equality: callers pass landed paths, as m_folders holds them.
    return std::find(m_folders.begin(), m_folders.end(), folder) != m_folders.end();
}
