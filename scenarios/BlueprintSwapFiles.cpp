/*
 * Low-level file steps for a swap and its undo: reading, writing with or without a disk flush
 * through the setup's Flusher, flushing folders, and hashing contents. Each step reports failure
 * by returning false (or PlaceResult::Failed) and filling a translated German text that shows the
 * path in native separators. placeFile chains the others: it makes the folder, writes and flushes
 * a temporary, reads it back, compares, renames it over the target and flushes the folder, so the
 * target holds either the old file or the complete new one.
 */
#include "scenarios/BlueprintSwapFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <system_error>

namespace swapfiles {

// BLAKE2b: as sure as SHA-256 and several times faster here, which counts when a thousand
// scenarios are swapped at once.
QString hashOf(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex());
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString routeFolderText(const QString& rwVerzeichnis, const QString& route)
{
    // Joined with backslashes: route "R1" gives rwVerzeichnis + "\Content\Routes\R1";
    // restoreBackup resolves this text before joining relative paths to it.
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + route;
}

bool readFile(const QString& path, QByteArray& bytes, QString& failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = QCoreApplication::translate("BlueprintSwap", "%1 kann nicht gelesen werden: %2")
                      .arg(shown(path), file.errorString());
        return false;
    }
    bytes = file.readAll();
    // readAll itself signals no failure; a read error shows only in error() afterwards, so a
    // partial read is not taken as the file's content.
    if (file.error() != QFileDevice::NoError) {
        failure = QCoreApplication::translate("BlueprintSwap", "%1 kann nicht gelesen werden: %2")
                      .arg(shown(path), file.errorString());
        return false;
    }
    return true;
}

bool writeUnflushed(const QString& path, const QByteArray& bytes, QString& failure)
{
    QFile file(path);
    // A short write is a failure. flush() only hands Qt's buffer to the system; putting the data
    // on the disk is left to the caller, as writeBackup does through its FlushBatch.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        failure = QCoreApplication::translate("BlueprintSwap", "%1 kann nicht geschrieben werden: %2")
                      .arg(shown(path), file.errorString());
        return false;
    }
    return true;
}

bool writeFlushed(const SwapSetup& setup, const QString& path, const QByteArray& bytes, QString& failure)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush()) {
        failure = QCoreApplication::translate("BlueprintSwap", "%1 kann nicht geschrieben werden: %2")
                      .arg(shown(path), file.errorString());
        return false;
    }
    file.close();
    std::string reason;
    if (!setup.flush(FlushTarget::File, fsPath(path), reason)) {
        failure = QCoreApplication::translate("BlueprintSwap", "%1 kann nicht auf die Platte geschrieben werden: %2")
                      .arg(shown(path), QString::fromStdString(reason));
        return false;
    }
    return true;
}

bool flushFolder(const SwapSetup& setup, const QString& folder, QString& failure)
{
    std::string reason;
    if (!setup.flush(FlushTarget::Folder, fsPath(folder), reason)) {
        failure = QCoreApplication::translate(
            "BlueprintSwap", "Der Ordner %1 kann nicht auf die Platte geschrieben werden: %2")
                      .arg(shown(folder), QString::fromStdString(reason));
        return false;
    }
    return true;
}

QString temporaryOf(const QString& target)
{
    const QFileInfo info(target);
    // Target ".../Scenarios/12/Scenario.bin" gives
    // ".../Scenarios/12/.Scenario.bin.fahrkontor-neu": in the same folder, so the later rename
    // never crosses volumes.
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".fahrkontor-neu");
}

PlaceResult placeFile(const SwapSetup& setup, const QString& target, const QByteArray& bytes, QString& failure)
{
    const QFileInfo info(target);
    const QString folder = info.absolutePath();
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder)) {
            failure = QCoreApplication::translate("BlueprintSwap", "Der Ordner %1 kann nicht angelegt werden.")
                          .arg(shown(folder));
            return PlaceResult::Failed;
        }
        // A new folder's entry lives in its parent, so the parent is flushed before a file is
        // placed inside.
        if (!flushFolder(setup, QFileInfo(folder).absolutePath(), failure))
            return PlaceResult::Failed;
    }
    const QString temporary = temporaryOf(target);
    const auto failed = [&](const QString& what) {
        // Each failure up to the rename removes the temporary, leaving the target as it was and
        // nothing beside it.
        QFile::remove(temporary);
        failure = what;
        return PlaceResult::Failed;
    };
    if (!writeFlushed(setup, temporary, bytes, failure))
        return failed(failure);
    QByteArray back;
    if (!readFile(temporary, back, failure))
        return failed(failure);
    if (back != bytes)
        return failed(QCoreApplication::translate(
            "BlueprintSwap", "%1 wurde nicht so auf die Platte geschrieben, wie es erzeugt wurde.")
                          .arg(shown(temporary)));
    // Stopped returns with the complete temporary still beside the target, as a killed program
    // would leave it.
    if (setup.beforeRename && !setup.beforeRename(target))
        return PlaceResult::Stopped;
    std::error_code error;
    std::filesystem::rename(fsPath(temporary), fsPath(target), error);
    if (error)
        return failed(
            QCoreApplication::translate("BlueprintSwap", "%1 kann nicht durch die neue Fassung ersetzt werden: %2")
                .arg(shown(target), QString::fromStdString(error.message())));
    // The rename changed the folder's entries; a failure to flush them is reported although the
    // target already holds the new bytes.
    if (!flushFolder(setup, folder, failure))
        return PlaceResult::Failed;
    return PlaceResult::Done;
}

} // namespace swapfiles
