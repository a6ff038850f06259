#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>
#include <vector>

// Two Fahrkontor programs may work on one simulator (an installed one and an unpacked one). A move
// holds a lock file in each folder it moves between for its whole run, so that a second move into
// or out of those folders, or of a folder below or above them, is refused while it runs. The lock
// is QLockFile's, as the program folder's (common/ProgramFolderLock): a lock whose process has
// ended no longer blocks, and is removed when met. The lock files are never moved.
class MoveLock
{
public:
    static bool isLockName(const std::filesystem::path& name);

    // Takes the lock in each folder; false with a message naming the folder when another move
    // holds one of them, or a folder above them, or a lock cannot be made. Nothing is held then.
    bool acquire(const std::vector<std::filesystem::path>& folders, QString& failure);

    // Whether a move of another program holds the lock of the folder (a lock nobody holds any more
    // is removed here).
    static bool heldElsewhere(const std::filesystem::path& folder);
    // Whether a move of another program holds the folder or one above it up to this move's own
    // folders: a temporary file there may be that move's copy in progress.
    bool heldAboveByAnother(const std::filesystem::path& folder) const;
    // Whether a move of another program holds the lock of the folder, which is not one of this
    // move's own folders.
    bool heldByAnother(const std::filesystem::path& folder) const;

    // What a move refused for the lock in the folder is told (the folder's name goes before it).
    static QString busyText(const std::filesystem::path& folder);

private:
    bool isOurs(const std::filesystem::path& folder) const;

    std::vector<std::unique_ptr<QLockFile>> m_locks;
    std::vector<std::filesystem::path> m_folders; // where the lock files lie, links followed
};
