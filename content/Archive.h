#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <memory>
#include <mutex>

#include "common/FkError.h"

class ArchiveSource;
class PathResolver;
struct zip;

// Raised when an entry's data cannot be read back (checksum, damaged compressed data, a read
// error); an entry refused for its size raises a plain FkError.
class ArchiveDamage : public FkError
{
public:
    using FkError::FkError;
};

// One file inside an archive, as its directory declares it.
struct ArchiveEntry
{
    QString name; // as stored in the archive, separators and case untouched
    qint64 size = 0; // uncompressed, as declared
    qint64 compressedSize = 0; // as declared
    quint64 index = 0; // position in the archive's directory
};

// What an archive may make the program unpack. Entries beyond them are refused before a byte is
// inflated, and reading stops as soon as the data outgrows what the directory declared, so a
// crafted archive ("zip bomb") never fills memory.
struct ArchiveLimits
{
    qint64 maxEntryBytes = 64 * 1024 * 1024; // properties files are read whole, loose ones too
    qint64 maxRatio = 100; // uncompressed size per compressed byte; real properties files stay below 10
    qint64 ratioFreeBytes = 1024 * 1024; // smaller entries may be compressed as much as they like
};

// A read-only zip archive (the simulator's ".ap" files). Its directory is read once when it is
// opened; entries are then looked up and read without reading the directory again. Entry names
// accept "\" and "/" alike and are compared component by component without regard to case, as the
// path resolver compares file names. Reading is safe from several threads at once. The file is
// open only while the directory or an entry is read, so it can be replaced, removed or moved with
// its folder in between, on Windows too.
class Archive
{
public:
    // Opens the archive at the path text. Raises FkError with a German message naming the archive
    // when it is missing, not a zip archive or damaged.
    Archive(PathResolver& resolver, const QString& pathText, const ArchiveLimits& limits = {});
    // The same for a caller that has resolved the path text already: realPath is where it leads.
    Archive(const QString& pathText, const QString& realPath, const ArchiveLimits& limits = {});
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    const QString& pathText() const { return m_pathText; }

    // The files of the archive in directory order; folder entries are left out.
    const QList<ArchiveEntry>& entries() const { return m_entries; }

    // The entry of that name, or none. When several entries share a name after normalising, the
    // first in directory order counts.
    const ArchiveEntry* find(const QString& entryName) const;

    // The entry's bytes, checked against the limits and its checksum. Raises FkError with a German
    // message naming the archive and the entry when it is refused, ArchiveDamage when it is damaged
    // or unreadable.
    QByteArray read(const ArchiveEntry& entry) const;
    // The same by name; also raises FkError when there is no such entry.
    QByteArray read(const QString& entryName) const;

    // Keeps the archive's file open from the first read until it ends, for a run of reads that
    // would otherwise open and close it for each entry. Held only as long as the run lasts, so that
    // the file can be replaced or moved again in between (on Windows an open file cannot).
    class Hold
    {
    public:
        explicit Hold(const Archive& archive);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        const Archive& m_archive;
    };

    // The form names are compared in: components split at either separator, empty ones dropped,
    // joined by "/" and case-folded.
    static QString entryKey(const QString& entryName);

private:
    [[noreturn]] void refuse(const ArchiveEntry& entry, const QString& reason) const;
    [[noreturn]] void unreadable(const ArchiveEntry& entry, int zipError) const;

    QString m_pathText;
    ArchiveLimits m_limits;
    struct Closer
    {
        void operator()(zip* archive) const;
    };
    ArchiveSource* m_file = nullptr; // owned by m_zip's source
    std::unique_ptr<zip, Closer> m_zip;
    QList<ArchiveEntry> m_entries;
    mutable std::once_flag m_indexed;
    mutable QHash<QString, qsizetype> m_byKey; // entryKey -> position in m_entries, made by the first find()
    mutable std::mutex m_readLock; // the zip handle keeps its own state while reading
};
