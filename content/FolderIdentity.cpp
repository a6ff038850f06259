#include "content/FolderIdentity.h"

#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#else
#include <QFile>
#include <sys/stat.h>
#endif

std::optional<FolderIdentity> folderIdentityOf(const QString& realPath)
{
    if (realPath.isEmpty())
        return std::nullopt;
#ifdef _WIN32
    // Backup semantics let a folder be opened; no access right is asked for, only its identity.
    const std::wstring native = QDir::toNativeSeparators(realPath).toStdWString();
    HANDLE handle = CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool known = GetFileInformationByHandle(handle, &info);
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return FolderIdentity { info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow };
#else
    struct stat status;
    if (::stat(QFile::encodeName(realPath).constData(), &status) != 0)
        return std::nullopt;
    return FolderIdentity { quint64(status.st_dev), 0, quint64(status.st_ino) };
#endif
}

bool isSameOrInsideByIdentity(const QString& inner, const QString& outer)
{
    const std::optional<FolderIdentity> outerIdentity = folderIdentityOf(outer);
    if (!outerIdentity || !QDir::isAbsolutePath(inner))
        return false;
    // A folder not made yet lies where the deepest existing folder above it lies.
    QString existing = QDir::cleanPath(inner);
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    // The real place, so that each step up goes to the folder the inner one really lies in.
    QString place = QFileInfo(existing).canonicalFilePath();
    if (place.isEmpty())
        return false;
    for (;;) {
        if (folderIdentityOf(place) == outerIdentity)
            return true;
        const QString parent = QFileInfo(place).path();
        if (parent == place || parent.isEmpty())
            return false;
        place = parent;
    }
}
