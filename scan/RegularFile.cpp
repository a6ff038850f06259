#include "scan/RegularFile.h"

#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

OpenOutcome openRegularFile(QFile& file, const QString& realPath, QString& reason, FileStatus& status)
{
    file.setFileName(realPath);
    // Not blocking, so that a pipe is only looked at; the type is then taken from the open file.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(QFile::encodeName(realPath).constData(), flags);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return OpenOutcome::Missing;
        reason = QString::fromLocal8Bit(std::strerror(error));
        return OpenOutcome::Failed;
    }
    status = openFileStatus(fd);
    if (!status.regular) {
        status = {};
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
OpenOutcome openRegularFile(QFile& file, const QString& realPath, QString& reason, FileStatus& status)
{
    file.setFileName(realPath);
    const QFileInfo info(realPath);
    if (!info.isFile())
        return OpenOutcome::Missing;
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        // Taken after the opening: a change in between shows as a later moment, never as an older one.
        status = fileStatus(realPath);
        return OpenOutcome::Opened;
    }
    reason = file.errorString();
    return OpenOutcome::Failed;
}
#endif
