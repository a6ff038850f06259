#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Dialogs;
class Path;
class FileProgress;

// The program's four file operations on folders of the simulator: move all entries of a folder,
// move one folder, copy one file, delete one folder. Each answers true (everything done) or false;
// after false, failure() says what failed.
//
// A move on one file system renames each entry. Across file systems each file is copied under a
// temporary name beside its target, checked by its size and only then renamed into place; its
// source is removed only after the copies of the whole route folder (one entry moved by
// VerschiebeVerzeichnis, or the folder moved by VerschiebeOrdner) are flushed to the disk, one flush
// for all of them rather than one per file. So a failure, a cancel or a killed program leaves every
// file complete at its source or complete at its destination; temporary files left by a killed run
// are removed, never moved, when a later move meets them.
// A folder moved onto an existing folder merges into it (also onto the player's link to a folder,
// where that link stands for the whole folder moved); a file that exists at the destination is
// replaced only after the player answered "Ja" or "Ja, alle" to a question naming both files' sizes
// and dates ("Nein" and "Nein, alle" skip, "Abbrechen" ends the operation, which then answers
// false). Symbolic links inside a moved folder are moved or deleted as links, never followed.
// Folders and files come as places resolved by the caller; only the removal takes path texts, as
// its check is on the names the texts are made of.
class FileOperations
{
public:
    // Tells which entries of a folder VerschiebeVerzeichnis may move; gets the entry's real path.
    using EntryFilter = std::function<bool(const QString& realPath)>;

    // The progress watcher is optional; without one the work cannot be cancelled.
    explicit FileOperations(Dialogs& dialogs, FileProgress* progress = nullptr);

    // Takes the copy path also on one file system (for tests and benchmarks).
    void setForceCopy(bool forceCopy) { m_forceCopy = forceCopy; }

    // Moves every entry of the folder into the target folder (created when missing). Refused when
    // the target is the folder itself or lies inside it. With a filter, entries it refuses stay
    // where they are and are listed by leftBehind().
    bool VerschiebeVerzeichnis(const Path& folder, const Path& targetFolder, const EntryFilter& filter = {});
    // Moves the folder to the new folder path (missing parent folders are created); merges into an
    // existing folder of that path. Refused when the new path is the folder itself or inside it.
    bool VerschiebeOrdner(const Path& folder, const Path& newFolder);
    // Copies the file to the full target file name (missing parent folders are created).
    bool copyFile(const Path& file, const Path& targetFile);
    // Deletes the folder with everything in it, without a question and without a trash, but only
    // when its text names it below the given folder by plain names (no ".", "..", absolute part),
    // it is no link itself, and it lies strictly inside that folder after resolving (links
    // followed, so a route folder that is the player's link counts where it leads); anything else
    // is refused and nothing is removed.
    bool LoescheVerzeichnis(const QString& folderText, const QString& insideFolderText);

    // What made the last operation answer false, as one German line naming the entry; empty after
    // success.
    const QString& failure() const { return m_failure; }
    // The names of the entries the filter of the last VerschiebeVerzeichnis left where they were.
    const QStringList& leftBehind() const { return m_leftBehind; }
    // The files the player chose not to replace in the last operation (as their destinations' native
    // paths): each source stayed where it was, beside the destination's older or newer file.
    const QStringList& notReplaced() const { return m_notReplaced; }

private:
    class Job;

    Dialogs& m_dialogs;
    FileProgress* m_progress;
    bool m_forceCopy = false;
    QString m_failure;
    QStringList m_leftBehind;
    QStringList m_notReplaced;
};
