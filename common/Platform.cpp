/*
 * Wraps the file-system calls that differ between Windows and POSIX systems: flushing a file or a
 * folder to the disk, identifying a file by device and file number, reading statuses below an open
 * folder, reading a regular file whole and listing a folder. Each call has a Windows branch built
 * on Win32 or std::filesystem and a POSIX branch built on open, fstat, fstatat and readdir. A
 * failure comes back as a default result (exists false, an empty list) or as a reason string.
 * readWhole serves both branches of readRegularFile, and modifiedNanoseconds serves every POSIX
 * status.
 */
#include "common/Platform.h"

#ifdef Q_OS_WIN
#include <QSettings>
#endif

#include <QFile>
#include <chrono>

#ifdef _WIN32
#include "common/FileEntry.h"
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef _WIN32

namespace {

// Reads GetLastError, so it must run right after the failing call, before any other Win32 call
// replaces the error.
std::string windowsError(const char* call)
{
    return std::string(call) + " error " + std::to_string(GetLastError());
}

} // namespace

bool flushFile(const std::filesystem::path& file, std::string& reason)
{
    // FlushFileBuffers needs a handle opened for writing, which a read-only file refuses: its
    // attribute is cleared for the flush and set again afterwards.
    const std::wstring name = win32PathOf(file);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        reason = windowsError("GetFileAttributes");
        return false;
    }
    // Only a file that carries the read-only bit has it cleared; other files keep their attributes
    // untouched.
    const bool readOnly = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    if (readOnly && !SetFileAttributesW(name.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY))) {
        reason = windowsError("SetFileAttributes");
        return false;
    }
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The attribute is restored below even when the open or the flush failed, so a read-only file
    // never stays writable.
    bool flushed = handle != INVALID_HANDLE_VALUE;
    if (!flushed) {
        reason = windowsError("CreateFile");
    } else {
        flushed = FlushFileBuffers(handle);
        if (!flushed)
            reason = windowsError("FlushFileBuffers");
        CloseHandle(handle);
    }
    // Restores the whole original attribute word; a failure here returns false with this reason,
    // even when the flush itself succeeded.
    if (readOnly && !SetFileAttributesW(name.c_str(), attributes)) {
        reason = windowsError("SetFileAttributes");
        return false;
    }
    return flushed;
}

bool flushFolder(const std::filesystem::path& folder, std::string& reason)
{
    // NTFS flushes a folder opened for writing with backup semantics; FAT and network drives refuse
    // the call and write their folder entries through themselves.
    const HANDLE handle = CreateFileW(win32PathOf(folder).c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
        nullptr);
    // Access denied on opening is taken as a folder that cannot be flushed on its own, and counts
    // as success.
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_ACCESS_DENIED)
            return true;
        reason = "CreateFile error " + std::to_string(error);
        return false;
    }
    bool flushed = FlushFileBuffers(handle);
    if (!flushed) {
        const DWORD error = GetLastError();
        // ERROR_INVALID_FUNCTION or ERROR_ACCESS_DENIED from the flush also mean there is nothing
        // to flush, as with the refusal on opening.
        flushed = error == ERROR_INVALID_FUNCTION || error == ERROR_ACCESS_DENIED;
        if (!flushed)
            reason = "FlushFileBuffers error " + std::to_string(error);
    }
    CloseHandle(handle);
    return flushed;
}

FileIdentity fileIdentity(const std::filesystem::path& path, bool followLinks)
{
    FileIdentity identity;
    // Backup semantics lets CreateFileW open a folder; without followLinks,
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link or junction itself instead of its target.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // FILE_READ_ATTRIBUTES is enough for GetFileInformationByHandle, and the wide share mode keeps
    // files that others hold open from refusing the look.
    const HANDLE handle = CreateFileW(win32PathOf(path).c_str(), FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, flags, nullptr);
    // A path that cannot be opened keeps exists false, so sameFileAs compares it equal to nothing.
    if (handle == INVALID_HANDLE_VALUE)
        return identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileInformationByHandle(handle, &info)) {
        identity.exists = true;
        identity.device = info.dwVolumeSerialNumber;
        // The two halves of the 64-bit file index are joined; together with the volume serial they
        // take the place of device and inode.
        identity.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        identity.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
        const quint64 ticks = (quint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
        // For example, 10 ticks become 1000 nanoseconds; the origin stays at 1601, which is
        // harmless because identities are only compared with each other.
        identity.modified = qint64(ticks) * 100; // 100-nanosecond ticks
    }
    CloseHandle(handle);
    return identity;
}

#else

namespace {

// fsync of the path opened with the flags; `tolerated` tells which errors of the flush mean there
// is nothing to flush.
bool fsyncPath(const std::filesystem::path& path, int openFlags, std::string& reason, bool (*tolerated)(int) = nullptr)
{
    // O_CLOEXEC keeps the descriptor out of child processes started meanwhile.
    const int fd = ::open(path.c_str(), openFlags | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // errno is read right after fsync, so `tolerated` sees the flush's own error; a tolerated
    // error counts as flushed.
    const bool flushed = ::fsync(fd) == 0 || (tolerated && tolerated(errno));
    if (!flushed)
        reason = std::strerror(errno);
    ::close(fd);
    return flushed;
}

// Darwin names the stamp st_mtimespec and other systems st_mtim; both become nanoseconds since
// 1970, e.g. 2 s and 5 ns give 2000000005.
qint64 modifiedNanoseconds(const struct stat& info)
{
#if defined(Q_OS_DARWIN)
    return qint64(info.st_mtimespec.tv_sec) * 1000000000 + info.st_mtimespec.tv_nsec;
#else
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#endif
}

} // namespace

bool flushFile(const std::filesystem::path& file, std::string& reason)
{
    // On POSIX, fsync works on a descriptor opened read-only, so a read-only file needs no
    // attribute change as on Windows.
    return fsyncPath(file, O_RDONLY, reason);
}

bool flushFolder(const std::filesystem::path& folder, std::string& reason)
{
    // Some file systems (and some FUSE ones) have no flush for a folder; their entries need none.
    return fsyncPath(
        folder, O_RDONLY | O_DIRECTORY, reason, [](int error) { return error == EINVAL || error == ENOTSUP; });
}

FileIdentity fileIdentity(const std::filesystem::path& path, bool followLinks)
{
    FileIdentity identity;
    struct stat info;
    // lstat looks at a link itself when followLinks is false; any failure, a missing path
    // included, leaves exists false.
    if ((followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
        return identity;
    identity.exists = true;
    // Device and inode number tell the file apart however the path reached it.
    identity.device = quint64(info.st_dev);
    identity.file = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modified = modifiedNanoseconds(info);
    return identity;
}

#endif

#ifdef _WIN32

std::vector<FileInSubfolder> fileInSubfolders(const std::filesystem::path& folder, const char* fileName)
{
    std::vector<FileInSubfolder> found;
    std::error_code error;
    std::vector<ListedEntry> entries;
    entriesInFolder(folder, entries, error); // a folder that cannot be listed has none
    for (const ListedEntry& entry : entries) {
        // Only folder entries are looked into for the file.
        if (!entry.folder)
            continue;
        // The file's own attributes and time, past 260 characters too.
        WIN32_FILE_ATTRIBUTE_DATA file;
        // A missing file, or one that is itself a folder, is passed over.
        if (!GetFileAttributesExW(win32PathOf(folder / entry.name / fileName).c_str(), GetFileExInfoStandard, &file)
            || (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        // 100-nanosecond steps since 1601, to milliseconds since 1970.
        const quint64 ticks = (quint64(file.ftLastWriteTime.dwHighDateTime) << 32) | file.ftLastWriteTime.dwLowDateTime;
        // ticks / 10000 gives milliseconds since 1601, and the subtraction moves the origin, so
        // 116444736000000000 ticks come out as 0.
        found.push_back({ QString::fromStdWString(entry.name.native()), qint64(ticks / 10000) - 11644473600000LL });
    }
    return found;
}

#else

std::vector<FileInSubfolder> fileInSubfolders(const std::filesystem::path& folder, const char* fileName)
{
    std::vector<FileInSubfolder> found;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return found;
    // The listing gets its own descriptor: closedir closes it, and the looks use the other.
    const int listed = ::dup(fd);
    // fdopendir takes over `listed` only when it succeeds, so on failure both descriptors are
    // closed here.
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        ::close(fd);
        return found;
    }
    std::string relative;
    // readdir returns null at the end of the listing or on an error; either one ends the loop with
    // what was found so far.
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // A plain file here fails with ENOTDIR; a link to a folder is followed like the folder.
        relative.assign(entry->d_name).append("/").append(fileName);
        struct stat status;
        // Flags 0 follow links, so a link to a regular file counts; anything that is not a regular
        // file is skipped.
        if (::fstatat(fd, relative.c_str(), &status, 0) != 0 || !S_ISREG(status.st_mode))
            continue;
        // decodeName applies the local 8-bit file-name encoding; the time is cut to whole
        // milliseconds, e.g. 3 s and 999999999 ns give 3999.
        found.push_back({ QFile::decodeName(entry->d_name),
            qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000 });
    }
    ::closedir(dir);
    ::close(fd);
    return found;
}

#endif

namespace {

// Reads up to `size` bytes into the buffer with readSome (the bytes read; 0 at the end, which may
// come early when the file shrank; negative on an error). The buffer ends where the reading did.
template <typename ReadSome> bool readWhole(QByteArray& buffer, qint64 size, ReadSome readSome)
{
    // Sized to the expected length first, so readSome writes straight into the buffer.
    buffer.resize(qsizetype(size));
    qint64 done = 0;
    bool read = true;
    // Loops because one read may return fewer bytes than it was asked for.
    while (done < size) {
        const qint64 got = readSome(buffer.data() + done, size - done);
        if (got <= 0) {
            // 0 means the end of the file and still counts as success with fewer bytes; a negative
            // count is a failure.
            read = got == 0;
            break;
        }
        done += got;
    }
    // Trimmed to the bytes actually read: size 100 with 60 read and then 0 leaves 60 bytes and
    // true.
    buffer.resize(qsizetype(done));
    return read;
}

} // namespace

#ifndef _WIN32

namespace {

// Only called after a successful stat, which is why exists is set true without a check.
FileStatus statusFrom(const struct stat& info)
{
    FileStatus status;
    status.exists = true;
    status.regular = S_ISREG(info.st_mode);
    status.size = qint64(info.st_size);
    status.modified = modifiedNanoseconds(info);
    return status;
}

#ifdef O_PATH
// O_PATH opens the folder only as a place to look up names from, without reading it; without
// O_PATH the folder is opened for reading.
constexpr int kLookUpOnly = O_PATH; // a folder only looked up from, never listed
#else
constexpr int kLookUpOnly = O_RDONLY;
#endif

} // namespace

FileStatus fileStatus(const QString& realPath)
{
    struct stat info;
    if (::stat(QFile::encodeName(realPath).constData(), &info) != 0)
        return {};
    return statusFrom(info);
}

FileStatus openFileStatus(int descriptor)
{
    struct stat info;
    if (::fstat(descriptor, &info) != 0)
        return {};
    return statusFrom(info);
}

// A folder that cannot be opened leaves m_descriptor at -1, and of() then falls back to joined
// paths.
StatusBelow::StatusBelow(const QString& realFolder)
    : m_folder(realFolder)
    , m_descriptor(::open(QFile::encodeName(realFolder).constData(), kLookUpOnly | O_DIRECTORY | O_CLOEXEC))
{
}

StatusBelow::~StatusBelow()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

FileStatus StatusBelow::of(QStringView relative) const
{
    if (m_descriptor < 0)
        return fileStatus(m_folder + QLatin1Char('/') + relative.toString());
    struct stat info;
    // Plain ASCII, as names below the simulator mostly are, is its own file name: no conversion.
    char ascii[256];
    // Only names shorter than the 256-byte buffer qualify, which leaves room for the terminator:
    // 255 characters fit, 256 go through encodeName.
    bool isAscii = relative.size() < qsizetype(sizeof ascii);
    for (qsizetype i = 0; isAscii && i < relative.size(); ++i) {
        const char16_t c = relative[i].unicode();
        // A zero character or any code from 0x80 up ends the loop and sends the name through
        // encodeName.
        isAscii = c > 0 && c < 0x80;
        ascii[i] = char(c);
    }
    if (isAscii)
        ascii[relative.size()] = '\0';
    const QByteArray encoded = isAscii ? QByteArray() : QFile::encodeName(relative.toString());
    // fstatat resolves `relative` from the held descriptor and, with flags 0, follows links.
    if (::fstatat(m_descriptor, isAscii ? ascii : encoded.constData(), &info, 0) != 0)
        return {};
    return statusFrom(info);
}

// system_clock counts from 1970 like st_mtim, so this value and modified times compare directly.
qint64 fileClockNow()
{
    return qint64(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

RegularFileRead readRegularFile(const QString& realPath, QByteArray& buffer, qint64 maxBytes)
{
    RegularFileRead result;
    // Not blocking: a pipe of that name is never waited for, only found to be no regular file.
    const int fd = ::open(QFile::encodeName(realPath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // The path is looked up again after the failed open: a regular file that would not open is
        // Unreadable, anything else is Missing.
        result.status = fileStatus(realPath);
        result.outcome
            = result.status.regular ? RegularFileRead::Outcome::Unreadable : RegularFileRead::Outcome::Missing;
        return result;
    }
    struct stat info;
    // fstat on the open descriptor describes exactly the file that is read, even if the path is
    // replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        result.outcome = RegularFileRead::Outcome::Unreadable;
        return result;
    }
    result.status = statusFrom(info);
    // Not a regular file: outcome keeps its default Missing, and status describes what is there.
    if (!result.status.regular) {
        ::close(fd);
        return result;
    }
    // Checked before reading; a size equal to maxBytes is still read.
    if (result.status.size > maxBytes) {
        ::close(fd);
        result.outcome = RegularFileRead::Outcome::TooLarge;
        return result;
    }
    // The size from fstat bounds the read: a file that grew is read only up to it, and one that
    // shrank ends early.
    const bool read = readWhole(buffer, result.status.size, [fd](char* into, qint64 size) -> qint64 {
        ssize_t got = 0;
        // Retries a read that a signal interrupted.
        do
            got = ::read(fd, into, std::size_t(size));
        while (got < 0 && errno == EINTR);
        return got;
    });
    ::close(fd);
    result.outcome = read ? RegularFileRead::Outcome::Read : RegularFileRead::Outcome::Unreadable;
    return result;
}

FolderEntries folderEntries(const QString& realPath)
{
    FolderEntries entries;
    const int fd = ::open(QFile::encodeName(realPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return entries;
    struct stat info;
    // fdopendir takes over fd only when it succeeds, so fd is closed by hand when it fails or when
    // fstat failed.
    DIR* dir = ::fstat(fd, &info) == 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        ::close(fd);
        return entries;
    }
    // The status is filled only after the folder opened for listing, so exists false means no
    // listable folder.
    entries.status = statusFrom(info);
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            entries.names.emplace_back(entry->d_name);
    }
    ::closedir(dir); // closes fd
    return entries;
}

#else

namespace {

// Goes through a wide string, so names outside ASCII reach the Windows API unchanged.
std::filesystem::path fsPath(const QString& realPath)
{
    return std::filesystem::path(realPath.toStdWString());
}

} // namespace

// No descriptor on Windows; every lookup joins the folder and the relative path.
StatusBelow::StatusBelow(const QString& realFolder)
    : m_folder(realFolder)
{
}

StatusBelow::~StatusBelow() = default;

FileStatus StatusBelow::of(QStringView relative) const
{
    return fileStatus(m_folder + QLatin1Char('/') + relative.toString());
}

FileStatus fileStatus(const QString& realPath)
{
    namespace fs = std::filesystem;
    FileStatus status;
    std::error_code error;
    const fs::path path = fsPath(realPath);
    const fs::file_status type = fs::status(path, error);
    // A status error or a missing path leaves exists false.
    if (error || !fs::exists(type))
        return status;
    status.exists = true;
    status.regular = fs::is_regular_file(type);
    // Only a regular file gets a size; a folder keeps 0.
    if (status.regular)
        status.size = qint64(fs::file_size(path, error));
    const auto time = fs::last_write_time(path, error);
    // A failing last_write_time leaves modified at 0 instead of failing the whole status.
    status.modified
        = error ? 0 : qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count());
    return status;
}

// Uses file_time_type's own clock, so this value and the modified times from fileStatus share one
// origin.
qint64 fileClockNow()
{
    return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::filesystem::file_time_type::clock::now().time_since_epoch())
                      .count());
}

RegularFileRead readRegularFile(const QString& realPath, QByteArray& buffer, qint64 maxBytes)
{
    RegularFileRead result;
    // Here the path is looked up twice, once for the status and once to open it, unlike the POSIX
    // branch with its single open.
    result.status = fileStatus(realPath);
    // Not a regular file: outcome stays Missing.
    if (!result.status.regular)
        return result;
    if (result.status.size > maxBytes) {
        result.outcome = RegularFileRead::Outcome::TooLarge;
        return result;
    }
    QFile file(realPath);
    // Unbuffered reads go straight into the buffer, without a second copy inside QFile.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.outcome = RegularFileRead::Outcome::Unreadable;
        return result;
    }
    const bool read = readWhole(
        buffer, result.status.size, [&file](char* into, qint64 size) -> qint64 { return file.read(into, size); });
    result.outcome = read ? RegularFileRead::Outcome::Read : RegularFileRead::Outcome::Unreadable;
    return result;
}

FolderEntries folderEntries(const QString& realPath)
{
    FolderEntries entries;
    const FileStatus status = fileStatus(realPath);
    if (!status.exists || status.regular)
        return entries;
    std::error_code error;
    std::vector<std::filesystem::path> names;
    // A listing failure returns the default result, whose exists is false.
    if (!namesInFolder(fsPath(realPath), names, error))
        return entries;
    for (const std::filesystem::path& name : names)
        entries.names.push_back(QString::fromStdWString(name.native()).toStdString());
    // The status is set only after the listing succeeded.
    entries.status = status;
    return entries;
}

#endif

// --- The platform the program runs on, and the Windows registry ---

HostPlatform currentPlatform()
{
#if defined(Q_OS_WIN)
    return HostPlatform::Windows;
#elif defined(Q_OS_MACOS)
    return HostPlatform::MacOS;
#else
    return HostPlatform::Linux;
#endif
}

std::optional<QString> readRegistryText(const QString& key, const QString& valueName)
{
#ifdef Q_OS_WIN
    // The native view: a key under WOW6432Node is named with it, as 64-bit Windows shows it.
    const QSettings registry(key, QSettings::NativeFormat);
    const QVariant value = registry.value(valueName);
    // An empty text counts as absent, just like a missing value.
    if (value.isValid() && !value.toString().isEmpty())
        return value.toString();
    return std::nullopt;
#else
    // Without a registry the answer is always nothing.
    Q_UNUSED(key);
    Q_UNUSED(valueName);
    return std::nullopt;
#endif
}
