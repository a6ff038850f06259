#include "common/SafeCopy.h"

#include "common/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Copies the source to the target through QSaveFile in blocks of 1 MiB, then flushes the finished
// file and its folder so that the renamed copy survives a power cut. Each failure returns a
// translated text that names the file concerned; success returns an empty string.
QString copyFileSafely(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("SafeCopy", "%1 kann nicht gelesen werden: %2")
            .arg(QDir::toNativeSeparators(source), in.errorString());
    // QSaveFile writes beside the target and flushes before it renames.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("SafeCopy", "%1 kann nicht angelegt werden: %2")
            .arg(QDir::toNativeSeparators(target), out.errorString());
    while (!in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // An empty block without an error is the end of the source; with an error the copy stops,
        // and the uncommitted QSaveFile discards its temporary file.
        if (block.isEmpty() && in.error() != QFileDevice::NoError)
            return QCoreApplication::translate("SafeCopy", "%1 kann nicht gelesen werden: %2")
                .arg(QDir::toNativeSeparators(source), in.errorString());
        // A short write stops the copy in the same way, with no partial file under the target's
        // name.
        if (out.write(block) != block.size())
            return QCoreApplication::translate("SafeCopy", "%1 kann nicht geschrieben werden: %2")
                .arg(QDir::toNativeSeparators(target), out.errorString());
    }
    if (!out.commit())
        return QCoreApplication::translate("SafeCopy", "%1 kann nicht geschrieben werden: %2")
            .arg(QDir::toNativeSeparators(target), out.errorString());
    // The bytes and the rename are on the disk before anything relies on the copy.
    std::string reason;
    const QString folder = QFileInfo(target).absolutePath();
    // The folder is flushed after the file, so that the rename recorded in it points to bytes that
    // are already on the disk.
    if (!flushFile(target.toStdU16String(), reason) || !flushFolder(folder.toStdU16String(), reason))
        return QCoreApplication::translate("SafeCopy", "%1 kann nicht auf die Platte geschrieben werden: %2")
            .arg(QDir::toNativeSeparators(target), QString::fromStdString(reason));
    return {};
}
