#pragma once

#include <QString>

class Dialogs;
class FileProgress;

// The program's four file operations on folders of the simulator: move all entries of a folder,
// move one folder, copy one file, delete one folder. Each answers only true (everything done) or
// false. Path texts are Windows-style texts and go through the path resolver.
//
// A move on one file system renames each entry. Across file systems each file is copied whole,
// handed to the system and checked by its size before it is removed at the source; a copy that
// fails or is cancelled is removed again, and one that replaces an older file is written under a
// temporary name first. So a failure or a cancel leaves every file either at its source or complete
// at its destination. (No file is forced to the disk one by one: at some milliseconds each, that
// would make moving a route tree of 50,000 files take minutes.)
// A folder moved onto an existing folder merges into it; a file that exists at the destination is
// replaced only after the player answered "Ja" (Nein skips the entry, Abbrechen ends the operation,
// which then answers false). Symbolic links are moved or deleted as links, never followed.
class FileOperations
{
public:
    // The progress watcher is optional; without one the work cannot be cancelled.
    explicit FileOperations(Dialogs& dialogs, FileProgress* progress = nullptr);

    // Takes the copy path also on one file system (for tests and benchmarks).
    void setForceCopy(bool forceCopy) { m_forceCopy = forceCopy; }

    // Moves every entry of the folder into the target folder (created when missing). Refused when
    // the target is the folder itself or lies inside it.
    bool VerschiebeVerzeichnis(const QString& folderText, const QString& targetText);
    // Moves the folder to the new folder path (missing parent folders are created); merges into an
    // existing folder of that path. Refused when the new path is the folder itself or inside it.
    bool VerschiebeOrdner(const QString& folderText, const QString& newFolderText);
    // Copies the file to the full target file name (missing parent folders are created).
    bool copyFile(const QString& fileText, const QString& targetFileText);
    // Deletes the folder with everything in it, without a question and without a trash, but only
    // when its text names it below the route folder by plain names (no ".", "..", absolute part)
    // and it lies strictly inside the route folder after resolving (links followed); anything else
    // is refused and nothing is removed. A link in place of the folder is removed as a link.
    bool LoescheVerzeichnis(const QString& folderText, const QString& routeFolderText);

private:
    class Job;

    Dialogs& m_dialogs;
    FileProgress* m_progress;
    bool m_forceCopy = false;
};
