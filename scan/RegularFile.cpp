#include "scan/RegularFile.h"

#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OpenOutcome openRegularFile(QFile& file, const QString& realPath, bool followLinks, QString& reason)
{
    file.setFileName(realPath);
    // Not blocking, so that a pipe is only looked at; the type is then taken from the open file.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(QFile::encodeName(realPath).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return OpenOutcome::Missing;
        if (error == ELOOP && !followLinks)
            return OpenOutcome::Link;
        reason = QString::fromLocal8Bit(std::strerror(error));
        return OpenOutcome::Failed;
    }
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenOutcome::Missing;
    }
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return OpenOutcome::Failed;
    }
    return OpenOutcome::Opened;
}
#else
OpenOutcome openRegularFile(QFile& file, const QString& realPath, bool followLinks, QString& reason)
{
    file.setFileName(realPath);
    const QFileInfo info(realPath);
    if (!followLinks && info.isSymLink())
        return OpenOutcome::Link;
    if (!info.isFile())
        return OpenOutcome::Missing;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return OpenOutcome::Opened;
    reason = file.errorString();
    return OpenOutcome::Failed;
}
#endif
