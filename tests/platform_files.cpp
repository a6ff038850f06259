/*
 * Tests the platform layer's file access: readRegularFile against a size limit and against paths
 * that are no regular file, folderEntries with the folder's own status, and StatusBelow looking up
 * relative paths under one opened folder. Each test builds its files in a fresh QTemporaryDir and
 * uses fileStatus on the full path as the reference for what the other calls must report. Outside
 * Windows a named pipe checks that a FIFO counts as missing.
 */
#include "common/Platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// Asserts that the whole byte count was written, so a short write fails here and not in a later
// comparison.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

// A file is read with the status of the very file opened; whatever is no regular file is missing,
// and nothing waits on a pipe.
TEST(PlatformFiles, ARegularFileIsReadWithItsStatus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    write(big, QByteArray(5000, 'x'));
    write(small, QByteArray("SERZ"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));

    QByteArray buffer;
    // The limit of 10000 is above the 5000 bytes of big.bin, so the read succeeds, and its status
    // must equal a separate fileStatus in size and modification time.
    RegularFileRead read = readRegularFile(big, buffer, 10000);
    EXPECT_EQ(read.outcome, RegularFileRead::Outcome::Read);
    EXPECT_EQ(buffer.size(), 5000);
    const FileStatus status = fileStatus(big);
    EXPECT_TRUE(status.regular);
    EXPECT_EQ(read.status.size, status.size);
    EXPECT_EQ(read.status.modified, status.modified);

    // The same buffer serves the next file, at its size.
    read = readRegularFile(small, buffer, 10000);
    EXPECT_EQ(read.outcome, RegularFileRead::Outcome::Read);
    EXPECT_EQ(buffer, QByteArray("SERZ"));

    // A limit of 4999 is one byte below the file's size of 5000, which is enough for TooLarge.
    EXPECT_EQ(readRegularFile(big, buffer, 4999).outcome, RegularFileRead::Outcome::TooLarge);
    EXPECT_EQ(readRegularFile(dir.filePath(QStringLiteral("gone.bin")), buffer, 10000).outcome,
        RegularFileRead::Outcome::Missing);
    // A folder gets the same Missing outcome as a path that does not exist.
    EXPECT_EQ(readRegularFile(dir.filePath(QStringLiteral("folder")), buffer, 10000).outcome,
        RegularFileRead::Outcome::Missing);
#ifndef _WIN32
    const QString pipe = dir.filePath(QStringLiteral("pipe.bin"));
    // With no writer on the FIFO, a blocking open for reading would hang, so getting Missing shows
    // the pipe is turned away without waiting; mode 0600 gives access to the owner only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(readRegularFile(pipe, buffer, 10000).outcome, RegularFileRead::Outcome::Missing);
    EXPECT_FALSE(fileStatus(pipe).regular);
#endif
}

// A folder is listed with its own status; a file or a missing path is no folder.
TEST(PlatformFiles, AFolderIsListedWithItsStatus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    write(dir.filePath(QStringLiteral("Scenario.bin")), "SERZ");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Sub")));

    const FolderEntries entries = folderEntries(dir.path());
    EXPECT_TRUE(entries.status.exists);
    EXPECT_FALSE(entries.status.regular);
    // Comparing with fileStatus of the same path ties the listing's status to the folder itself.
    EXPECT_EQ(entries.status.modified, fileStatus(dir.path()).modified);
    std::vector<std::string> names = entries.names;
    // The names are sorted first because their order is not part of what is checked.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "Scenario.bin", "Sub" }));

    // A regular file asked for as a folder reports exists false, just like a missing path.
    EXPECT_FALSE(folderEntries(dir.filePath(QStringLiteral("Scenario.bin"))).status.exists);
    EXPECT_FALSE(folderEntries(dir.filePath(QStringLiteral("gone"))).status.exists);
}

// Paths looked up below an open folder have the status the whole path has, whatever their letters.
TEST(PlatformFiles, PathsBelowAFolderHaveTheirOwnStatus)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Scenarios/A")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Scenarios/Ä€")));
    write(dir.filePath(QStringLiteral("Scenarios/A/Scenario.bin")), "SERZ");
    // The file under "Ä€" has 5 bytes and the one under "A" has 4, so a size taken from the wrong
    // entry would show.
    write(dir.filePath(QStringLiteral("Scenarios/Ä€/Scenario.bin")), "SERZ!");

    const StatusBelow below(dir.filePath(QStringLiteral("Scenarios")));
    // The cases are a file, a non-ASCII path, a folder, a missing file in an existing folder and a
    // missing entry directly below, and every field must match fileStatus of the joined path.
    for (const char* relative : { "A/Scenario.bin", "Ä€/Scenario.bin", "A", "A/gone.bin", "gone" }) {
        SCOPED_TRACE(relative);
        // The literals are UTF-8 and are decoded here, so both lookups get "Ä€" as the same
        // QString.
        const QString name = QString::fromUtf8(relative);
        const FileStatus whole = fileStatus(dir.filePath(QStringLiteral("Scenarios/") + name));
        const FileStatus fromFolder = below.of(name);
        EXPECT_EQ(fromFolder.exists, whole.exists);
        EXPECT_EQ(fromFolder.regular, whole.regular);
        EXPECT_EQ(fromFolder.size, whole.size);
        EXPECT_EQ(fromFolder.modified, whole.modified);
    }
    EXPECT_TRUE(below.of(QStringLiteral("Ä€/Scenario.bin")).regular);
    // A StatusBelow over a folder that does not exist still answers, and reports every lookup as
    // absent.
    EXPECT_FALSE(StatusBelow(dir.filePath(QStringLiteral("gone"))).of(QStringLiteral("A")).exists);
}
