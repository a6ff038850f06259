// The entry a path names, links never followed, and its removal: on Windows a junction counts as a
// link and a read-only file is removed as on Linux.

#include "common/FileEntry.h"
#include "common/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string>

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

// Where a junction or a symbolic link leads, as Windows hands out its reparse data: the print
// name, else the substitute name without its "\??\" (a share's "\??\UNC\" as "\\").
TEST(FileEntry, TheTargetOfAJunctionOrSymbolicLinkIsReadFromItsReparseData)
{
    // A symbolic link's data: tag, length, names' offsets and lengths, flags (1: relative), names.
    const auto symlinkData = [](const std::u16string& substitute, const std::u16string& print, unsigned flags) {
        std::string data;
        const auto add = [&](unsigned long value, int bytes) {
            for (int i = 0; i < bytes; ++i)
                data += char((value >> (8 * i)) & 0xff);
        };
        add(0xA000000C, 4);
        add(12 + 2 * (substitute.size() + print.size()), 2);
        add(0, 2);
        add(0, 2);
        add(2 * substitute.size(), 2);
        add(2 * substitute.size(), 2);
        add(2 * print.size(), 2);
        add(flags, 4);
        for (const char16_t c : substitute + print)
            add(c, 2);
        return data;
    };
    const std::string junction = junctionReparseData(u"C:\\Spiele\\Strecken\\Ziel");
    const struct
    {
        const char* name;
        std::string data;
        std::optional<std::u16string> target;
    } cases[] = {
        { "a junction as the program makes one", junction, u"C:\\Spiele\\Strecken\\Ziel" },
        { "a relative symbolic link", symlinkData(u"..\\Ziel", u"..\\Ziel", 1), u"..\\Ziel" },
        { "an absolute one without print name", symlinkData(u"\\??\\D:\\Ziel", u"", 0), u"D:\\Ziel" },
        { "one to a share", symlinkData(u"\\??\\UNC\\server\\share\\Ziel", u"", 0), u"\\\\server\\share\\Ziel" },
        { "a file kept in the cloud", std::string("\x1a\x00\x00\x90\x00\x00\x00\x00", 8) + std::string(8, '\0'),
            std::nullopt },
        { "a junction's data cut short", junction.substr(0, junction.size() - 6), std::nullopt },
        { "nothing", std::string(), std::nullopt },
    };
    for (const auto& c : cases) {
        const std::optional<fs::path> target = reparseTarget(c.data);
        ASSERT_EQ(target.has_value(), c.target.has_value()) << c.name;
        if (target) {
            EXPECT_EQ(target->u16string(), *c.target) << c.name;
        }
    }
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

// A link made to a folder leads there and is read back as made; where the system cannot make one
// (Wine makes neither junctions nor symbolic links), nothing is left in its place.
TEST(FileEntry, ALinkMadeToAFolderLeadsThereOrLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path folder = fsPath(dir.filePath(QStringLiteral("Ziel")));
    const fs::path link = fsPath(dir.filePath(QStringLiteral("Verweis")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ziel")));
    write(dir.filePath(QStringLiteral("Ziel/innen.bin")), "i");
    std::error_code error;
    if (!makeLink(folder, link, error)) {
        EXPECT_TRUE(error);
        EXPECT_EQ(entryStatus(link, error).type(), fs::file_type::not_found);
        return;
    }
    EXPECT_EQ(entryStatus(link, error).type(), fs::file_type::symlink);
    EXPECT_EQ(linkTarget(link, error), folder) << error.message();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Verweis/innen.bin"))));
    EXPECT_TRUE(removeEntry(link, error)) << error.message();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Ziel/innen.bin"))));
    // What is no link has no target.
    linkTarget(folder, error);
    EXPECT_TRUE(error);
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
