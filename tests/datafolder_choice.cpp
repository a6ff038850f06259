// Where the data files live: beside the program when its folder can be written, else in the user's
// data folder, with the databases of a read-only program folder copied over once.

#include "app/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DataFolder : public testing::Test
{
protected:
    DataFolder() { QDir().mkpath(programFolder); }

    static void write(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString programFolder = dir.path() + QStringLiteral("/programm/");
    QString userData = dir.path() + QStringLiteral("/home/.local/share/fahrkontor/");
};

TEST_F(DataFolder, AWritableProgramFolderKeepsTheDataBesideTheProgram)
{
    write(programFolder + QStringLiteral("FKD.s3db"), "haupt");
    const DataFolderChoice choice = chooseDataFolder(programFolder, true, userData);
    EXPECT_EQ(choice.folder, programFolder);
    EXPECT_TRUE(choice.besideProgram);
    EXPECT_TRUE(choice.copiedFiles.isEmpty());
    EXPECT_TRUE(choice.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(userData));
}

TEST_F(DataFolder, AReadOnlyProgramFolderWithoutDatabasesUsesTheUserDataFolder)
{
    const DataFolderChoice choice = chooseDataFolder(programFolder, false, userData);
    EXPECT_EQ(choice.folder, userData);
    EXPECT_FALSE(choice.besideProgram);
    EXPECT_TRUE(choice.copiedFiles.isEmpty());
    EXPECT_TRUE(QFileInfo(userData).isDir());
}

TEST_F(DataFolder, DatabasesOfAReadOnlyProgramFolderAreCopiedOnceAndNeverChanged)
{
    const QByteArray haupt(3 << 20, 'h'); // more than one block of the copy
    write(programFolder + QStringLiteral("FKD.s3db"), haupt);
    write(programFolder + QStringLiteral("FKD_Backup.s3db"), "sicherung");
    write(programFolder + QStringLiteral("FKD_Spieler.s3db"), "tauschregeln"); // the player's own entries
    write(programFolder + QStringLiteral("ErrorLog.txt"), "alt");
    const QDateTime before = QFileInfo(programFolder + QStringLiteral("FKD.s3db")).lastModified();

    const DataFolderChoice first = chooseDataFolder(programFolder, false, userData);
    EXPECT_TRUE(first.error.isEmpty()) << first.error.toStdString();
    EXPECT_EQ(first.copiedFiles,
        QStringList(
            { QStringLiteral("FKD.s3db"), QStringLiteral("FKD_Backup.s3db"), QStringLiteral("FKD_Spieler.s3db") }));
    EXPECT_EQ(read(userData + QStringLiteral("FKD_Spieler.s3db")), "tauschregeln");
    EXPECT_EQ(read(userData + QStringLiteral("FKD.s3db")), haupt);
    EXPECT_EQ(read(userData + QStringLiteral("FKD_Backup.s3db")), "sicherung");
    // Copies, not moves; and nothing but the databases lies in the data folder.
    EXPECT_EQ(read(programFolder + QStringLiteral("FKD.s3db")), haupt);
    EXPECT_EQ(read(programFolder + QStringLiteral("FKD_Backup.s3db")), "sicherung");
    EXPECT_EQ(QFileInfo(programFolder + QStringLiteral("FKD.s3db")).lastModified(), before);
    EXPECT_EQ(QDir(userData).entryList(QDir::Files | QDir::Hidden),
        QStringList(
            { QStringLiteral("FKD.s3db"), QStringLiteral("FKD_Backup.s3db"), QStringLiteral("FKD_Spieler.s3db") }));
    const QString text = datenKopiertText(first, programFolder);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(programFolder))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(userData))) << text.toStdString();

    // The player works on; the next start copies nothing over it and says nothing.
    write(userData + QStringLiteral("FKD.s3db"), "weitergearbeitet");
    QFile::remove(userData + QStringLiteral("FKD_Backup.s3db"));
    const DataFolderChoice second = chooseDataFolder(programFolder, false, userData);
    EXPECT_TRUE(second.copiedFiles.isEmpty());
    EXPECT_EQ(read(userData + QStringLiteral("FKD.s3db")), "weitergearbeitet");
    EXPECT_FALSE(QFileInfo::exists(userData + QStringLiteral("FKD_Backup.s3db")));
}

TEST_F(DataFolder, AUserDataFolderThatCannotBeMadeIsReported)
{
    write(dir.path() + QStringLiteral("/datei"), "x");
    const DataFolderChoice choice = chooseDataFolder(programFolder, false, dir.path() + QStringLiteral("/datei/sub/"));
    EXPECT_FALSE(choice.error.isEmpty());
}

TEST_F(DataFolder, WritabilityIsTriedWithARealFile)
{
    EXPECT_TRUE(folderIsWritable(programFolder));
    EXPECT_FALSE(folderIsWritable(dir.path() + QStringLiteral("/fehlt/")));
    EXPECT_TRUE(QDir(programFolder).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe is gone
    // A folder that exists but takes no file, not even from root (as the tests run in CI): the
    // system's process folder (under Wine reached through drive Z:).
#ifdef _WIN32
    const QString refusing = QStringLiteral("Z:/proc/self/");
#else
    const QString refusing = QStringLiteral("/proc/self/");
#endif
    ASSERT_TRUE(QFileInfo(refusing).isDir());
    EXPECT_FALSE(folderIsWritable(refusing));
}

TEST_F(DataFolder, AnInstalledCopyKeepsItsDataAwayEvenWhereItMayWrite)
{
    const QString bin = dir.path() + QStringLiteral("/usr/bin/");
    QDir().mkpath(bin);
    EXPECT_TRUE(keepsDataBesideProgram(bin));
#ifdef _WIN32
    write(bin + QStringLiteral("Uninstall.exe"), "MZ"); // the installer's uninstaller
#else
    QDir().mkpath(dir.path() + QStringLiteral("/usr/share/applications"));
    write(dir.path() + QStringLiteral("/usr/share/applications/fahrkontor.desktop"), "[Desktop Entry]\n");
#endif
    EXPECT_TRUE(isInstalledCopy(bin));
    EXPECT_FALSE(keepsDataBesideProgram(bin));
}

} // namespace
