#pragma once

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The few calls that differ between the systems the program runs on.

// Makes one written file durable: its bytes are on the disk when this returns true (fsync; on
// Windows FlushFileBuffers). A copy is flushed so before it is renamed to its real name.
bool flushFile(const std::filesystem::path& file, std::string& reason);
// Makes the entries of one folder durable (names created, renamed or removed in it), so a rename
// into it survives a power cut. Where the file system gives a folder no flush of its own, the
// folder's entries are written through with each change, and this answers true.
bool flushFolder(const std::filesystem::path& folder, std::string& reason);

// Which file a path names, as the system tells files apart: device and inode (on Windows the
// volume's serial number and the file id), so two paths that reach one file by a link, a bind
// mount or a share are known as one. Size and moment of change (nanoseconds) tell whether the file
// was changed. A link itself is looked at unless followLinks.
struct FileIdentity
{
    bool exists = false;
    quint64 device = 0;
    quint64 file = 0;
    qint64 size = 0;
    qint64 modified = 0;

    bool sameFileAs(const FileIdentity& other) const
    {
        return exists && other.exists && device == other.device && file == other.file;
    }
    // Still the same file, neither written nor replaced since `before` was taken.
    bool unchangedSince(const FileIdentity& before) const
    {
        return sameFileAs(before) && size == before.size && modified == before.modified;
    }
};
FileIdentity fileIdentity(const std::filesystem::path& path, bool followLinks = true);

// A file of one name in the sub-folders of a folder: the sub-folder's name and the file's moment of
// change (milliseconds since 1970, UTC) for each sub-folder (or link to one) that holds it as a
// regular file, in listing order. On Linux each look goes from the open folder, so the system does
// not walk the whole path again for every sub-folder. A folder that cannot be listed has none.
struct FileInSubfolder
{
    QString subfolder;
    qint64 modifiedMs = 0;
};
std::vector<FileInSubfolder> fileInSubfolders(const std::filesystem::path& folder, const char* fileName);

// A path's size and moment of change as one call to the file system gives them. Times count
// nanoseconds on the clock fileClockNow() reads; they only tell whether a file changed.
struct FileStatus
{
    bool exists = false;
    bool regular = false;
    qint64 size = 0;
    qint64 modified = 0;
};
FileStatus fileStatus(const QString& realPath);
#ifndef _WIN32
// The same for a file opened by descriptor.
FileStatus openFileStatus(int descriptor);
#endif
qint64 fileClockNow();

// The status of paths below one folder. On Linux each is looked up from the open folder, so the
// system does not walk the folder's own path again for every path below it; elsewhere the paths are
// joined and looked up whole. May be asked from several threads at once.
class StatusBelow
{
public:
    explicit StatusBelow(const QString& realFolder);
    ~StatusBelow();
    StatusBelow(const StatusBelow&) = delete;
    StatusBelow& operator=(const StatusBelow&) = delete;

    const QString& folder() const { return m_folder; }
    // `relative` names the path below the folder, with '/' between its names.
    FileStatus of(QStringView relative) const;

private:
    QString m_folder;
    int m_descriptor = -1; // of the open folder, where the system has one
};

// A regular file read whole into `buffer` (which keeps its memory from file to file), with the
// status of the file that was opened: the path is looked up once for both.
struct RegularFileRead
{
    enum class Outcome { Read, Missing, TooLarge, Unreadable };
    Outcome outcome = Outcome::Missing; // Missing: no regular file there
    FileStatus status;
};
RegularFileRead readRegularFile(const QString& realPath, QByteArray& buffer, qint64 maxBytes);

// A folder's status and the names it holds (UTF-8, without "." and ".."), from one opening of the
// folder; status.exists is false when the path is no folder that can be listed.
struct FolderEntries
{
    FileStatus status;
    std::vector<std::string> names;
};
FolderEntries folderEntries(const QString& realPath);

// --- The platform the program runs on, and the Windows registry ---

enum class HostPlatform { Windows, Linux, MacOS };

// The platform this build runs on.
HostPlatform currentPlatform();

// A text value of the Windows registry, e.g. key "HKEY_CURRENT_USER\Software\Valve\Steam" and value
// "SteamPath"; nothing when the key or value is missing or the platform has no registry.
std::optional<QString> readRegistryText(const QString& key, const QString& valueName);
