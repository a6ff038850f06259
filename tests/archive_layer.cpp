/*
 * Checks the archive reader against zip files built on the fly: when the file is held open, how
 * entry names are matched, which damaged or oversized inputs raise an FkError and with which
 * message, and that one Archive can be read from several threads. Each test writes its zips with
 * makeZip into a QTemporaryDir, opens them through an Archive and a PathResolver, and reads
 * entries either by name or through the ArchiveEntry that find or entries returns. errorOf and
 * heldOpen turn a raised error and an open file handle into plain values the expectations can
 * compare. The whole file compiles only when FK_HAVE_SIMGEN is defined.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "common/FkError.h"
#include "content/Archive.h"
#include "content/PathResolver.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <functional>
#include <thread>
#include <vector>

using namespace archive_test;

namespace {

// The message of the FkError the call raises; fails the test when it raises none.
QString errorOf(const std::function<void()>& call)
{
    // Only FkError is caught here; any other exception leaves errorOf and the test with it.
    try {
        call();
    } catch (const FkError& error) {
        return error.message();
    }
    // Reached only when the call returned normally. The failure is recorded without stopping the
    // test, and the empty text returned makes each later comparison of the message fail as well.
    ADD_FAILURE() << "no FkError raised";
    return {};
}

// Whether the process holds the file open. Where the system cannot list what a process holds
// open, renaming the file's folder shows it: Windows refuses that while a file below is open.
bool heldOpen(const QString& path)
{
    // On Linux each entry of /proc/self/fd is a symbolic link to a file this process has open, so
    // comparing the link targets with the canonical path finds an open handle without touching the
    // file.
    if (QDir(QStringLiteral("/proc/self/fd")).exists()) {
        const QString real = QFileInfo(path).canonicalFilePath();
        QDirIterator descriptors(QStringLiteral("/proc/self/fd"), QDir::Files | QDir::System);
        while (descriptors.hasNext()) {
            if (QFileInfo(descriptors.next()).symLinkTarget() == real)
                return true;
        }
        return false;
    }
    // Elsewhere the rename decides: a refused rename counts as open, and a successful one is
    // undone at once so later steps find the file where it was.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().rename(folder, folder + ".moved"))
        return true;
    EXPECT_TRUE(QDir().rename(folder + ".moved", folder));
    return false;
}

// Whether heldOpen sees a file this process holds open: Wine lets a folder be renamed while a
// file below is open, so there only a file that is not open can be told.
bool openFilesShow()
{
    // dir is declared before probe, so probe is destroyed first and its file is closed before the
    // temporary folder is removed.
    QTemporaryDir dir;
    QFile probe(dir.path() + "/probe/open.txt");
    QDir().mkpath(dir.path() + "/probe");
    // The probe is created open in a folder of its own, so the rename fallback in heldOpen moves
    // only that folder; the result is true only where an open file is actually detected.
    return probe.open(QIODevice::WriteOnly) && heldOpen(probe.fileName());
}

} // namespace

// The constructor, a successful read and a failed read each leave the file closed, so between
// reads the archive is not held by this process.
TEST(ArchiveLayer, TheFileIsOpenOnlyWhileItIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/R1/MainContent.ap";
    makeZip(path, { { "RouteProperties.xml", "route" }, { "Scenarios/1/ScenarioProperties.xml", "first" } });
    PathResolver resolver;
    const Archive archive(resolver, path);
    EXPECT_FALSE(heldOpen(path));
    EXPECT_EQ(archive.read(QStringLiteral("RouteProperties.xml")), "route");
    EXPECT_FALSE(heldOpen(path));
    EXPECT_THROW(archive.read(QStringLiteral("Missing.xml")), FkError);
    EXPECT_FALSE(heldOpen(path));
    {
        // A run of reads opens it once, and its end closes it.
        const bool shown = openFilesShow();
        // The Hold by itself opens nothing; only the first read inside its scope opens the file,
        // and that handle then serves the second read too.
        const Archive::Hold hold(archive);
        EXPECT_FALSE(heldOpen(path));
        EXPECT_EQ(archive.read(QStringLiteral("RouteProperties.xml")), "route");
        EXPECT_EQ(heldOpen(path), shown);
        EXPECT_EQ(archive.read(QStringLiteral("Scenarios/1/ScenarioProperties.xml")), "first");
        EXPECT_EQ(heldOpen(path), shown);
    }
    // Leaving the scope destroyed the Hold, and with it the open handle.
    EXPECT_FALSE(heldOpen(path));

    // Replaced in between: the old directory's offsets would read the new file's bytes.
    makeZip(path, { { "Scenarios/1/ScenarioProperties.xml", "replaced, and longer" } });
    // The Archive still holds the directory it read at construction; the read must raise this
    // error rather than return bytes from the replacement file.
    const QString changed = errorOf([&] { archive.read(QStringLiteral("Scenarios/1/ScenarioProperties.xml")); });
    EXPECT_EQ(changed,
        QStringLiteral("Der Eintrag \"Scenarios/1/ScenarioProperties.xml\" im Archiv \"%1\" kann nicht gelesen "
                       "werden: die Datei wurde seit dem Öffnen ersetzt")
            .arg(path));
    // Even the failed read leaves the file closed, and the file can then be removed.
    EXPECT_FALSE(heldOpen(path));
    EXPECT_TRUE(QFile::remove(path));
}

// Entry names are matched with either separator, with doubled or leading separators, and with
// letter case ignored, but always as a whole path.
TEST(ArchiveLayer, FindsEntriesAcrossSeparatorsAndLetterCase)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/MainContent.ap";
    makeZip(path,
        { { "Scenarios\\Abc-1\\ScenarioProperties.xml", "scenario" }, { "Scenarios/", "" },
            { "RouteProperties.xml", "route" }, { "Öl/Straße.TXT", "umlauts" }, { "twice.txt", "first" },
            { "TWICE.TXT", "second" } });
    PathResolver resolver;
    // The archive's path text is spelt as a setting would spell it.
    QString text = dir.path() + "\\maincontent.AP";
    const Archive archive(resolver, text);
    // pathText returns the text exactly as given, backslashes and wrong letter case included, even
    // though the resolver found the real MainContent.ap.
    EXPECT_EQ(archive.pathText(), text);

    // entries lists the file entries in stored order: the folder entry Scenarios/ is left out, and
    // both spellings of twice.txt stay in the list.
    QStringList names;
    for (const ArchiveEntry& entry : archive.entries())
        names << entry.name;
    EXPECT_EQ(names,
        QStringList({ "Scenarios\\Abc-1\\ScenarioProperties.xml", "RouteProperties.xml", "Öl/Straße.TXT", "twice.txt",
            "TWICE.TXT" }));

    const struct
    {
        const char* lookup;
        const char* bytes; // nullptr: no such entry
    } cases[] = {
        { "Scenarios\\Abc-1\\ScenarioProperties.xml", "scenario" },
        { "scenarios/ABC-1/scenarioproperties.XML", "scenario" },
        { "Scenarios//abc-1\\ScenarioProperties.xml", "scenario" },
        { "\\routeproperties.xml", "route" },
        { "öl\\STRASSE.txt", nullptr }, // letters are folded one by one, as file names are compared
        { "ÖL/straße.txt", "umlauts" },
        { "Twice.Txt", "first" }, // the first of two equal names counts
        { "Scenarios\\Abc-1", nullptr },
        { "Scenarios", nullptr }, // folder entries are no files
        { "Abc-1\\ScenarioProperties.xml", nullptr },
    };
    // Each lookup goes through find. Spellings that differ only in separators or case resolve;
    // partial paths, folder names and ß spelt as SS do not.
    for (const auto& c : cases) {
        const ArchiveEntry* entry = archive.find(QString::fromUtf8(c.lookup));
        if (!c.bytes) {
            EXPECT_EQ(entry, nullptr) << c.lookup;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.lookup;
        EXPECT_EQ(archive.read(*entry), QByteArray(c.bytes)) << c.lookup;
    }
    // read by name applies the same folding as find.
    EXPECT_EQ(archive.read(QStringLiteral("ROUTEPROPERTIES.XML")), "route");
    // The error for a missing entry quotes both the archive's path text and the lookup exactly as
    // they were passed.
    const QString missing = errorOf([&] { archive.read(QStringLiteral("Scenarios\\x\\ScenarioProperties.xml")); });
    EXPECT_TRUE(missing.contains(text) && missing.contains("Scenarios\\x\\ScenarioProperties.xml"))
        << missing.toStdString();
}

// Five broken inputs; each message is the archive's path text followed by a reason.
TEST(ArchiveLayer, DamagedOrMissingArchivesAreReportedByName)
{
    QTemporaryDir dir;
    const QString good = dir.path() + "/good.ap";
    makeZip(good, { { "RouteProperties.xml", QByteArray(5000, 'x') } });
    const QByteArray zip = readFile(good);
    writeFile(dir.path() + "/text.ap", "<?xml version=\"1.0\"?>\r\n<cRouteProperties/>\r\n");
    // Zip readers locate the central directory from the end of the file, so the first half of a
    // valid zip has none to find.
    writeFile(dir.path() + "/cut.ap", zip.left(zip.size() / 2));
    // Keeps everything before the first central directory header signature: the local entries
    // stay, but no directory follows them.
    writeFile(dir.path() + "/nodirectory.ap", zip.left(zip.indexOf(QByteArray("PK\x01\x02", 4))));
    // A folder bearing an archive's name is reported as missing, the same as no file at all.
    QDir().mkpath(dir.path() + "/folder.ap");

    const struct
    {
        const char* name;
        const char* reason;
    } cases[] = {
        { "text.ap", "keine ZIP-Datei" },
        { "cut.ap", "keine ZIP-Datei" },
        { "nodirectory.ap", "keine ZIP-Datei" },
        { "missing.ap", "die Datei ist nicht vorhanden" },
        { "folder.ap", "die Datei ist nicht vorhanden" },
    };
    PathResolver resolver;
    for (const auto& c : cases) {
        // The path text puts a backslash before the name, and the message quotes it unchanged.
        const QString text = dir.path() + "\\" + c.name;
        const QString message = errorOf([&] { Archive(resolver, text); });
        EXPECT_EQ(message, QStringLiteral("Das Archiv \"%1\" kann nicht gelesen werden: ").arg(text) + c.reason);
    }
}

TEST(ArchiveLayer, BadChecksumIsReportedNotReturned)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/MainContent.ap";
    makeZip(path, { { "Scenarios/1/ScenarioProperties.xml", QByteArray("<cScenarioProperties/>").repeated(50) } });
    // Flips the lowest bit of the stored CRC, so the inflated bytes no longer match it; the read
    // must raise instead of handing out the data.
    patchField(path, Field::Crc, fieldOf(path, Field::Crc) ^ 1);

    PathResolver resolver;
    const Archive archive(resolver, path);
    const QString message = errorOf([&] { archive.read(archive.entries().front()); });
    EXPECT_EQ(message,
        QStringLiteral("Der Eintrag \"Scenarios/1/ScenarioProperties.xml\" im Archiv \"%1\" kann nicht gelesen "
                       "werden: die Prüfsumme stimmt nicht, die Daten sind beschädigt")
            .arg(path));
}

// Entries are refused for their compression ratio or their size, or when inflating yields more
// bytes than the directory declared.
TEST(ArchiveLayer, ZipBombsAreRefusedWithoutInflating)
{
    QTemporaryDir dir;
    PathResolver resolver;
    const QString entry = "RouteProperties.xml";

    // 2 MB of one letter deflate to a few kB: far beyond any real properties file's ratio.
    const QString bomb = dir.path() + "/bomb.ap";
    // 2 * 1024 * 1024 = 2097152 bytes of spaces. The factor in the message depends on the
    // deflater's output, so only the start of the message and the exact uncompressed size are
    // checked.
    makeZip(bomb, { { entry, QByteArray(2 * 1024 * 1024, ' ') } });
    QString message = errorOf([&] { Archive(resolver, bomb).read(entry); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("Der Eintrag \"RouteProperties.xml\" im Archiv \"%1\" wird nicht "
                                                  "entpackt: er ist ")
                                       .arg(bomb)))
        << message.toStdString();
    EXPECT_TRUE(message.contains("-fach komprimiert (2097152 Bytes aus ")) << message.toStdString();

    // Small entries may be compressed as much as they like.
    const QString small = dir.path() + "/small.ap";
    // 524288 bytes compress at a similar ratio but are still read in full, so the ratio check
    // spares entries of this size.
    makeZip(small, { { entry, QByteArray(512 * 1024, ' ') } });
    EXPECT_EQ(Archive(resolver, small).read(entry).size(), 512 * 1024);

    // Beyond the size limit even when barely compressible.
    ArchiveLimits limits;
    limits.maxEntryBytes = 4096;
    QByteArray noise(5000, '\0');
    // A fixed-seed linear congruential generator in which each byte is bits 24 to 31 of the next
    // state. It yields the same 5000 barely compressible bytes on every run, so the ratio check
    // stays quiet and the 4096-byte limit alone refuses the entry.
    quint32 state = 1;
    for (char& byte : noise)
        byte = char((state = state * 1103515245 + 12345) >> 24);
    const QString big = dir.path() + "/big.ap";
    makeZip(big, { { entry, noise } });
    message = errorOf([&] { Archive(resolver, big, limits).read(entry); });
    EXPECT_EQ(message,
        QStringLiteral("Der Eintrag \"RouteProperties.xml\" im Archiv \"%1\" wird nicht entpackt: er ist 5000 Bytes "
                       "groß, erlaubt sind höchstens 4096 Bytes")
            .arg(big));

    // A directory that understates the size: reading stops one byte past what it declared.
    const QString liar = dir.path() + "/liar.ap";
    makeZip(liar, { { entry, QByteArray(2 * 1024 * 1024, ' ') } });
    // The declared size becomes 1000 while the data still inflates to 2097152 bytes; entries()
    // reports the patched value, and read raises while inflating.
    patchField(liar, Field::Size, 1000);
    const Archive lying(resolver, liar);
    EXPECT_EQ(lying.entries().front().size, 1000);
    message = errorOf([&] { lying.read(entry); });
    EXPECT_EQ(message,
        QStringLiteral("Der Eintrag \"RouteProperties.xml\" im Archiv \"%1\" wird nicht entpackt: er enthält mehr "
                       "Daten, als das Verzeichnis des Archivs angibt")
            .arg(liar));
}

TEST(ArchiveLayer, OneOpenArchiveServesSeveralThreads)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/MainContent.ap";
    QList<simgen::ZipEntry> entries;
    // Entry i holds the decimal text of i repeated 3000 times: 3000 bytes for i = 7, and 6000
    // bytes for i = 12.
    for (int i = 0; i < 40; ++i)
        entries.append(
            { QStringLiteral("Scenarios/%1/ScenarioProperties.xml").arg(i), QByteArray::number(i).repeated(3000) });
    makeZip(path, entries);

    PathResolver resolver;
    const Archive archive(resolver, path);
    // One counter per thread, so each thread writes only its own slot and the counters need no
    // lock.
    std::vector<int> wrong(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value; captured by reference, each thread would see the loop variable
        // change under it.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (int i = 0; i < 40; ++i) {
                    // An FkError is counted as a wrong read rather than leaving the thread, where
                    // an uncaught exception would call std::terminate.
                    try {
                        // Lower case and backslashes send each read through the name folding as
                        // well; 4 threads × 20 rounds × 40 entries give 3200 reads on the same
                        // Archive.
                        const QByteArray bytes
                            = archive.read(QStringLiteral("scenarios\\%1\\scenarioproperties.xml").arg(i));
                        wrong[t] += bytes == QByteArray::number(i).repeated(3000) ? 0 : 1;
                    } catch (const FkError&) {
                        wrong[t] += 1;
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

#endif
