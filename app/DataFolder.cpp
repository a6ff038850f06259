#include "app/DataFolder.h"

#include "common/SafeCopy.h"
#include "store/PlayerFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <QCoreApplication>

namespace {

// The player file and its backup copy travel with the databases: they hold the player's own entries.
const QStringList databaseFiles = { QStringLiteral("FKD.s3db"), QStringLiteral("FKD_Backup.s3db"),
    PlayerFile::fileName(), PlayerFile::backupFileName() };

} // namespace

bool folderIsWritable(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".fahrkontor-probe-XXXXXX")));
    return probe.open();
}

bool isInstalledCopy(const QString& programFolder)
{
#ifdef Q_OS_WIN
    // The installer puts its uninstaller beside the program; an unpacked zip has none.
    return QFileInfo(QDir(programFolder).filePath(QStringLiteral("Uninstall.exe"))).isFile();
#else
    return QFileInfo(QDir(programFolder).filePath(QStringLiteral("../share/applications/fahrkontor.desktop"))).isFile();
#endif
}

bool keepsDataBesideProgram(const QString& programFolder)
{
    return !isInstalledCopy(programFolder) && folderIsWritable(programFolder);
}

DataFolderChoice chooseDataFolder(
    const QString& programFolder, bool programFolderWritable, const QString& userDataFolder)
{
    DataFolderChoice choice;
    if (programFolderWritable) {
        choice.folder = programFolder;
        return choice;
    }
    choice.besideProgram = false;
    choice.folder = userDataFolder;
    if (!QDir().mkpath(userDataFolder)) {
        choice.error = QCoreApplication::translate("DataFolder", "Der Datenordner %1 kann nicht angelegt werden.")
                           .arg(QDir::toNativeSeparators(userDataFolder));
        return choice;
    }
    // Copied only while the data folder holds no database of its own: once the program has worked
    // there, older files beside the program never replace or mix with its data.
    for (const QString& name : databaseFiles) {
        if (QFileInfo::exists(userDataFolder + name))
            return choice;
    }
    for (const QString& name : databaseFiles) {
        const QString source = programFolder + name;
        if (!QFileInfo(source).isFile())
            continue;
        const QString error = copyFileSafely(source, userDataFolder + name);
        if (!error.isEmpty()) {
            choice.error = error;
            return choice;
        }
        choice.copiedFiles << name;
    }
    return choice;
}

QString datenKopiertText(const DataFolderChoice& choice, const QString& programFolder)
{
    return QCoreApplication::translate("DataFolder",
        "Der Programmordner %1 ist schreibgeschützt.\r\nDie Datenbanken (%2) wurden nach %3 "
        "kopiert und werden ab jetzt dort geführt. Die Dateien im Programmordner bleiben "
        "unverändert.")
        .arg(QDir::toNativeSeparators(programFolder), choice.copiedFiles.join(QStringLiteral(", ")),
            QDir::toNativeSeparators(choice.folder));
}
