// The entry a path names, links never followed, and its removal: on Windows a junction counts as a
// link and a read-only file is removed as on Linux.

#include "common/FileEntry.h"
#include "common/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

fs::path fsPath(const QString& path)
{
    return fs::path(path.toStdU16String());
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeReadOnly(const QString& path)
{
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther));
}

} // namespace

// The attributes and reparse tags Windows (and Wine) give an entry: only a reparse point that names
// another place is a link.
TEST(FileEntry, AReparsePointIsALinkWhenItNamesAnotherPlace)
{
    struct Case
    {
        unsigned long attributes;
        unsigned long tag;
        bool link;
    };
    const Case cases[] = {
        { 0x10, 0, false }, // a plain folder
        { 0x20, 0, false }, // a plain file
        { 0x410, 0xA0000003, true }, // a junction
        { 0x410, 0xA000000C, true }, // a symbolic link to a folder
        { 0x420, 0xA000000C, true }, // a symbolic link to a file
        { 0x410, 0, true }, // a Unix link as Wine shows it: no tag to read
        { 0x420, 0x9000001A, false }, // a file kept in the cloud (OneDrive)
        { 0x420, 0x80000013, false }, // a deduplicated file
        { 0x10, 0xA0000003, false }, // a tag without the reparse attribute
    };
    for (const Case& c : cases)
        EXPECT_EQ(isLinkReparsePoint(c.attributes, c.tag), c.link) << std::hex << c.attributes << " " << c.tag;
}

TEST(FileEntry, StatusOfFilesFoldersLinksAndNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath(QStringLiteral("a.bin")), "a");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner")));
    std::error_code error;
    EXPECT_EQ(entryStatus(fsPath(dir.filePath(QStringLiteral("a.bin"))), error).type(), fs::file_type::regular);
    EXPECT_EQ(entryStatus(fsPath(dir.filePath(QStringLiteral("Ordner"))), error).type(), fs::file_type::directory);
    EXPECT_EQ(entryStatus(fsPath(dir.filePath(QStringLiteral("fehlt"))), error).type(), fs::file_type::not_found);
    EXPECT_TRUE(error); // as std::filesystem says it
    EXPECT_EQ(entryStatus(fsPath(dir.filePath(QStringLiteral("fehlt/a.bin"))), error).type(), fs::file_type::not_found);

    // A link to a folder is a link, and its removal leaves the folder it led to. (MinGW's
    // std::filesystem makes no links, and Wine no junctions: there the attributes above decide.)
    fs::create_directory_symlink(
        fsPath(dir.filePath(QStringLiteral("Ordner"))), fsPath(dir.filePath(QStringLiteral("Verweis"))), error);
    if (!error) {
        write(dir.filePath(QStringLiteral("Ordner/innen.bin")), "i");
        const fs::path link = fsPath(dir.filePath(QStringLiteral("Verweis")));
        EXPECT_EQ(entryStatus(link, error).type(), fs::file_type::symlink);
        EXPECT_TRUE(removeEntry(link, error)) << error.message();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Verweis"))));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Ordner/innen.bin"))));
    }
}

// A read-only file is flushed and removed as any other (on Windows both need its attribute cleared
// for the moment), and stays read-only while it is there.
TEST(FileEntry, AReadOnlyFileIsFlushedAndRemoved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("schreibgeschuetzt.bin"));
    write(file, "alt");
    makeReadOnly(file);
    std::string reason;
    EXPECT_TRUE(flushFile(fsPath(file), reason)) << reason;
    EXPECT_FALSE(QFile::permissions(file) & QFile::WriteOwner);

    std::error_code error;
    EXPECT_TRUE(removeEntry(fsPath(file), error)) << error.message();
    EXPECT_FALSE(error);
    EXPECT_FALSE(QFileInfo::exists(file));
    // Nothing there: nothing removed, and no error, as std::filesystem::remove says it.
    EXPECT_FALSE(removeEntry(fsPath(file), error));
    EXPECT_FALSE(error);
    // A folder that is not empty stays, and says why.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ordner")));
    write(dir.filePath(QStringLiteral("Ordner/a.bin")), "a");
    EXPECT_FALSE(removeEntry(fsPath(dir.filePath(QStringLiteral("Ordner"))), error));
    EXPECT_TRUE(error);
}

// Paths longer than the 260 characters of Windows' old limit work like short ones.
TEST(FileEntry, PathsPastTwoHundredSixtyCharacters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString folder = dir.path();
    while (folder.size() < 300)
        folder += QStringLiteral("/Ein recht langer Ordnername 0123456789");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Scenario.bin");
    write(file, "SERZ");
    ASSERT_GT(file.size(), 300);

    std::error_code error;
    EXPECT_EQ(entryStatus(fsPath(file), error).type(), fs::file_type::regular) << error.message();
    EXPECT_EQ(entryStatus(fsPath(folder), error).type(), fs::file_type::directory) << error.message();
    EXPECT_TRUE(fileStatus(file).regular);
    QByteArray buffer;
    EXPECT_EQ(readRegularFile(file, buffer, 100).outcome, RegularFileRead::Outcome::Read);
    EXPECT_EQ(buffer, QByteArray("SERZ"));
    EXPECT_TRUE(fileIdentity(fsPath(file)).exists);
    std::string reason;
    EXPECT_TRUE(flushFile(fsPath(file), reason)) << reason;
    EXPECT_TRUE(flushFolder(fsPath(folder), reason)) << reason;
    EXPECT_EQ(folderEntries(folder).names, std::vector<std::string> { "Scenario.bin" });
    EXPECT_TRUE(removeEntry(fsPath(file), error)) << error.message();
    EXPECT_FALSE(QFileInfo::exists(file));
}
