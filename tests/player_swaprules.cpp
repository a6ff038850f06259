// The player file and its swap rules: remembered in transactions, kept by backup and restore, and
// a damaged file set aside at the start.

#include "TestContext.h"

#include "app/Startup.h"
#include "store/Backup.h"
#include "store/PlayerFile.h"
#include "store/SwapRules.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Blueprint paths in the simulator's backslash form: kAlt is replaced and removed, and kAndere
// serves both as a target and as a second old blueprint.
const QString kAlt = QStringLiteral("DTG\\Class66Pack01\\RailVehicles\\Diesel\\Class66\\Engine\\class66.xml");
const QString kNeu = QStringLiteral("Kuju\\RailSimulator\\RailVehicles\\Diesel\\Class66\\EWS\\Class66EWS.xml");
const QString kAndere = QStringLiteral("AP\\Wagons\\RailVehicles\\Freight\\HHA\\HHA.xml");

// Returns the file's bytes, or an empty array if it cannot be opened, so a missing set-aside file
// fails the comparison instead of stopping the test.
QByteArray dateiInhalt(const QString& datei)
{
    QFile file(datei);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SwapRules, RememberReplacesTheRuleOfTheSameOldBlueprintAndRemoveForgetsIt)
{
    TestContext t;
    // Reading makes no file: the player has entered nothing yet.
    EXPECT_TRUE(SwapRules::list(t.programFolder).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PlayerFile::fileIn(t.programFolder)));
    // Removing from a store that was never written returns false and, by the check above, still
    // creates no file.
    EXPECT_FALSE(SwapRules::remove(t.programFolder, kAlt));

    // The fixed moment is the time each rule is stamped with, so the expected lists can hold exact
    // timestamp strings.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    SwapRules::remember(t.programFolder, kAlt, kAndere);
    setMomentForTesting(QDateTime(QDate(2024, 3, 6), QTime(8, 0, 0)));
    SwapRules::remember(t.programFolder, kAndere, kNeu);
    setMomentForTesting(QDateTime(QDate(2024, 3, 7), QTime(9, 30, 0)));
    // The simulator ignores letter case, so this is the same old blueprint: its rule is replaced.
    SwapRules::remember(t.programFolder, kAlt.toUpper(), kNeu);

    // The replacing rule keeps the upper-case key as last given and carries the time of the
    // replacing call; QList equality also checks the order of the rules.
    EXPECT_EQ(SwapRules::list(t.programFolder),
        QList<SwapRule>({ { kAlt.toUpper(), kNeu, QStringLiteral("2024-03-07 09:30:00") },
            { kAndere, kNeu, QStringLiteral("2024-03-06 08:00:00") } }));
    // Removing by the original spelling finds the rule stored as kAlt.toUpper(), so removal
    // ignores letter case just as remember does.
    EXPECT_TRUE(SwapRules::remove(t.programFolder, kAlt));
    EXPECT_EQ(SwapRules::list(t.programFolder),
        QList<SwapRule>({ { kAndere, kNeu, QStringLiteral("2024-03-06 08:00:00") } }));
}

TEST(SwapRules, AFailingWriteKeepsTheRuleItWouldHaveReplaced)
{
    TestContext t;
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    SwapRules::remember(t.programFolder, kAlt, kAndere);
    {
        // The new row is refused after the old one was deleted.
        Database con;
        PlayerFile::open(con, t.programFolder);
        // The trigger is stored in the player file itself, so it is still active when remember
        // opens the file again and aborts every insert into the rules table.
        con.execute(QStringLiteral("CREATE TRIGGER voll BEFORE INSERT ON TblTauschRegeln BEGIN "
                                   "SELECT RAISE(ABORT, 'kein Platz'); END"));
    }
    EXPECT_THROW(SwapRules::remember(t.programFolder, kAlt, kNeu), DatabaseError);
    // The old rule is still listed with its first timestamp, which shows that the delete was
    // undone together with the failed insert.
    EXPECT_EQ(SwapRules::list(t.programFolder),
        QList<SwapRule>({ { kAlt, kAndere, QStringLiteral("2024-03-05 14:07:09") } }));
}

TEST(SwapRules, RulesSurviveBackupAndRestore)
{
    TestContext t;
    // A backup needs a scenario with entries of the player.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, Komentar, DatensatzAktualisiert) "
                                 "VALUES ('R1A', 'Notiz', '2024-01-04 13:00:00')"));
    // A fixed moment lets the restored rule be checked against an exact timestamp.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    SwapRules::remember(t.programFolder, kAlt, kNeu);
    // Answers the backup's confirmation with Yes in advance, and each call that shows a dialog
    // below gets its own answer.
    t.dialogs.answer(DialogAnswer::Yes);
    ASSERT_EQ(BackupSichern(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.dialogs.shown().last().text, QStringLiteral("Daten gesichert"));

    // Changed after the backup: the restore brings back the rules as they were saved.
    SwapRules::remove(t.programFolder, kAlt);
    // Both changes after the backup must be reverted: the removed rule comes back and the added
    // kAndere rule is gone.
    SwapRules::remember(t.programFolder, kAndere, kNeu);
    t.dialogs.answer(DialogAnswer::Yes);
    ASSERT_EQ(Wiederherstellen(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.dialogs.shown().last().text, QStringLiteral("Daten sind wiederhergestellt"));
    EXPECT_EQ(
        SwapRules::list(t.programFolder), QList<SwapRule>({ { kAlt, kNeu, QStringLiteral("2024-03-05 14:07:09") } }));
}

TEST(SwapRules, ARestoreThatCannotWriteThePlayerFileSaysSo)
{
    TestContext t;
    // The scenario row is inserted again because a backup needs entries of the player, as in the
    // previous test.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, Komentar, DatensatzAktualisiert) "
                                 "VALUES ('R1A', 'Notiz', '2024-01-04 13:00:00')"));
    SwapRules::remember(t.programFolder, kAlt, kNeu);
    t.dialogs.answer(DialogAnswer::Yes);
    ASSERT_EQ(BackupSichern(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::Erledigt);
    // A folder in the player file's place cannot be replaced by the copy.
    const QString spieler = PlayerFile::fileIn(t.programFolder);
    ASSERT_TRUE(QFile::remove(spieler));
    // mkpath creates a folder, with a sub-folder inside, under the player file's name.
    ASSERT_TRUE(QDir().mkpath(spieler + QStringLiteral("/x")));

    t.dialogs.answer(DialogAnswer::Yes);
    // The restore counts as failed although the main data came back: the error dialog's text
    // starts by saying that only the swap rules were not restored, followed by a CRLF line end.
    EXPECT_EQ(Wiederherstellen(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::Fehlgeschlagen);
    EXPECT_EQ(t.dialogs.shown().last().kind, QStringLiteral("error"));
    EXPECT_TRUE(t.dialogs.shown().last().text.startsWith(
        QStringLiteral("Die Daten sind wiederhergestellt, die eigenen Einträge (Tauschregeln) nicht.\r\n")));
}

TEST(SwapRules, ADamagedPlayerFileIsSetAsideAtTheStartAndANewOneMadeOnDemand)
{
    // Each case holds the bytes written over the player file and the reason the warning must give.
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        const char* grund;
    };
    // The second case is the 16-byte SQLite header with its closing NUL followed by zeros, so it
    // passes a header check yet fails on opening with the library's own message.
    const Fall faelle[] = {
        { "no database", QByteArray("Regeln: ALT -> NEU\n"), "keine Datenbank" },
        { "the header followed by zeros", QByteArray("SQLite format 3", 16) + QByteArray(4096, '\0'),
            "file is not a database" },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TestContext t;
        setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        const QString datei = PlayerFile::fileIn(t.programFolder);
        {
            QFile file(datei);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(fall.inhalt);
        }
        // The test context's connection is closed, so oeffneDatenbanken opens everything afresh
        // and meets the damaged file as it would at start-up.
        t.con.close();
        oeffneDatenbanken(t.programFolder, t.con, t.dialogs);

        // The set-aside name carries the fixed moment with hyphens instead of colons in the time,
        // because Windows file names cannot contain colons.
        const QString beiseite = t.programFolder + QStringLiteral("FKD_Spieler (defekt 2024-03-05 14-07-09).s3db");
        // Exactly one dialog is expected, and it is a warning: a damaged player file must not turn
        // into an error or a second message.
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(t.dialogs.shown().first().kind, QStringLiteral("warning"));
        EXPECT_EQ(t.dialogs.shown().first().text,
            QStringLiteral("Die Datei der eigenen Einträge %1 ist unbrauchbar (%2). Sie wurde in %3 umbenannt; eine "
                           "neue wird angelegt, sobald etwas eingetragen wird.")
                .arg(QDir::toNativeSeparators(datei), QString::fromLatin1(fall.grund),
                    QDir::toNativeSeparators(beiseite)));
        // The renamed file must hold the written bytes unchanged, and the original name must be
        // left free.
        EXPECT_EQ(dateiInhalt(beiseite), fall.inhalt);
        EXPECT_FALSE(QFileInfo::exists(datei));

        // Only this first remember makes a new player file, and it then holds just that one rule.
        SwapRules::remember(t.programFolder, kAlt, kNeu);
        EXPECT_EQ(SwapRules::list(t.programFolder).size(), 1);
    }
}
