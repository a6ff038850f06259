#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The name under which a blueprint is looked up: provider, product and the blueprint's path (either
// separator, empty components dropped), joined by "/", case-folded, without its ".xml" or ".bin"
// extension. A scenario names "RailVehicles\X.xml" while the simulator installs "RailVehicles/X.bin";
// both give one key.
QString blueprintKey(const QString& provider, const QString& product, const QString& path);

// What one walk of the Assets folder saw, kept between runs so that the next walk reads only what
// changed. Paths are relative to the Assets folder, "/"-separated, in their real spelling.
struct AssetsMemory
{
    struct Folder
    {
        qint64 modified = 0; // 0: not to be trusted, list it again next time
        QStringList folders; // sub-folder names
        QStringList archives; // ".ap" file names lying here
        QStringList blueprints; // loose ".bin" and ".xml" files, without their extension
    };
    struct PackedFile
    {
        qint64 size = 0;
        qint64 modified = 0;
        QString problem; // not empty: the archive could not be read, for this reason
        QStringList blueprints; // ".bin" and ".xml" entries relative to the archive's folder, without extension
    };
    QHash<QString, Folder> folders; // "" is the Assets folder itself
    QHash<QString, PackedFile> archives;
};

// The rolling stock installed below the simulator's "Assets" folder: loose blueprint files in the
// product folders and below, and the entries of ".ap" archives lying in a product folder or below
// it, each entry counting relative to its archive's folder. Built once per run.
class InstalledStock
{
public:
    // Walks the real Assets folder. A folder whose modification time equals the remembered one is
    // not listed again, and an archive of unchanged size and time is not opened again: their
    // remembered content counts. Archives that cannot be read are passed over; their messages are
    // in problems(), one each, also when remembered.
    void build(const QString& realAssetsFolder, const AssetsMemory& previous);

    bool contains(const QString& key) const { return m_keys.contains(key); }
    const QStringList& problems() const { return m_problems; }
    // What this walk saw, to be remembered for the next one.
    const AssetsMemory& memory() const { return m_memory; }
    AssetsMemory takeMemory() { return std::move(m_memory); }

    // How much was read from disk rather than taken from memory.
    int foldersListed() const { return m_foldersListed; }
    int archivesOpened() const { return m_archivesOpened; }

private:
    void walk(const QString& realFolder, const QString& relative, int depth, const AssetsMemory& previous);
    void addArchive(
        const QString& realFolder, const QString& relative, const QString& name, const AssetsMemory& previous);

    QSet<QString> m_keys;
    QStringList m_problems;
    AssetsMemory m_memory;
    qint64 m_trustedBefore = 0; // folder times at or after this may still change unseen
    int m_foldersListed = 0;
    int m_archivesOpened = 0;
};

// A file's size and modification time (nanoseconds since the epoch), or nothing when it is no
// regular file; used to tell whether a file changed since it was last read.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = 0;
    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;
};
FileStamp fileStampOf(const QString& realPath);
