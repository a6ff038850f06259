/*
 * Drives FileOperations against real temporary folder trees and judges each move, delete or copy
 * by comparing tree::snapshot maps taken before and after. Every FileOperationsTest runs once for
 * each Way: renames on one disk, the copy path forced on one disk, or a real border between file
 * systems (a tmpfs on Linux, a second drive named in FK_TEST_OTHER_DRIVE on Windows); CopyPathTest
 * repeats only the two copying ways. ScriptedDialogs answers replace questions from a queue and
 * records what was shown, while ScriptedProgress and WatchingProgress cancel at a chosen step or
 * look at both trees between steps. setFlusher and setLinkHook put test code in place of the
 * system's flushing and link handling.
 */
#include "common/FileEntry.h"
#include "common/Platform.h"
#include "common/testing/ScriptedDialogs.h"
#include "common/ui/QtDialogs.h"
#include "content/FileOperations.h"
#include "content/MoveChecks.h"
#include "content/Path.h"
#include "fileops_Tree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using tree::filesOf;
using tree::snapshot;
using tree::writeFile;

namespace fs = std::filesystem;

namespace {

// Built from the UTF-16 text so names with letters such as "ä" reach std::filesystem unchanged on
// both Windows and Linux, whatever the narrow encoding of the process is.
std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// How a move reaches its destination: by renames, by the copy path forced on one disk, or across
// a real file-system border (a tmpfs, where the machine has one).
enum class Way { Rename, ForcedCopy, OtherFileSystem };

// Gives each instantiation a readable suffix, so a failing run is reported as, for example,
// Ways/FileOperationsTest.MovesAllEntriesOutAndBack/ForcedCopy rather than by the index of its
// parameter.
std::string wayName(const testing::TestParamInfo<Way>& info)
{
    switch (info.param) {
    case Way::Rename:
        return "Rename";
    case Way::ForcedCopy:
        return "ForcedCopy";
    case Way::OtherFileSystem:
        return "OtherFileSystem";
    }
    // Reached only with a value outside the three enumerators, since every listed case returns
    // first.
    return {};
}

// Each test gets a fresh QTemporaryDir holding the source disk's folder, a destination root chosen
// by the Way, and one FileOperations wired to scripted dialogs and a progress watcher that never
// cancels.
class FileOperationsTest : public testing::TestWithParam<Way>
{
protected:
    // Runs before each test body; a GTEST_SKIP here skips the whole test, and a failed ASSERT here
    // stops it before the body runs.
    void SetUp() override
    {
        // The other file system is only needed for this Way; Rename and ForcedCopy keep both roots
        // inside m_dir.
        if (GetParam() == Way::OtherFileSystem) {
#ifdef _WIN32
            // A second drive, which scripts/test-windows maps to another file system.
            const QString otherDrive = qEnvironmentVariable("FK_TEST_OTHER_DRIVE");
            // An empty variable means no second drive is known, so the test is skipped rather than
            // failed.
            if (otherDrive.isEmpty())
                GTEST_SKIP() << "no second drive given in FK_TEST_OTHER_DRIVE";
            // QTemporaryDir replaces the trailing XXXXXX with random characters, so parallel runs
            // do not meet in one folder, and removes the folder when m_otherDisk is destroyed.
            m_otherDisk.emplace(otherDrive + QStringLiteral("/fk-fileops-XXXXXX"));
#else
            // Checked first so a machine without a writable /dev/shm skips the test instead of
            // failing the isValid assertion below.
            if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
                GTEST_SKIP() << "no tmpfs here";
            // Same template as on Windows, so the folder is removed with m_otherDisk at the end of
            // the test.
            m_otherDisk.emplace(QStringLiteral("/dev/shm/fk-fileops-XXXXXX"));
#endif
            // Stops the test if the temporary folder could not be made, since every path below
            // builds on it.
            ASSERT_TRUE(m_otherDisk->isValid());
            // The temporary folder itself is the destination root, so all the test's destination
            // entries go with it.
            destinationRoot = m_otherDisk->path();
            // Only a real border between file systems makes the renames fail and the copies run.
            if (fileIdentity(fsPath(destinationRoot)).device == fileIdentity(fsPath(m_dir.path())).device)
                GTEST_SKIP() << "/dev/shm lies on the file system of the temporary folder";
        } else {
            // A sibling of the source folder inside m_dir, so Rename and ForcedCopy move within
            // one device.
            destinationRoot = m_dir.path() + QStringLiteral("/ziel-platte");
            // Made here because some tests only build paths below it and expect it to exist.
            QDir().mkpath(destinationRoot);
        }
        // Both roots share m_dir in the one-disk ways; in OtherFileSystem only the destination
        // lies elsewhere.
        sourceRoot = m_dir.path() + QStringLiteral("/quelle-platte");
        // Made for every Way, so tests can join paths below it without making it first.
        QDir().mkpath(sourceRoot);
        // ops is built by its member initializer before SetUp runs, so the forced copy can only be
        // switched on here; Way::Rename and Way::OtherFileSystem leave it off, and for
        // OtherFileSystem the border itself makes renames fail.
        ops.setForceCopy(GetParam() == Way::ForcedCopy);
    }

    // A folder of routes: nested folders, an empty folder, a larger file and a link.
    void writeRoutes(const QString& folder)
    {
        // writeRoutes makes twelve entries in all: three route folders, the two Scenarios levels
        // with their files, the large file, the link and the empty folder.
        writeFile(folder + QStringLiteral("/R1/RouteProperties.xml"), "r1");
        // Nested two folders deep so a move must carry whole subtrees, not just the route folder's
        // own files.
        writeFile(folder + QStringLiteral("/R1/Scenarios/S1/ScenarioProperties.xml"), "s1");
        writeFile(folder + QStringLiteral("/R1/Scenarios/S2/ScenarioProperties.xml"), "s2");
        // 100 * 1024 + 17 = 102417 bytes, not a whole number of kibibytes, so a copy that drops or
        // pads its tail would differ from the snapshot taken before.
        writeFile(folder + QStringLiteral("/R2/Big.bin"), QByteArray(100 * 1024 + 17, 'x'));
        // An empty folder appears in a snapshot only as "dir", so comparing snapshots also checks
        // that empty folders travel.
        QDir().mkpath(folder + QStringLiteral("/R3/Leer"));
        // QFile::link makes a shortcut file on Windows, no link (the link tests are Linux's): there a
        // plain file takes its place, so the tree has as many entries.
#ifdef _WIN32
        writeFile(folder + QStringLiteral("/R2/Verweis"), "../R1/RouteProperties.xml");
#else
        // The link's text is relative to R2, and snapshot records the raw text as
        // "link:../R1/RouteProperties.xml"; the comparisons expect it to arrive with that text
        // unchanged, unlike a route folder that is itself a relative link (see
        // ARouteThatIsARelativeLinkStillLeadsToItsRouteAfterBothMoves).
        QFile::link(QStringLiteral("../R1/RouteProperties.xml"), folder + QStringLiteral("/R2/Verweis"));
#endif
    }

    // Declared first, so it is built before m_otherDisk and the roots, and destroyed after them.
    QTemporaryDir m_dir;
    // Empty unless the Way is OtherFileSystem; destroying it removes the other disk's folder.
    std::optional<QTemporaryDir> m_otherDisk;
    // The folder standing for the simulator's own disk; tests build their trees below it.
    QString sourceRoot;
    // Either a folder inside m_dir or the other file system's temporary folder, depending on the
    // Way.
    QString destinationRoot;
    // Queued answers go in with answer() and come out in order; shown() lists every question
    // asked, and clear() empties that list between rounds.
    ScriptedDialogs dialogs;
    // Records titles, distinct entries and calls; built with no cancel point, so it never cancels
    // the fixture's moves.
    ScriptedProgress progress;
    // Declared after dialogs and progress because members are initialised in declaration order and
    // this initializer takes both; it is also destroyed before them.
    FileOperations ops { dialogs, &progress };
};

// Moves a whole route folder out and back and expects both trees, link included, to be as they
// were, with no question asked.
TEST_P(FileOperationsTest, MovesAllEntriesOutAndBack)
{
    // Source trees live two levels below the root so the paths can be spelled with other case and
    // separators below.
    const QString routes = sourceRoot + QStringLiteral("/Content/Routes");
    writeRoutes(routes);
    // Taken before the first move; both round trips are compared against it.
    const auto before = snapshot(routes);
    // Does not exist yet, so the move must make the destination folder itself.
    const QString out = destinationRoot + QStringLiteral("/Ausgelagert");

    // Windows-style texts with freely spelled case, as the settings hold them.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(
        Path::resolved(sourceRoot + QStringLiteral("\\content\\ROUTES\\")), Path::resolved(out + QLatin1Char('\\'))));
    // Every entry is gone from the source, but the next line expects the Routes folder itself to
    // remain.
    EXPECT_TRUE(snapshot(routes).isEmpty());
    // The simulator's folder must still exist after its content leaves.
    EXPECT_TRUE(QFileInfo(routes).isDir());
    // The whole tree, with contents, the empty folder and the link text, arrives unchanged.
    EXPECT_EQ(snapshot(out), before);
#ifndef _WIN32
    // On Linux the entry must still be a symbolic link, not a copy of the file it leads to.
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/R2/Verweis")).isSymLink());
#endif

    // The way back uses plain paths, so the folder written in other case above is now the
    // destination.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes)));
    // The round trip leaves the tree exactly as written.
    EXPECT_EQ(snapshot(routes), before);
    // The destination folder's own entries are all gone after the move back.
    EXPECT_TRUE(snapshot(out).isEmpty());
    // One begin() per move, each titled "Verschieben".
    EXPECT_EQ(progress.titles, QStringList({ QStringLiteral("Verschieben"), QStringLiteral("Verschieben") }));
    // end() is called once per move, matching the two begin() calls.
    EXPECT_EQ(progress.ended, 2);
    // Neither side had a file of the same name, so no replace question was needed.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A read-only file goes along like any other and stays read-only; on Windows its copy is flushed
// and its source removed although the system refuses both to a read-only file.
TEST_P(FileOperationsTest, AReadOnlyFileIsMovedAndStaysReadOnly)
{
    // Two files in one route folder, one of them read-only.
    const QString from = sourceRoot + QStringLiteral("/Routes");
    writeFile(from + QStringLiteral("/R1/RouteProperties.xml"), "r1");
    writeFile(from + QStringLiteral("/R1/Gesperrt.bin"), "nur lesen");
    // Only read bits are left, so the file has no write permission for its owner.
    ASSERT_TRUE(QFile::setPermissions(from + QStringLiteral("/R1/Gesperrt.bin"), QFile::ReadOwner | QFile::ReadUser));
    // A fresh destination, so no replace question comes up.
    const QString to = destinationRoot + QStringLiteral("/Ausgelagert");

    // The failure text is printed when the move fails, to show which entry stopped it.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to))) << ops.failure().toStdString();
    // The read-only file too is gone from the source.
    EXPECT_TRUE(snapshot(from).isEmpty());
    // filesOf leaves out the folder entries, so only the two files and their contents are
    // compared.
    EXPECT_EQ(filesOf(snapshot(to)),
        (QMap<QString, QByteArray> {
            { QStringLiteral("R1/Gesperrt.bin"), "nur lesen" }, { QStringLiteral("R1/RouteProperties.xml"), "r1" } }));
    // The copy keeps the lack of a write bit, whichever Way moved it.
    EXPECT_FALSE(QFile::permissions(to + QStringLiteral("/R1/Gesperrt.bin")) & QFile::WriteOwner);
    // And it is removed with its route.
    EXPECT_TRUE(ops.LoescheVerzeichnis(to + QStringLiteral("/R1"), to)) << ops.failure().toStdString();
    // The delete reached the read-only file too, since the whole route folder is gone.
    EXPECT_FALSE(QFileInfo::exists(to + QStringLiteral("/R1")));
}

// One round per answer to the single replace question, each in its own pair of folders.
TEST_P(FileOperationsTest, MergesFoldersAndReplacesFilesOnlyWhenTheAnswerIsJa)
{
    // What each answer must leave behind on both sides.
    struct Case
    {
        // The one queued answer to the question about R1/A.xml.
        DialogAnswer answer;
        // What VerschiebeVerzeichnis must return for that answer.
        bool result;
        QByteArray keptInTarget; // content of the clashing file at the destination afterwards
        // Whether the source's A.xml still exists after the move.
        bool sourceKeepsFile;
    };
    // Ja replaces and moves; Nein keeps both files and still succeeds; Abbrechen stops the move
    // and reports failure.
    const Case cases[] = {
        { DialogAnswer::Yes, true, "neu", false },
        { DialogAnswer::No, true, "alt", true },
        { DialogAnswer::Cancel, false, "alt", true },
    };
    // Numbers the folder pairs so rounds never share a tree.
    int round = 0;
    for (const Case& c : cases) {
        // Adds the round number to every failure message in this loop.
        SCOPED_TRACE(round);
        // Uses round before it is incremented on the next line, so round 0 builds "von0" and
        // "nach0" and leaves round at 1.
        const QString from = sourceRoot + QStringLiteral("/von%1").arg(round);
        const QString to = destinationRoot + QStringLiteral("/nach%1").arg(round++);
        // Clashes with the destination's A.xml, which holds "alt".
        writeFile(from + QStringLiteral("/R1/A.xml"), "neu");
        // Has no counterpart at the destination, so it moves without a question.
        writeFile(from + QStringLiteral("/R1/Neu/B.xml"), "b");
        writeFile(to + QStringLiteral("/R1/A.xml"), "alt");
        // Only at the destination; a merge must leave it untouched.
        writeFile(to + QStringLiteral("/R1/Eigen.txt"), "eigen");
        // Empties the record of shown questions from earlier rounds, so the checks below count
        // this round only.
        dialogs.clear();
        // Exactly one answer is queued, because only A.xml clashes.
        dialogs.answer(c.answer);

        // The destination R1 exists already, so the move has to merge into it rather than rename
        // over it.
        EXPECT_EQ(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)), c.result);
        // A failure names the entry it stopped at.
        EXPECT_EQ(ops.failure().contains(QStringLiteral("A.xml")), !c.result) << ops.failure().toStdString();
        // B.xml and Eigen.txt need no question, so exactly one is expected.
        ASSERT_EQ(dialogs.shown().size(), 1);
        // The full question offers answers for all later clashes too, in this order.
        EXPECT_EQ(dialogs.shown()[0].buttons,
            QStringList({ QStringLiteral("Ja"), QStringLiteral("Ja, alle"), QStringLiteral("Nein"),
                QStringLiteral("Nein, alle"), QStringLiteral("Abbrechen") }));
        // The question names the file it is about.
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("A.xml")));

        // One snapshot of the destination serves all the checks below.
        const auto target = snapshot(to);
        // Ja leaves "neu", Nein and Abbrechen leave "alt".
        EXPECT_EQ(target.value(QStringLiteral("R1/A.xml")), c.keptInTarget);
        // The destination's own file survives every answer.
        EXPECT_EQ(target.value(QStringLiteral("R1/Eigen.txt")), "eigen");
        // A kept or cancelled A.xml stays at its source; a replaced one is gone there.
        EXPECT_EQ(QFileInfo::exists(from + QStringLiteral("/R1/A.xml")), c.sourceKeepsFile);
        // Each file is whole in exactly one place (or in both only where the player kept both).
        const bool bMoved = target.contains(QStringLiteral("R1/Neu/B.xml"));
        // B.xml must be in exactly one of the two places, even when the move was cancelled.
        EXPECT_NE(bMoved, QFileInfo::exists(from + QStringLiteral("/R1/Neu/B.xml")));
        // After a cancel B.xml may be on either side, depending on whether it was reached before
        // the question; after the other answers it must have moved.
        if (c.answer != DialogAnswer::Cancel) {
            EXPECT_TRUE(bMoved);
        }
        // The source's R1 folder goes only when it is empty, which is when A.xml left it too.
        EXPECT_EQ(QFileInfo::exists(from + QStringLiteral("/R1")), c.sourceKeepsFile);
        // Also checks that the dialogs' unexpected() list stays empty for every answer.
        EXPECT_TRUE(dialogs.unexpected().isEmpty());
    }
}

// Cancels the same move at several points and checks that each file is whole on exactly one side.
TEST_P(FileOperationsTest, CancelLeavesEveryFileWholeInExactlyOnePlace)
{
    // The tree from writeRoutes, moved out and restored in every round.
    const QString from = sourceRoot + QStringLiteral("/Routes");
    writeRoutes(from);
    // The twelve entries reduced to their files with contents, the reference for every round.
    const auto files = filesOf(snapshot(from));
    // Renames take whole route folders at once; the copy path reports every entry.
    const QList<int> cancelPoints
        = GetParam() == Way::Rename ? QList<int> { 1, 2, 3 } : QList<int> { 1, 2, 4, 7, 9, 12 };
    // Each cancel point is tried in its own destination folder.
    for (int cancelAt : cancelPoints) {
        // Adds the cancel point to every failure message in this round.
        SCOPED_TRACE(cancelAt);
        // A new destination per round, so a tree left by an earlier round cannot mix in.
        const QString to = destinationRoot + QStringLiteral("/Out%1").arg(cancelAt);
        // Cancels when the cancelAt-th distinct entry is shown.
        ScriptedProgress cancelling(cancelAt);
        // A separate FileOperations carries the cancelling watcher; the fixture's ops, which never
        // cancels, moves everything back below.
        FileOperations cancellable(dialogs, &cancelling);
        // Matches the fixture's setting, so this round takes the same Way as the test.
        cancellable.setForceCopy(GetParam() == Way::ForcedCopy);

        // A cancelled move reports failure.
        EXPECT_FALSE(cancellable.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
        // Files only: folders may be left on either side after a cancel.
        const auto there = filesOf(snapshot(to));
        const auto here = filesOf(snapshot(from));
        // Every original file is checked against both sides.
        for (auto it = files.begin(); it != files.end(); ++it) {
            const bool atSource = here.contains(it.key());
            const bool atDestination = there.contains(it.key());
            // A file on both sides, or on neither, fails this check.
            EXPECT_NE(atSource, atDestination) << it.key().toStdString();
            // Wherever the file is, it has its full original content.
            EXPECT_EQ(atSource ? here.value(it.key()) : there.value(it.key()), it.value()) << it.key().toStdString();
        }
        // A leftover temporary copy would be counted by filesOf, so any partial copy left on
        // either side makes this sum larger than the number of files.
        EXPECT_EQ(here.size() + there.size(), files.size()); // no partial copies left anywhere
        // end() is called once even though the move stopped early.
        EXPECT_EQ(cancelling.ended, 1);

        // Moving back what did go restores the tree for the next round.
        ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(to), Path::resolved(from)));
        // Stops the test if the tree could not be restored, because the next round would start
        // from a different tree.
        ASSERT_EQ(filesOf(snapshot(from)), files);
    }
}

// Links are moved and deleted as links, and the folder they lead to is never touched.
TEST_P(FileOperationsTest, LinksAreMovedAndDeletedAsLinks)
{
    // A folder outside both disks' trees, the target of both links below.
    const QString outside = m_dir.path() + QStringLiteral("/Fremd");
    // Its content is checked at the end to show nothing went through the links.
    writeFile(outside + QStringLiteral("/Wichtig.txt"), "wichtig");
    const QString routes = sourceRoot + QStringLiteral("/Routes");
    writeFile(routes + QStringLiteral("/R1/A.xml"), "a");
    // A link inside a route folder, to an absolute target.
    ASSERT_TRUE(QFile::link(outside, routes + QStringLiteral("/R1/Fremd")));
    // A link that is itself the folder being moved.
    ASSERT_TRUE(QFile::link(outside, routes + QStringLiteral("/Verweis")));

    const QString moved = destinationRoot + QStringLiteral("/Moved");
    // Moves the link itself; the next lines expect it to arrive as a link with the same absolute
    // target.
    ASSERT_TRUE(ops.VerschiebeOrdner(Path::resolved(routes + QStringLiteral("/Verweis")), Path::resolved(moved)));
    EXPECT_TRUE(QFileInfo(moved).isSymLink());
    EXPECT_EQ(QFileInfo(moved).symLinkTarget(), outside);
    // Moves a real folder holding a link; the link inside must stay a link.
    ASSERT_TRUE(ops.VerschiebeOrdner(
        Path::resolved(routes + QStringLiteral("/R1")), Path::resolved(destinationRoot + QStringLiteral("/R1"))));
    EXPECT_TRUE(QFileInfo(destinationRoot + QStringLiteral("/R1/Fremd")).isSymLink());

    // Brings R1 back so the delete below runs on the source disk.
    ASSERT_TRUE(ops.VerschiebeOrdner(
        Path::resolved(destinationRoot + QStringLiteral("/R1")), Path::resolved(routes + QStringLiteral("/R1"))));
    // The folder text has a backslash, and the second argument bounds where the delete may reach.
    EXPECT_TRUE(ops.LoescheVerzeichnis(routes + QStringLiteral("\\R1"), routes));
    // The route folder and the link in it are gone.
    EXPECT_FALSE(QFileInfo::exists(routes + QStringLiteral("/R1")));
    // The delete did not follow the link R1/Fremd into the outside folder.
    EXPECT_EQ(snapshot(outside).value(QStringLiteral("Wichtig.txt")), "wichtig");
}

// One question with "Ja, alle" or "Nein, alle" answers every clash of the move, across route
// folders.
TEST_P(FileOperationsTest, TheReplaceQuestionNamesBothFilesAndCanAnswerForAll)
{
    const struct
    {
        DialogAnswer answer;
        QByteArray kept;
    } cases[] = { { DialogAnswer::YesToAll, "neu, länger" }, { DialogAnswer::NoToAll, "alt" } };
    // Numbers the folder pairs per round, as in the merge test above.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(round);
        const QString from = sourceRoot + QStringLiteral("/von%1").arg(round);
        // Same numbering as the line before, so both folders of a round carry the same number.
        const QString to = destinationRoot + QStringLiteral("/nach%1").arg(round++);
        // The new files are longer and newer: one question answers for all.
        for (const char* name : { "R1/A.xml", "R1/Sub/B.xml", "R2/C.xml" })
            writeFile(to + QLatin1Char('/') + QLatin1String(name), "alt");
        // Three clashes spread over two route folders, so one answer must cover both R1 and R2.
        for (const char* name : { "R1/A.xml", "R1/Sub/B.xml", "R2/C.xml" })
            writeFile(from + QLatin1Char('/') + QLatin1String(name), "neu, länger");
        // Counts only this round's questions.
        dialogs.clear();
        // A single answer is queued; a second question would find none.
        dialogs.answer(c.answer);

        // Both answers let the move succeed.
        EXPECT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
        // The answer for all must carry over from R1's clashes to R2's.
        ASSERT_EQ(dialogs.shown().size(), 1); // once for the whole operation, across route folders
        // The only question, checked for its buttons and text.
        const ShownDialog& question = dialogs.shown()[0];
        EXPECT_EQ(question.buttons,
            QStringList({ QStringLiteral("Ja"), QStringLiteral("Ja, alle"), QStringLiteral("Nein"),
                QStringLiteral("Nein, alle"), QStringLiteral("Abbrechen") }));
        // Reports the destination file's size and its date of change.
        EXPECT_TRUE(question.text.contains(QStringLiteral("Im Ziel: 3 Bytes, geändert am ")))
            << question.text.toStdString();
        // Reports the incoming file's 12 bytes.
        EXPECT_TRUE(question.text.contains(QStringLiteral("Neu: 12 Bytes, geändert am ")))
            << question.text.toStdString();
        // Files only; the three are checked for the kept content.
        const auto files = filesOf(snapshot(to));
        for (const QByteArray& content : files)
            EXPECT_EQ(content, c.kept);
        // No file was added or lost at the destination.
        EXPECT_EQ(files.size(), 3);
        // Kept files stay at their source, with their folders; replaced ones are gone there.
        EXPECT_EQ(filesOf(snapshot(from)).size(), c.answer == DialogAnswer::NoToAll ? 3 : 0);
    }
}

// Temporary copies a killed run left behind, named ".<name>.fkpart", are removed on both sides and
// never moved as files of their own.
TEST_P(FileOperationsTest, LeftoversOfAKilledCopyAreRemovedNeverMoved)
{
    // Here the move goes from an "Out" folder back into a "Routes" folder.
    const QString from = sourceRoot + QStringLiteral("/Out");
    const QString to = destinationRoot + QStringLiteral("/Routes");
    // The only real file; it alone must arrive.
    writeFile(from + QStringLiteral("/R1/A.xml"), "a");
    // A cut copy left at the source by an earlier move.
    writeFile(from + QStringLiteral("/R1/.Gross.ap.fkpart"), "abgeschnitten");
    // A leftover one folder deeper, in a folder that holds nothing else.
    writeFile(from + QStringLiteral("/R1/Sub/.B.xml.fkpart"), "b");
    // A leftover at the top level, beside the route folders.
    writeFile(from + QStringLiteral("/.R2.fkpart"), "x");
    // A leftover already at the destination; it must be gone afterwards too.
    writeFile(to + QStringLiteral("/R1/.C.xml.fkpart"), "c");
    // The killed run had made the folders it was copying into.
    QDir().mkpath(to + QStringLiteral("/R1/Sub"));

    // Leftovers must cause neither a failure nor a question.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to))) << ops.failure().toStdString();
    // Only A.xml remains at the destination; the destination's own leftover is gone too.
    EXPECT_EQ(filesOf(snapshot(to)), (QMap<QString, QByteArray> { { QStringLiteral("R1/A.xml"), "a" } }));
    // No file is left at the source, not even a leftover.
    EXPECT_TRUE(filesOf(snapshot(from)).isEmpty());
    // The existing destination folders R1 and R1/Sub cause no question.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The player's own link to a route folder stands for that folder: its scenarios go out of it and
// come back into it, whichever of the two moves comes first.
TEST_P(FileOperationsTest, ALinkedRouteFolderTakesItsScenariosBack)
{
    // The linked route lives outside Routes, on the same disk.
    const QString elsewhere = sourceRoot + QStringLiteral("/AnderePlatte/R3");
    for (const char* file :
        { "RouteProperties.xml", "Scenarios/S1/ScenarioProperties.xml", "Scenarios/S2/ScenarioProperties.xml" })
        writeFile(elsewhere + QLatin1Char('/') + QLatin1String(file), file);
    // Compared after each round: the linked folder must end as it began.
    const auto before = snapshot(elsewhere);
    const QString routes = sourceRoot + QStringLiteral("/Routes");
    QDir().mkpath(routes);
    // Routes/R3 is the player's link to the route's real folder.
    ASSERT_TRUE(QFile::link(elsewhere, routes + QStringLiteral("/R3")));
    const QString out = destinationRoot + QStringLiteral("/Out");

    // Runs both orders one after the other on the same tree; each round must restore it.
    for (bool routesOutFirst : { false, true }) {
        // Adds the order to every failure message in this round.
        SCOPED_TRACE(routesOutFirst);
        // The path runs through the link and is spelled with backslashes.
        ASSERT_TRUE(ops.VerschiebeOrdner(Path::resolved(routes + QStringLiteral("\\R3\\Scenarios")),
            Path::resolved(out + QStringLiteral("\\R3\\Scenarios"))))
            << ops.failure().toStdString();
        // The scenarios left the folder the link leads to.
        EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios")));
        // With routesOutFirst the whole Routes folder goes out and back before the check; without
        // it only Out goes back.
        if (routesOutFirst) {
            // All routes out: the link meets the folder of its scenarios and takes them in first.
            ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out)))
                << ops.failure().toStdString();
            // R3 arrives outside still as a link.
            EXPECT_TRUE(QFileInfo(out + QStringLiteral("/R3")).isSymLink());
            // The link already joined its scenarios folder outside, so the linked folder has them
            // back before anything moves back.
            EXPECT_EQ(snapshot(elsewhere), before);
            // Brings everything back for the checks shared by both orders.
            ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes)))
                << ops.failure().toStdString();
        } else {
            // Out holds only R3/Scenarios here; it goes back into Routes through the link.
            ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes)))
                << ops.failure().toStdString();
        }
        // After either order R3 is still a link, not a real folder.
        EXPECT_TRUE(QFileInfo(routes + QStringLiteral("/R3")).isSymLink());
        // The linked folder holds exactly its original tree again.
        EXPECT_EQ(snapshot(elsewhere), before);
        // Nothing is left outside.
        EXPECT_TRUE(snapshot(out).isEmpty());
    }
    // Neither order asked a question.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// Moves that would lose or overwrite the player's files are refused before they touch anything:
// both sides stay exactly as they were, and the failure names what stopped the move.
TEST_P(FileOperationsTest, RefusedMovesLeaveBothSidesAsTheyWere)
{
    using Move = std::function<bool(FileOperations&)>;
    // One refused move: how to build it and what its failure text must name.
    struct Case
    {
        // Shown by SCOPED_TRACE for the failing case.
        const char* name;
        // Builds the folders below `here` (the simulator's disk) and `there` (RouteOut's disk) and
        // gives the move to try. A lock of another move is held in `held`.
        std::function<Move(const QString& here, const QString& there, std::vector<std::unique_ptr<QLockFile>>& held)>
            build;
        // What the failure names; {here} and {there} stand for the folders.
        QStringList mentions;
        // false for a case whose move succeeds when the Way is Rename; the copy ways always expect
        // a refusal.
        bool refusedByRename = true;
    };
    // Returns a Move instead of moving at once; Path::resolved runs only when the Move is called,
    // after build has made the folders.
    const auto verschiebeVerzeichnis = [](const QString& from, const QString& to) -> Move {
        // Copies the two paths, so the Move outlives the builder's arguments.
        return [from, to](FileOperations& ops) {
            return ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to));
        };
    };
    // Leaves a lock in the folder, held by the test process itself for as long as the QLockFile
    // lives.
    const auto holdLock = [](std::vector<std::unique_ptr<QLockFile>>& held, const QString& folder) {
        QDir().mkpath(folder);
        // Kept in held, so the lock stays until the round's vector is destroyed at the end of the
        // loop body.
        held.push_back(std::make_unique<QLockFile>(folder + QStringLiteral("/.fahrkontor-move.lock")));
        // A timeout of 0 tries once without waiting.
        held.back()->tryLock(0);
    };
    const Case cases[] = {
        { "the same route folder reached twice, moving back (Routes/R1 a link to RouteOut/R1)",
            [&](const QString& here, const QString& there, auto&) {
                // Out/R1 is a real folder at the destination.
                writeFile(there + QStringLiteral("/Out/R1/A.xml"), "a");
                writeFile(there + QStringLiteral("/Out/R1/Sub/B.xml"), "b");
                // Routes exists only to hold the link below.
                QDir().mkpath(here + QStringLiteral("/Routes"));
                // Routes/R1 is a link to Out/R1, so moving Out into Routes would put R1 on top of
                // itself.
                QFile::link(there + QStringLiteral("/Out/R1"), here + QStringLiteral("/Routes/R1"));
                // The move goes back from Out into Routes.
                return verschiebeVerzeichnis(there + QStringLiteral("/Out"), here + QStringLiteral("/Routes"));
            },
            { QStringLiteral("derselbe Ordner"), QStringLiteral("{there}/Out/R1") } },
        { "the same route folder reached twice, moving out",
            [&](const QString& here, const QString& there, auto&) {
                // The same pair of folders, moved the other way.
                writeFile(there + QStringLiteral("/Out/R1/A.xml"), "a");
                QDir().mkpath(here + QStringLiteral("/Routes"));
                // Routes/R1 again leads to Out/R1, the place it would be moved to.
                QFile::link(there + QStringLiteral("/Out/R1"), here + QStringLiteral("/Routes/R1"));
                // Moving out, R1 would land in the very folder it leads to.
                return verschiebeVerzeichnis(here + QStringLiteral("/Routes"), there + QStringLiteral("/Out"));
            },
            { QStringLiteral("derselbe Ordner") } },
        { "another program's move holds the folder",
            [&](const QString& here, const QString& there, auto& held) {
                // A file to move from the folder the lock holds.
                writeFile(here + QStringLiteral("/Routes/R1/A.xml"), "a");
                // The lock sits on the source folder being moved.
                holdLock(held, here + QStringLiteral("/Routes"));
                // The failure must name the lock file itself.
                return verschiebeVerzeichnis(here + QStringLiteral("/Routes"), there + QStringLiteral("/Out"));
            },
            { QStringLiteral("anderes Fahrkontor"), QStringLiteral("{here}/Routes/.fahrkontor-move.lock") } },
        { "another program's move holds a folder below, with its copy in progress",
            [&](const QString& here, const QString& there, auto& held) {
                // A source file to move into the locked folder.
                writeFile(here + QStringLiteral("/Routes/R1/A.xml"), "a");
                // A temporary copy in progress at the destination, as another move would leave it.
                writeFile(there + QStringLiteral("/Out/R1/.B.xml.fkpart"), "halb");
                // The lock sits below the destination, in the route folder being copied into.
                holdLock(held, there + QStringLiteral("/Out/R1"));
                // The failure must name the locked folder below the destination.
                return verschiebeVerzeichnis(here + QStringLiteral("/Routes"), there + QStringLiteral("/Out"));
            },
            { QStringLiteral("anderes Fahrkontor"), QStringLiteral("{there}/Out/R1") } },
        { "an old RouteOut copy would go into the live linked route",
            [&](const QString& here, const QString& there, auto&) {
                // An old copy of R3 already at the destination.
                writeFile(there + QStringLiteral("/Out/R3/X.ap"), "alt");
                // The live file in the linked route is newer and longer.
                writeFile(here + QStringLiteral("/AnderePlatte/R3/X.ap"), "neu, länger");
                // The linked route has a route file too.
                writeFile(here + QStringLiteral("/AnderePlatte/R3/RouteProperties.xml"), "r3");
                // Routes holds only the link below.
                QDir().mkpath(here + QStringLiteral("/Routes"));
                // Routes/R3 is a link to the live route, so the destination's old R3 clashes with
                // it.
                QFile::link(here + QStringLiteral("/AnderePlatte/R3"), here + QStringLiteral("/Routes/R3"));
                // The failure must name both R3 folders.
                return verschiebeVerzeichnis(here + QStringLiteral("/Routes"), there + QStringLiteral("/Out"));
            },
            { QStringLiteral("{here}/Routes/R3"), QStringLiteral("{there}/Out/R3") } },
        { "names differing only in case, copied where case may not count",
            [&](const QString& here, const QString& there, auto&) {
                // A plain route folder moved before the one with the clash.
                writeFile(here + QStringLiteral("/Routes/R0/A.xml"), "a");
                // Foo.ap and foo.ap differ only in case.
                writeFile(here + QStringLiteral("/Routes/R1/Foo.ap"), "gross");
                // On a file system where case does not count, these two names would be one file at
                // the destination.
                writeFile(here + QStringLiteral("/Routes/R1/foo.ap"), "klein");
                // A rename of the whole folder carries both, so only the copy ways refuse.
                return verschiebeVerzeichnis(here + QStringLiteral("/Routes"), there + QStringLiteral("/Out"));
            },
            { QStringLiteral("{here}/Routes/R1/Foo.ap = {here}/Routes/R1/foo.ap") },
            /*refusedByRename=*/false },
    };
    // Numbers the folders per case, as in the tests above.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uses round before the next line increments it, so case 0 builds ".../0" on both sides.
        const QString here = sourceRoot + QStringLiteral("/%1").arg(round);
        const QString there = destinationRoot + QStringLiteral("/%1").arg(round++);
        // Cleared at the end of each pass, which releases any lock built into it.
        std::vector<std::unique_ptr<QLockFile>> held;
        // Made before build so every case has a destination folder Out.
        QDir().mkpath(there + QStringLiteral("/Out"));
        // Built before the snapshots, so they include everything the case made.
        const Move move = c.build(here, there, held);
        // Whatever the move does, a refused move must leave this side unchanged.
        const auto hereBefore = snapshot(here);
        const auto thereBefore = snapshot(there);
        // Counts only this case's questions.
        dialogs.clear();
        // Whatever the player would answer.
        dialogs.answer(DialogAnswer::YesToAll);
        // Two "Ja, alle" answers are queued, so any question would be answered with replace; only
        // a refusal before any question keeps the trees unchanged.
        dialogs.answer(DialogAnswer::YesToAll);

        // For example, the case-only clash under Way::Rename expects success; every other pair of
        // Way and case expects a refusal.
        const bool refused = GetParam() != Way::Rename || c.refusedByRename;
        // A refused move returns false; the failure text is printed when the result differs.
        EXPECT_EQ(move(ops), !refused) << ops.failure().toStdString();
        // A successful move changed the trees, so the checks below do not apply.
        if (!refused)
            continue;
        // Source side unchanged, contents and links included.
        EXPECT_EQ(snapshot(here), hereBefore);
        // Destination side unchanged too.
        EXPECT_EQ(snapshot(there), thereBefore);
        // Taken by value so the placeholders can be replaced in the copy.
        for (QString mention : c.mentions) {
            // replace() returns the string itself, so the two calls chain on one copy.
            mention.replace(QStringLiteral("{here}"), here).replace(QStringLiteral("{there}"), there);
            // The failure text uses the system's separators, so the expected mention is converted
            // the same way.
            EXPECT_TRUE(ops.failure().contains(QDir::toNativeSeparators(mention)))
                << mention.toStdString() << " in " << ops.failure().toStdString();
        }
        // A refusal comes before any question.
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

// "Ja, alle" answers for files that are at least as large and as new as the ones they replace; a
// smaller or older one (a cut copy of a killed run, an old version) is asked for again.
TEST_P(FileOperationsTest, ASmallerOrOlderFileIsAskedForAgainAfterJaAlle)
{
    // One case per way the incoming B.xml compares with the present one.
    const struct
    {
        const char* name;
        QByteArray incoming;
        QByteArray present;
        // 0 makes the incoming file the newer one, an hour after the present file; 2 makes it two
        // days old.
        int daysOlder; // of the incoming file against the present one
        // The first answer serves A.xml's question; a second one is needed only when B.xml is
        // asked about again.
        QList<DialogAnswer> answers;
        // B.xml's content at the destination afterwards.
        QByteArray kept;
    } cases[] = {
        { "longer and newer", "neu, länger", "alt", 0, { DialogAnswer::YesToAll }, "neu, länger" },
        { "smaller", "k", "alt, aber länger", 0, { DialogAnswer::YesToAll, DialogAnswer::No }, "alt, aber länger" },
        { "older", "neu", "alt", 2, { DialogAnswer::YesToAll, DialogAnswer::Yes }, "neu" },
    };
    // Numbers the folder pairs per case.
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString from = sourceRoot + QStringLiteral("/von%1").arg(round);
        // Same numbering as the line before, so both folders of a case carry the same number.
        const QString to = destinationRoot + QStringLiteral("/nach%1").arg(round++);
        // A.xml always gets a longer, newer replacement, so the first question is about it.
        writeFile(to + QStringLiteral("/R1/A.xml"), "alt");
        writeFile(to + QStringLiteral("/R1/B.xml"), c.present);
        writeFile(from + QStringLiteral("/R1/A.xml"), "neu, länger");
        writeFile(from + QStringLiteral("/R1/B.xml"), c.incoming);
        // Both times are set from one moment, so the order between them is fixed.
        const QDateTime now = QDateTime::currentDateTime();
        // setFileTime needs an open file, so each file is opened for writing.
        QFile present(to + QStringLiteral("/R1/B.xml"));
        ASSERT_TRUE(present.open(QIODevice::ReadWrite));
        // The present B.xml was changed an hour ago.
        ASSERT_TRUE(present.setFileTime(now.addSecs(-3600), QFileDevice::FileModificationTime));
        QFile incoming(from + QStringLiteral("/R1/B.xml"));
        ASSERT_TRUE(incoming.open(QIODevice::ReadWrite));
        // With daysOlder 0 the incoming file is an hour newer than the present one; with 2 it is
        // two days older.
        ASSERT_TRUE(incoming.setFileTime(now.addDays(-c.daysOlder), QFileDevice::FileModificationTime));
        // Closed after the times were set; both are closed before the move starts.
        present.close();
        incoming.close();
        dialogs.clear();
        // Queued in order: the first for A.xml, any second for B.xml.
        for (DialogAnswer answer : c.answers)
            dialogs.answer(answer);

        // Every case succeeds, whichever file is kept.
        EXPECT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to))) << ops.failure().toStdString();
        // One question per queued answer, so "longer and newer" asks once and the other two ask
        // twice.
        ASSERT_EQ(dialogs.shown().size(), c.answers.size());
        for (const ShownDialog& question : dialogs.shown())
            EXPECT_EQ(question.defaultAnswer, DialogAnswer::No); // Enter never replaces
        // Only the cases where B.xml is asked about again.
        if (c.answers.size() == 2) {
            const ShownDialog& again = dialogs.shown()[1];
            // The repeated question offers no answers for all.
            EXPECT_EQ(again.buttons,
                QStringList({ QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen") }));
            EXPECT_TRUE(again.text.contains(QStringLiteral("B.xml")));
            // The text says the incoming file is smaller or older.
            EXPECT_TRUE(again.text.contains(QStringLiteral("kleiner oder älter"))) << again.text.toStdString();
            // For "smaller" this is "Im Ziel: 17 Bytes".
            EXPECT_TRUE(again.text.contains(QStringLiteral("Im Ziel: %1 Bytes").arg(c.present.size())));
            // For "smaller" this is "Neu: 1 Bytes".
            EXPECT_TRUE(again.text.contains(QStringLiteral("Neu: %1 Bytes").arg(c.incoming.size())));
        }
        // A.xml was replaced under "Ja, alle" in every case.
        EXPECT_EQ(snapshot(to).value(QStringLiteral("R1/A.xml")), "neu, länger");
        // B.xml holds what the case's answers chose.
        EXPECT_EQ(snapshot(to).value(QStringLiteral("R1/B.xml")), c.kept);
        // The source keeps B.xml only where it was not moved, as in "smaller", where "alt, aber
        // länger" differs from "k".
        EXPECT_EQ(QFileInfo::exists(from + QStringLiteral("/R1/B.xml")), c.kept != c.incoming);
    }
    // Checked once after all cases.
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

// A route folder that is the player's relative link (made with "ln -s ../Elsewhere/R5") would
// lead nowhere from RouteOut: it moves as a link to the route's absolute place.
TEST_P(FileOperationsTest, ARouteThatIsARelativeLinkStillLeadsToItsRouteAfterBothMoves)
{
    // The real route folder lives outside Routes, on the same disk.
    const QString elsewhere = sourceRoot + QStringLiteral("/AnderePlatte/R5");
    writeFile(elsewhere + QStringLiteral("/RouteProperties.xml"), "r5");
    const QString routes = sourceRoot + QStringLiteral("/Content/Routes");
    writeFile(routes + QStringLiteral("/R1/RouteProperties.xml"), "r1");
    // Relative to Content/Routes, "../.." is sourceRoot, so the link leads to
    // sourceRoot/AnderePlatte/R5.
    ASSERT_TRUE(QFile::link(QStringLiteral("../../AnderePlatte/R5"), routes + QStringLiteral("/R5")));
    // The destination of the first move.
    const QString out = destinationRoot + QStringLiteral("/Out");

    // Moves every route, the relative link among them.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out))) << ops.failure().toStdString();
    // R5 arrives as a link, not as a copy of the route.
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/R5")).isSymLink());
    // Its text is now the route's absolute canonical path, which also leads to the route from Out.
    EXPECT_EQ(snapshot(out).value(QStringLiteral("R5")), "link:" + QFileInfo(elsewhere).canonicalFilePath().toUtf8());
    // Moves everything back into Routes.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes))) << ops.failure().toStdString();
    // R5 is still a link after the way back.
    EXPECT_TRUE(QFileInfo(routes + QStringLiteral("/R5")).isSymLink());
    // Snapshotting through the link shows the route's file, so the link still leads to R5.
    EXPECT_EQ(snapshot(routes + QStringLiteral("/R5")).value(QStringLiteral("RouteProperties.xml")), "r5");
    // The plain route came back too.
    EXPECT_EQ(snapshot(routes).value(QStringLiteral("R1/RouteProperties.xml")), "r1");
    // Nothing is left outside.
    EXPECT_TRUE(snapshot(out).isEmpty());
}

// "Diese Aufgabe spielen" on a route whose Scenarios folder is the player's link: all routes out,
// the route back, its scenarios out (the link goes), the one scenario back (into a new folder).
// Moving all routes back then joins the two again: the link takes the scenario back and stands in
// its place.
TEST_P(FileOperationsTest, ALinkedScenariosFolderComesBackAfterPlayingOneScenario)
{
    // The scenarios live outside the route, on the same disk.
    const QString shared = sourceRoot + QStringLiteral("/AnderePlatte/Szenarien");
    writeFile(shared + QStringLiteral("/S1/ScenarioProperties.xml"), "s1");
    writeFile(shared + QStringLiteral("/S2/ScenarioProperties.xml"), "s2");
    const auto scenariosBefore = snapshot(shared);
    const QString routes = sourceRoot + QStringLiteral("/Routes");
    writeFile(routes + QStringLiteral("/R1/RouteProperties.xml"), "r1");
    // R1's Scenarios folder is the player's link to the shared folder.
    ASSERT_TRUE(QFile::link(shared, routes + QStringLiteral("/R1/Scenarios")));
    // Taken with the link in place; the end state must match it, link included.
    const auto routesBefore = snapshot(routes);
    // The destination for every step below.
    const QString out = destinationRoot + QStringLiteral("/Out");

    // Step 1: all routes out.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out))) << ops.failure().toStdString();
    // Step 2: the route comes back.
    ASSERT_TRUE(ops.VerschiebeOrdner(
        Path::resolved(out + QStringLiteral("/R1")), Path::resolved(routes + QStringLiteral("/R1"))));
    // Step 3: its scenarios go out, and with them the link.
    ASSERT_TRUE(ops.VerschiebeOrdner(Path::resolved(routes + QStringLiteral("/R1/Scenarios")),
        Path::resolved(out + QStringLiteral("/R1/Scenarios"))))
        << ops.failure().toStdString();
    // Step 4: one scenario comes back; Routes has no Scenarios link now, so a new folder takes it.
    ASSERT_TRUE(ops.VerschiebeOrdner(Path::resolved(out + QStringLiteral("/R1/Scenarios/S1")),
        Path::resolved(routes + QStringLiteral("/R1/Scenarios/S1"))))
        << ops.failure().toStdString();
    // The scenario is back inside the route.
    EXPECT_EQ(snapshot(routes).value(QStringLiteral("R1/Scenarios/S1/ScenarioProperties.xml")), "s1");

    // Step 5: everything outside goes back in.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes))) << ops.failure().toStdString();
    // R1/Scenarios is a link again, equal to the snapshot before the first move.
    EXPECT_EQ(snapshot(routes), routesBefore);
    // The shared folder again holds both scenarios, S1 included.
    EXPECT_EQ(snapshot(shared), scenariosBefore);
    // Nothing is left outside.
    EXPECT_TRUE(snapshot(out).isEmpty());
    // No question came up in all five moves.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A lock that a move killed with its program left behind blocks nothing, and is never moved.
TEST_P(FileOperationsTest, ALockOfAnEndedMoveBlocksNothing)
{
    // Written as a plain file, so no QLockFile in this process holds it; its host, machine and
    // boot lines are this machine's.
    const QByteArray ended = "2147483640\nfk_tests\n" + QSysInfo::machineHostName().toUtf8() + '\n'
        + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    const QString routes = sourceRoot + QStringLiteral("/Routes");
    const QString out = destinationRoot + QStringLiteral("/Out");
    // The only file that should arrive.
    writeFile(routes + QStringLiteral("/R1/A.xml"), "a");
    // The same lock text in both route roots and both R1 folders, on the source and the
    // destination side.
    for (const QString& folder : { routes, routes + QStringLiteral("/R1"), out, out + QStringLiteral("/R1") })
        writeFile(folder + QStringLiteral("/.fahrkontor-move.lock"), ended);

    // The four locks must not refuse the move.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out))) << ops.failure().toStdString();
    // Only R1 and A.xml remain at the destination, so its own old locks are gone and none came
    // from the source.
    EXPECT_EQ(snapshot(out),
        (QMap<QString, QByteArray> { { QStringLiteral("R1"), "dir" }, { QStringLiteral("R1/A.xml"), "a" } }));
    // The source loses its files and its old locks too.
    EXPECT_TRUE(snapshot(routes).isEmpty());
}

// The ways that copy (a rename has no inside to cancel in).
class CopyPathTest : public FileOperationsTest
{
};

// Cancels in the middle of one file, which only a copy has.
TEST_P(CopyPathTest, CancelInsideALargeFileKeepsItAtItsSource)
{
    const QString from = sourceRoot + QStringLiteral("/Routes");
    // 9 * 1024 * 1024 + 5 = 9437189 bytes, large enough for several chunk steps.
    QByteArray large(9 * 1024 * 1024 + 5, 'a');
    // The last byte differs, so a copy cut anywhere differs from the source.
    large[large.size() - 1] = 'z';
    writeFile(from + QStringLiteral("/R1/Gross.bin"), large);
    // The destination of both moves below.
    const QString to = destinationRoot + QStringLiteral("/Out");
    // Entries R1 and Gross.bin, then a step for each further chunk of the file.
    ScriptedProgress cancelling(0, 4);
    // A separate FileOperations for the cancelling watcher, as in the cancel test above.
    FileOperations cancellable(dialogs, &cancelling);
    // Matches the fixture's setting, so this test takes the same Way.
    cancellable.setForceCopy(GetParam() == Way::ForcedCopy);

    // The cancelled move reports failure.
    EXPECT_FALSE(cancellable.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
    // The large file is still whole at its source.
    EXPECT_EQ(snapshot(from).value(QStringLiteral("R1/Gross.bin")), large);
    // No file at all at the destination, so no temporary copy was left either.
    EXPECT_EQ(filesOf(snapshot(to)), (QMap<QString, QByteArray>()));

    // The fixture's ops, which never cancels, moves it fully.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
    // The full copy arrives byte for byte.
    EXPECT_EQ(snapshot(to).value(QStringLiteral("R1/Gross.bin")), large);
    // The fixture's watcher saw at least R1 and the large file.
    EXPECT_GE(progress.entries.size(), 2);
}

// A progress watcher that looks at the folders at every step of the work.
class WatchingProgress : public FileProgress
{
public:
    // Calls look at each step, with the entry being worked on.
    explicit WatchingProgress(std::function<void(const QString&)> look)
        : m_look(std::move(look))
    {
    }
    void begin(const QString&) override { }
    // Never cancels; look may check or change the trees.
    bool step(const QString& entry) override
    {
        m_look(entry);
        return true;
    }
    void end() override { }

private:
    // Set once, called at each step.
    std::function<void(const QString&)> m_look;
};

// What a program killed in the middle of a copy would leave: never a cut file under its own name,
// and never a source gone before the copies of its route folder are on the disk.
TEST_P(CopyPathTest, AtNoMomentIsACopyCutOrItsSourceGoneTooEarly)
{
    const QString from = sourceRoot + QStringLiteral("/Routes");
    const QString to = destinationRoot + QStringLiteral("/Out");
    // Large enough for the watcher to see it during its copy.
    QByteArray large(9 * 1024 * 1024 + 5, 'a');
    writeFile(from + QStringLiteral("/R1/Gross.ap"), large);
    // Twenty small files give enough steps to look between.
    for (int i = 0; i < 20; ++i)
        writeFile(from + QStringLiteral("/R1/Klein%1.xml").arg(i), "klein");
    // A second route folder, so the check can tell the folder being moved from those moved before.
    writeFile(from + QStringLiteral("/R2/B.xml"), "b");
    // Counts the watcher's calls.
    int looks = 0;
    // Counts temporary copies seen during the move.
    int inProgress = 0;
    // Runs at each step of the move.
    WatchingProgress watching([&](const QString& entry) {
        ++looks;
        // The route folder being moved; those before it are done.
        const QString batch = QDir::fromNativeSeparators(entry).mid(from.size() + 1).section(QLatin1Char('/'), 0, 0);
        // Files only at the destination, seen at this step.
        const auto there = filesOf(snapshot(to));
        for (auto it = there.begin(); it != there.end(); ++it) {
            // A temporary copy may be cut, so it is only counted.
            if (it.key().endsWith(QStringLiteral(".fkpart"))) {
                ++inProgress;
                continue;
            }
            // The move's own lock is no file of the routes.
            if (it.key() == QStringLiteral(".fahrkontor-move.lock"))
                continue; // the move's own lock, in both folders while it runs
            // Whatever stands under its own name is whole.
            if (it.key().endsWith(QStringLiteral("Gross.ap"))) {
                EXPECT_EQ(it.value().size(), large.size());
            }
            // In the route folder being moved every source waits for the flush at its end; the
            // sources of the folders moved before are gone.
            const bool current = it.key().section(QLatin1Char('/'), 0, 0) == batch;
            // Sources of that folder still exist; sources of folders moved before are gone.
            EXPECT_EQ(QFileInfo::exists(from + QLatin1Char('/') + it.key()), current) << it.key().toStdString();
        }
    });
    FileOperations watched(dialogs, &watching);
    // Matches the fixture's Way for this test.
    watched.setForceCopy(GetParam() == Way::ForcedCopy);

    // The move succeeds despite the checks at each step.
    ASSERT_TRUE(watched.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)))
        << watched.failure().toStdString();
    // At least one step saw a temporary copy.
    EXPECT_GT(inProgress, 0); // the large file was seen in the middle of its copy
    // More than 20 steps were observed.
    EXPECT_GT(looks, 20);
    // The large file arrives whole.
    EXPECT_EQ(snapshot(to).value(QStringLiteral("R1/Gross.ap")), large);
    // No file is left at the source.
    EXPECT_TRUE(filesOf(snapshot(from)).isEmpty());
}

// A source that another program wrote after its copy was made is the newer file: it stays, and
// the move says so.
TEST_P(CopyPathTest, ASourceChangedAfterItsCopyStaysWhereItIs)
{
    // Source of the move; its A.xml is changed after its copy is made.
    const QString from = sourceRoot + QStringLiteral("/Routes");
    // The destination, where the copies land.
    const QString to = destinationRoot + QStringLiteral("/Out");
    writeFile(from + QStringLiteral("/R1/A.xml"), "a");
    writeFile(from + QStringLiteral("/R1/B.xml"), "b");
    // Set once the source was changed, so it is changed only once.
    bool changed = false;
    // Changes the source as soon as its copy exists.
    WatchingProgress watching([&](const QString&) {
        // A.xml's copy is already at the destination here.
        if (!changed && QFileInfo::exists(to + QStringLiteral("/R1/A.xml"))) {
            // The source now holds new content.
            writeFile(from + QStringLiteral("/R1/A.xml"), "geändert nach dem Kopieren");
            changed = true;
        }
    });
    // A FileOperations with the watcher that changes the source.
    FileOperations watched(dialogs, &watching);
    // Matches the fixture's Way.
    watched.setForceCopy(GetParam() == Way::ForcedCopy);

    // The changed source makes the move fail.
    EXPECT_FALSE(watched.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
    // The watcher did reach its change.
    EXPECT_TRUE(changed);
    // The failure names the changed source file.
    EXPECT_TRUE(watched.failure().contains(QDir::toNativeSeparators(from + QStringLiteral("/R1/A.xml"))))
        << watched.failure().toStdString();
    // Only the changed A.xml stays at the source; B.xml moved.
    EXPECT_EQ(filesOf(snapshot(from)),
        (QMap<QString, QByteArray> { { QStringLiteral("R1/A.xml"), "geändert nach dem Kopieren" } }));
    // The destination holds the old A.xml copy and B.xml.
    EXPECT_EQ(filesOf(snapshot(to)),
        (QMap<QString, QByteArray> { { QStringLiteral("R1/A.xml"), "a" }, { QStringLiteral("R1/B.xml"), "b" } }));
}

// Each copy is flushed under its temporary name, before it takes its real one; before any source
// goes, the folders the copies landed in are flushed where they really lie (a route folder that is
// the player's link is flushed on the disk it leads to).
TEST_P(CopyPathTest, CopiesAreFlushedBeforeTheirRenameAndWhereTheyLandedBeforeTheirSourcesGo)
{
    // The move runs from an Out folder into a Routes folder.
    const QString from = sourceRoot + QStringLiteral("/Out");
    writeFile(from + QStringLiteral("/R3/A.xml"), "a");
    writeFile(from + QStringLiteral("/R3/Sub/B.xml"), "b");
    // The route's real folder at the destination.
    const QString linked = destinationRoot + QStringLiteral("/AnderePlatte/R3");
    writeFile(linked + QStringLiteral("/RouteProperties.xml"), "r3");
    const QString routes = destinationRoot + QStringLiteral("/Routes");
    QDir().mkpath(routes);
    // Routes/R3 is the player's link, so R3's files land in the linked folder.
    ASSERT_TRUE(QFile::link(linked, routes + QStringLiteral("/R3")));
    // Names of flushed files, in the order they were flushed.
    QStringList flushedFiles;
    // Paths of flushed folders.
    QStringList flushedFolders;
    // The system flusher is kept so each recorded flush is also really done.
    const Flusher system = systemFlusher();
    // Records each flush and checks the state of both trees at that moment.
    ops.setFlusher([&](FlushTarget target, const std::filesystem::path& path, std::string& reason) {
        // The path the flusher is called with.
        const QFileInfo info(QString::fromStdU16String(path.u16string()));
        // A copy's file flush.
        if (target == FlushTarget::File) {
            // The name under which the copy was flushed.
            flushedFiles << info.fileName();
            // Not yet under its real name.
            EXPECT_FALSE(QFileInfo::exists(info.path() + QLatin1Char('/') + info.fileName().mid(1).chopped(7)));
        } else {
            // A folder flush.
            flushedFolders << info.filePath();
            // Every source still there.
            EXPECT_TRUE(QFileInfo::exists(from + QStringLiteral("/R3/A.xml")));
            EXPECT_TRUE(QFileInfo::exists(from + QStringLiteral("/R3/Sub/B.xml")));
        }
        // Does the real flush and passes its result and reason on.
        return system(target, path, reason);
    });

    // The move through the link succeeds.
    ASSERT_TRUE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(routes))) << ops.failure().toStdString();
    // Two file flushes, in the order of their files.
    EXPECT_EQ(flushedFiles, QStringList({ QStringLiteral(".A.xml.fkpart"), QStringLiteral(".B.xml.fkpart") }));
    // The linked folder's real path, which the folder flush must name.
    const QString real = QFileInfo(linked).canonicalFilePath();
    // The linked folder was flushed where it lies, not under the link's path.
    EXPECT_TRUE(flushedFolders.contains(real)) << flushedFolders.join(QLatin1Char(' ')).toStdString();
    // The subfolder too was flushed in the linked folder.
    EXPECT_TRUE(flushedFolders.contains(real + QStringLiteral("/Sub")));
    // The files landed in the linked folder.
    EXPECT_EQ(snapshot(linked).value(QStringLiteral("Sub/B.xml")), "b");
    // Sources are gone only after all this.
    EXPECT_TRUE(filesOf(snapshot(from)).isEmpty());
}

// A flush the system reports as failed (a stick pulled out, a full or failing disk): every source
// stays whole, no copy stands under its real name unflushed, nothing is left under a temporary
// name, and the failure names the folder.
TEST_P(CopyPathTest, AFailedFlushKeepsEverySourceWholeAndNamesTheFolder)
{
    // One round with file flushes failing, one with folder flushes failing.
    for (FlushTarget failing : { FlushTarget::File, FlushTarget::Folder }) {
        // Names the failing kind in every failure message.
        SCOPED_TRACE(failing == FlushTarget::File ? "a copy's flush" : "a folder's flush");
        // int(failing) keeps the folders of the two rounds apart.
        const QString from = sourceRoot + QStringLiteral("/Routes%1").arg(int(failing));
        // Same number for the destination folder.
        const QString to = destinationRoot + QStringLiteral("/Out%1").arg(int(failing));
        writeFile(from + QStringLiteral("/R1/A.xml"), "a");
        writeFile(from + QStringLiteral("/R1/Sub/B.xml"), "b");
        // A second route folder, so a failure may come in either.
        writeFile(from + QStringLiteral("/R2/C.xml"), "c");
        // The source must be unchanged afterwards.
        const auto before = snapshot(from);
        // Fails only the chosen kind of flush; the other kind reports success without flushing.
        ops.setFlusher([failing](FlushTarget target, const std::filesystem::path&, std::string& reason) {
            // The other kind succeeds.
            if (target != failing)
                return true;
            // In the system's own encoding, as the system's reasons come.
            reason = QStringLiteral("Datenträger entfernt").toLocal8Bit().toStdString();
            // Reports the flush as failed.
            return false;
        });

        // A failed flush fails the move.
        EXPECT_FALSE(ops.VerschiebeVerzeichnis(Path::resolved(from), Path::resolved(to)));
        // The source is exactly as before.
        EXPECT_EQ(snapshot(from), before);
        // Files only at the destination.
        const auto there = filesOf(snapshot(to));
        // No temporary copy is left.
        for (auto it = there.begin(); it != there.end(); ++it)
            EXPECT_FALSE(it.key().endsWith(QStringLiteral(".fkpart"))) << it.key().toStdString();
        // A failed file flush leaves no file at the destination at all.
        if (failing == FlushTarget::File) {
            EXPECT_TRUE(there.isEmpty());
        }
        // The failure names the destination folder.
        EXPECT_TRUE(ops.failure().contains(QDir::toNativeSeparators(to))) << ops.failure().toStdString();
        // The decoded reason is in the failure text.
        EXPECT_TRUE(ops.failure().contains(QStringLiteral("Datenträger entfernt")));
    }
}

// A junction (as Windows players link their routes) is moved as the link it is: renamed on one
// drive, made anew beside the other drive's folders and then removed itself, never copied or
// removed through into the folder it leads to. Where no link can be made at the destination, it
// stays as it is. Wine makes no junctions, so the link check and the making of links stand in here
// for the system's; on Linux the same code moves real links (above).
TEST_P(FileOperationsTest, AJunctionIsMovedAsALinkNeverThroughIt)
{
    // The folder the junction leads to; it must never be changed.
    const QString target = m_dir.path() + QStringLiteral("/Strecke");
    // Checked after each round.
    writeFile(target + QStringLiteral("/RouteProperties.xml"), "strecke");
    // The junction, at the source.
    const QString junction = sourceRoot + QStringLiteral("/Routes/Verknuepft");
    // Where it should be moved to.
    const QString moved = destinationRoot + QStringLiteral("/Routes/Verknuepft");
    // Normal generic form, so paths built in different spellings compare equal.
    const auto key = [](const fs::path& path) {
        return path.lexically_normal().generic_u16string();
    };

    // A round where a link can be made, then one where making it fails.
    for (const bool makeWorks : { true, false }) {
        // Names the round in every failure message.
        SCOPED_TRACE(makeWorks ? "a link can be made at the destination" : "no link can be made there");
        // Clears the destination from the earlier round.
        QDir(destinationRoot + QStringLiteral("/Routes")).removeRecursively();
        // The test's junction is an empty folder, which targetOf below reports as a link.
        QDir().mkpath(junction); // the junction itself: an empty folder, as Windows lists one
        // Targets that make was called with.
        std::vector<fs::path> made;
        // A link check and link maker installed in place of the system's.
        LinkHook hook;
        // Only the junction counts as a link, leading to target.
        hook.targetOf = [&](const fs::path& path) -> std::optional<fs::path> {
            if (key(path) == key(fsPath(junction)))
                return fsPath(target);
            // Everything else is no link.
            return std::nullopt;
        };
        // Stands in for making a link at the destination.
        hook.make = [&](const fs::path& linkTarget, const fs::path& link, std::error_code& error) {
            // In the second round making fails.
            if (!makeWorks) {
                // The error code the failing round reports.
                error = std::make_error_code(std::errc::operation_not_permitted);
                return false;
            }
            // Records what the made link leads to.
            made.push_back(linkTarget);
            // An empty folder stands for the link it should be.
            return fs::create_directory(link, error);
        };
        // Installs the hook for the move only.
        setLinkHook(&hook);
        const bool done = ops.VerschiebeOrdner(Path::resolved(junction), Path::resolved(moved));
        // Removes the hook again before the checks, so later code uses the system's own.
        setLinkHook(nullptr);

        // The linked folder was not touched in either round.
        EXPECT_EQ(snapshot(target).value(QStringLiteral("RouteProperties.xml")), "strecke");
        // A rename needs no link to be made, so it succeeds whether making works or not.
        if (GetParam() == Way::Rename || makeWorks) {
            // The move succeeds.
            EXPECT_TRUE(done) << ops.failure().toStdString();
            // The junction is gone from the source.
            EXPECT_FALSE(QFileInfo::exists(junction));
            // The moved junction is empty: nothing was copied through it.
            EXPECT_TRUE(QDir(moved).isEmpty()); // nothing of the linked folder copied into it
            // A rename made no link; the copy ways made one, leading to target.
            EXPECT_EQ(made, GetParam() == Way::Rename ? std::vector<fs::path> {} : std::vector { fsPath(target) });
        } else {
            // The move fails.
            EXPECT_FALSE(done);
            // The failure says no such link can be made at the destination.
            EXPECT_TRUE(ops.failure().contains(QStringLiteral("kann kein solcher Verweis angelegt werden")))
                << ops.failure().toStdString();
            // The junction stays in place.
            EXPECT_TRUE(QFileInfo(junction).isDir());
            // Nothing arrived at the destination.
            EXPECT_FALSE(QFileInfo::exists(moved));
            // No temporary entry is left at the destination.
            EXPECT_TRUE(QDir(destinationRoot + QStringLiteral("/Routes")).isEmpty()); // no temporary one left
        }
    }
}

// A file that would be replaced is found below folders past Windows' old limit of 260 characters.
TEST(MoveChecks, AClashIsFoundPastTwoHundredSixtyCharacters)
{
    // A fresh folder, outside the fixture.
    QTemporaryDir dir;
    // A chain of long folder names.
    QString deep;
    // Each segment is 39 characters, so seven give 273 and the loop stops after eight, at 312.
    while (deep.size() < 300)
        deep += QStringLiteral("/Ein recht langer Ordnername 0123456789");
    // The folder to move.
    const QString folder = dir.path() + QStringLiteral("/Ordner");
    // The folder it would go into; it does not exist yet.
    const QString linked = dir.path() + QStringLiteral("/Verlinkt");
    // The deep file in the folder to move.
    writeFile(folder + deep + QStringLiteral("/Scenario.bin"), "neu");
    // A file only in the source folder.
    writeFile(folder + QStringLiteral("/Nur hier.bin"), "n");
    // No clash while the second folder does not exist; an empty path means none.
    EXPECT_EQ(firstClash(fsPath(folder), fsPath(linked)), fs::path());
    // Now the deep file exists in both.
    writeFile(linked + deep + QStringLiteral("/Scenario.bin"), "alt");
    // The clash found is the deep file in the folder to move.
    EXPECT_EQ(firstClash(fsPath(folder), fsPath(linked)).lexically_normal(),
        fsPath(folder + deep + QStringLiteral("/Scenario.bin")).lexically_normal());
}

// Runs every FileOperationsTest once for each of the three Ways.
INSTANTIATE_TEST_SUITE_P(
    Ways, FileOperationsTest, testing::Values(Way::Rename, Way::ForcedCopy, Way::OtherFileSystem), wayName);
// CopyPathTest runs only on the two copying Ways.
INSTANTIATE_TEST_SUITE_P(Ways, CopyPathTest, testing::Values(Way::ForcedCopy, Way::OtherFileSystem), wayName);

// Moves into the folder itself, into its own subfolder or from a missing folder are refused and
// touch nothing.
TEST(FileOperations, RefusesAFolderIntoItselfTouchingNothing)
{
    QTemporaryDir dir;
    // The tree in which the moves are tried.
    const QString routes = dir.path() + QStringLiteral("/Routes");
    // R1/Sub is the subfolder the moves aim into.
    writeFile(routes + QStringLiteral("/R1/Sub/A.xml"), "a");
    // ZuSub is a link to R1/Sub, outside Routes.
    ASSERT_TRUE(QFile::link(routes + QStringLiteral("/R1/Sub"), dir.path() + QStringLiteral("/ZuSub")));
    // Taken over the whole temporary folder, links included.
    const auto before = snapshot(dir.path());
    // One set of dialogs for both rounds.
    ScriptedDialogs dialogs;
    // Once by rename, once by copy.
    for (bool forceCopy : { false, true }) {
        // No progress watcher is given.
        FileOperations ops(dialogs);
        // The second round forces the copy path.
        ops.setForceCopy(forceCopy);
        // The same folder as source and destination.
        EXPECT_FALSE(ops.VerschiebeOrdner(
            Path::resolved(routes + QStringLiteral("/R1")), Path::resolved(routes + QStringLiteral("/R1"))));
        // Into its own subfolder, spelled with other case and backslashes.
        EXPECT_FALSE(ops.VerschiebeOrdner(
            Path::resolved(routes + QStringLiteral("/R1")), Path::resolved(routes + QStringLiteral("\\r1\\Sub\\R1"))));
        // Into its own subfolder through the link ZuSub.
        EXPECT_FALSE(ops.VerschiebeOrdner(
            Path::resolved(routes + QStringLiteral("/R1")), Path::resolved(dir.path() + QStringLiteral("/ZuSub/R1"))));
        // A whole folder onto itself.
        EXPECT_FALSE(ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(routes)));
        // A whole folder into its own subfolder.
        EXPECT_FALSE(
            ops.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(routes + QStringLiteral("/R1/Neu"))));
        // A missing source.
        EXPECT_FALSE(
            ops.VerschiebeVerzeichnis(Path::resolved(dir.path() + QStringLiteral("/Fehlt")), Path::resolved(routes)));
        // The tree is unchanged after all refused moves.
        EXPECT_EQ(snapshot(dir.path()), before);
    }
    // No refusal asked a question.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// A delete must name a folder strictly inside the given route folder; anything else is refused and
// touches nothing.
TEST(FileOperations, DeleteStaysStrictlyInsideTheRouteFolder)
{
    QTemporaryDir dir;
    // The route folder of the simulator's layout.
    const QString routes = dir.path() + QStringLiteral("/RailWorks/Content/Routes");
    // Two scenario folders.
    writeFile(routes + QStringLiteral("/R1/Scenarios/S1/ScenarioProperties.xml"), "s1");
    // S2 stays in place after the one allowed delete.
    writeFile(routes + QStringLiteral("/R1/Scenarios/S2/ScenarioProperties.xml"), "s2");
    // A folder outside Routes.
    writeFile(dir.path() + QStringLiteral("/RailWorks/Content/Fremd/S9/x.xml"), "x");
    // Routes/Raus is a link to that outside folder.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/RailWorks/Content/Fremd"), routes + QStringLiteral("/Raus")));
    // Spelled with a backslash, as the settings hold it.
    const QString rw = dir.path() + QStringLiteral("\\RailWorks");
    // The bounding folder, with a trailing backslash.
    const QString routesText = rw + QStringLiteral("\\Content\\Routes\\");
    // No question is expected.
    ScriptedDialogs dialogs;
    // Without a progress watcher.
    FileOperations ops(dialogs);
    // Compared after every refused text.
    const auto before = snapshot(dir.path());

    // Refused: the bound itself, ".." out of it, the link and what lies through it, a folder
    // outside, a missing folder, a file, texts with "." or ".." segments even when they lead back
    // inside, a doubled separator, and the empty text.
    const QString refused[] = {
        routesText,
        routesText + QStringLiteral("R1\\..\\..\\Fremd"),
        routesText + QStringLiteral(".."),
        routesText + QStringLiteral("Raus"),
        routesText + QStringLiteral("Raus\\S9"),
        dir.path() + QStringLiteral("/RailWorks/Content/Fremd/S9"),
        routesText + QStringLiteral("R1\\Scenarios\\Fehlt"),
        routesText + QStringLiteral("R1\\Scenarios\\S1\\ScenarioProperties.xml"),
        routesText + QStringLiteral("R1\\..\\R1\\Scenarios\\S1"),
        routesText + QStringLiteral("/R1/Scenarios/S1"),
        routesText + QStringLiteral("R1\\.\\Scenarios\\S1"),
        routes + QStringLiteral("/R1/../R1/Scenarios/S1"),
        QString(),
    };
    // Each text is tried on its own.
    for (const QString& text : refused) {
        // A refused delete returns false.
        EXPECT_FALSE(ops.LoescheVerzeichnis(text, routesText)) << text.toStdString();
        // Nothing changed after any refused text.
        EXPECT_EQ(snapshot(dir.path()), before) << text.toStdString();
    }

    // Names differing only in case are accepted.
    EXPECT_TRUE(ops.LoescheVerzeichnis(routesText + QStringLiteral("r1\\scenarios\\s1"), routesText));
    // S1 is gone.
    EXPECT_FALSE(QFileInfo::exists(routes + QStringLiteral("/R1/Scenarios/S1")));
    // S2 is untouched.
    EXPECT_TRUE(QFileInfo::exists(routes + QStringLiteral("/R1/Scenarios/S2/ScenarioProperties.xml")));
    // The delete asked nothing.
    EXPECT_TRUE(dialogs.shown().isEmpty()); // no question before a delete
}

// A delete through a route folder that is a link is allowed; a scenario folder that is itself a
// link is refused.
TEST(FileOperations, DeleteFollowsALinkedRouteFolderButNeverALinkedScenarioFolder)
{
    QTemporaryDir dir;
    // The real folder of the linked route R3.
    const QString elsewhere = dir.path() + QStringLiteral("/AnderePlatte/R3");
    // S1 is deleted through the route link.
    writeFile(elsewhere + QStringLiteral("/Scenarios/S1/ScenarioProperties.xml"), "s1");
    // S2 is the target of the scenario link.
    writeFile(elsewhere + QStringLiteral("/Scenarios/S2/ScenarioProperties.xml"), "s2");
    // The route folder of the simulator's layout.
    const QString routes = dir.path() + QStringLiteral("/RailWorks/Content/Routes");
    // R1 has a real Scenarios folder.
    QDir().mkpath(routes + QStringLiteral("/R1/Scenarios"));
    // R3 is a link to the route's real folder.
    ASSERT_TRUE(QFile::link(elsewhere, routes + QStringLiteral("/R3")));
    // R1's scenario S2 is a link to R3's S2.
    ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/Scenarios/S2"), routes + QStringLiteral("/R1/Scenarios/S2")));
    // Spelled with backslashes and a trailing backslash.
    const QString routesText = dir.path() + QStringLiteral("\\RailWorks\\Content\\Routes\\");
    // No question is expected.
    ScriptedDialogs dialogs;
    // Without a progress watcher.
    FileOperations ops(dialogs);

    // Deleting the scenario link is refused.
    EXPECT_FALSE(
        ops.LoescheVerzeichnis(routesText + QStringLiteral("R1\\Scenarios\\S2"), routesText + QStringLiteral("R1")));
    // The failure mentions the link.
    EXPECT_TRUE(ops.failure().contains(QStringLiteral("Verweis"))) << ops.failure().toStdString();
    // The file behind the link is still there.
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios/S2/ScenarioProperties.xml")));

    // Deleting through the route link is allowed.
    EXPECT_TRUE(
        ops.LoescheVerzeichnis(routesText + QStringLiteral("R3\\Scenarios\\S1"), routesText + QStringLiteral("R3")))
        << ops.failure().toStdString();
    // S1 is gone from the linked folder.
    EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios/S1")));
    // S2 is untouched.
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios/S2")));
    // R3 is still a link.
    EXPECT_TRUE(QFileInfo(routes + QStringLiteral("/R3")).isSymLink());
}

// A delete reports its entries to the watcher and stops when it cancels.
TEST(FileOperations, LargeDeleteReportsEntriesAndCanBeCancelled)
{
    QTemporaryDir dir;
    const QString routes = dir.path() + QStringLiteral("/Routes");
    // Five subfolders with a file each.
    for (int i = 0; i < 5; ++i)
        writeFile(routes + QStringLiteral("/R1/S%1/f.xml").arg(i), "x");
    ScriptedDialogs dialogs;
    // Cancels at the fourth distinct entry.
    ScriptedProgress cancelling(4);
    // FileOperations with the cancelling watcher.
    FileOperations ops(dialogs, &cancelling);
    // The cancelled delete reports failure.
    EXPECT_FALSE(ops.LoescheVerzeichnis(routes + QStringLiteral("/R1"), routes));
    // One begin(), titled "Löschen".
    EXPECT_EQ(cancelling.titles, QStringList { QStringLiteral("Löschen") });
    // The route folder still exists.
    EXPECT_TRUE(QFileInfo::exists(routes + QStringLiteral("/R1")));
}

// copyFile copies one file, asks before replacing, and leaves the source where it is.
TEST(FileOperations, CopiesOneFileAskingBeforeReplacing)
{
    QTemporaryDir dir;
    // The source file's real name in mixed case.
    writeFile(dir.path() + QStringLiteral("/Bilder/Karte.JPG"), "neu");
    // The target in backslashes, in folders that do not exist yet.
    const QString target = dir.path() + QStringLiteral("\\Programm\\Streckenbilder\\R1.jpg");
    // Answers for three questions are queued below.
    ScriptedDialogs dialogs;
    // Without a progress watcher.
    FileOperations ops(dialogs);

    // The source is given in lower case; it resolves to Karte.JPG.
    ASSERT_TRUE(
        ops.copyFile(Path::resolved(dir.path() + QStringLiteral("\\bilder\\karte.jpg")), Path::resolved(target)));
    // The target's real path.
    const QString real = dir.path() + QStringLiteral("/Programm/Streckenbilder/R1.jpg");
    // The folders were made and the content copied.
    EXPECT_EQ(snapshot(dir.path() + QStringLiteral("/Programm")).value(QStringLiteral("Streckenbilder/R1.jpg")), "neu");
    // The source stays.
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/Bilder/Karte.JPG")));

    // One round per answer to the replace question.
    const struct
    {
        DialogAnswer answer;
        bool result;
        // The target's content afterwards.
        QByteArray content;
    } cases[] = { { DialogAnswer::No, true, "alt" }, { DialogAnswer::Cancel, false, "alt" },
        { DialogAnswer::Yes, true, "neu" } };
    // Each round rewrites the target first.
    for (const auto& c : cases) {
        // The target holds "alt" again, whatever the round before left.
        writeFile(real, "alt");
        // One answer per round.
        dialogs.answer(c.answer);
        // The result matches the answer.
        EXPECT_EQ(
            ops.copyFile(Path::resolved(dir.path() + QStringLiteral("/Bilder/Karte.JPG")), Path::resolved(target)),
            c.result);
        // The target holds what the answer chose.
        EXPECT_EQ(snapshot(dir.path() + QStringLiteral("/Programm")).value(QStringLiteral("Streckenbilder/R1.jpg")),
            c.content);
    }
    // Exactly one question per round.
    EXPECT_EQ(dialogs.shown().size(), 3);
    // All three questions were checked.
    for (const ShownDialog& question : dialogs.shown())
        EXPECT_EQ(question.defaultAnswer, DialogAnswer::No); // Enter never replaces
    // A missing source fails.
    EXPECT_FALSE(
        ops.copyFile(Path::resolved(dir.path() + QStringLiteral("/Bilder/Fehlt.jpg")), Path::resolved(target)));
    // Checked after all the copies.
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

// On the screen too, Enter on the replace question keeps the file in the destination.
TEST(FileOperations, TheReplaceQuestionOnTheScreenAnswersNeinToEnter)
{
    // A fresh folder for the real dialog.
    QTemporaryDir dir;
    // The file to copy.
    writeFile(dir.path() + QStringLiteral("/Neu.jpg"), "neu");
    // The target that will be asked about.
    writeFile(dir.path() + QStringLiteral("/Ziel/Alt.jpg"), "alt");
    // Runs once the event loop turns, which the modal question box's own loop does while it waits.
    QTimer::singleShot(0, [] {
        // The box, if one is showing.
        if (QWidget* box = QApplication::activeModalWidget()) {
            // Return with no modifier, as a player's Enter.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            // Delivered straight to the box.
            QApplication::sendEvent(box, &press);
        }
    });
    // The real dialogs, on the screen.
    QtDialogs screen;
    // Without a progress watcher.
    FileOperations ops(screen);
    // Answering Nein still counts as success.
    EXPECT_TRUE(ops.copyFile(Path::resolved(dir.path() + QStringLiteral("/Neu.jpg")),
        Path::resolved(dir.path() + QStringLiteral("/Ziel/Alt.jpg"))));
    // The kept target is listed in native separators.
    EXPECT_EQ(
        ops.notReplaced(), QStringList { QDir::toNativeSeparators(dir.path() + QStringLiteral("/Ziel/Alt.jpg")) });
    // The target still holds "alt".
    EXPECT_EQ(snapshot(dir.path()).value(QStringLiteral("Ziel/Alt.jpg")), "alt");
}

} // namespace
