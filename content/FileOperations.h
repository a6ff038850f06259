#pragma once

#include "content/FileStep.h"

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
// temporary name beside its target, checked by its size, flushed and only then renamed into place
// (TemporaryCopy); its source is removed only after the folders the copies of its route folder went
// into are flushed, and only while it is still the file that was copied (CopyBatch, which holds the
// rule that guards the player's files). So a failure, a cancel, a power cut or a killed program
// leaves every file complete at its source or complete at its destination; temporary files left by
// a killed run are removed, never moved, when a later move meets them and no other move runs there.
// A move holds a lock in the folders it moves between (MoveLock); a second move there is refused.
// A folder moved onto an existing folder merges into it; a file that exists at the destination is
// replaced only after the player said so (ReplaceQuestion: "Ja", or "Ja, alle" for files not smaller
// or older; "Nein" and "Nein, alle" skip, "Abbrechen" ends the operation, which then answers false).
// Nothing is replaced and no source removed where source and destination are one file or folder
// reached on two ways (a link, a bind mount, a share).
// Links are moved as links, never followed, at every level alike: a real folder moved onto a link
// to a folder merges into the linked folder; a link to a folder moved onto a real folder takes that
// folder's entries into the linked folder (only where none of them would replace a file there) and
// then stands in its place; a relative link that would lead elsewhere from its new place gets its
// target's absolute path. Across file systems a move whose folders hold names differing only in
// case is refused before anything moves.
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
    // Replaces the system's flush (for tests that make it fail).
    void setFlusher(Flusher flusher) { m_flush = std::move(flusher); }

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
    Flusher m_flush = systemFlusher();
    QString m_failure;
    QStringList m_leftBehind;
    QStringList m_notReplaced;
};
