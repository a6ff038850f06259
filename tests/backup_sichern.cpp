// Backup and restore of the player's own entries: which rows and columns travel, the questions and
// messages, and that a failure leaves the previous backup, its date and the main file as they were.

#include "TestContext.h"

#include "app/ui/TFrmMain.h"
#include "store/Backup.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace {

// Fixed moments handed to setMomentForTesting, so backup dates, question texts and the names of
// kept files come out the same on every run.
const QDateTime kErsteSicherung(QDate(2024, 3, 5), QTime(14, 7, 9));
const QDateTime kZweiteSicherung(QDate(2024, 4, 6), QTime(8, 9, 10));
// The question names what replaces what: the entries now against those of the backup and its date.
const QString kJetzt
    = QStringLiteral("Gesichert werden jetzt 2 Aufgabe(n), 1 Lok(s) und 1 Route(n) mit eigenen Daten.\r\n");
// Ends the question when there is no earlier backup to replace, as on the fixture's first backup.
const QString kKeineFruehere = QStringLiteral("Eine frühere Sicherung gibt es nicht.\r\nWirklich?");
// The error text starts with this sentence naming the earlier backup's date; the database's own
// error message follows on the next line.
const QString kFehlerSichern = QStringLiteral(
    "Die Daten konnten nicht gesichert werden, die letzte Sicherung vom 05.03.2024 14:07:09 bleibt unverändert.\r\n");

// Every row of a table, ordered by its first column, as "column=value|..." with NULL marked.
QStringList inhalt(Database& con, const QString& tabelle)
{
    // order by 1 sorts by the first column, so the comparison does not depend on insertion order.
    QStringList zeilen;
    SqlQuery q = con.query(QStringLiteral("select * from ") + tabelle + QStringLiteral(" order by 1"));
    while (q.next()) {
        QStringList werte;
        for (int i = 0; i < q.columnCount(); ++i) {
            const QString name = q.columnName(i);
            // NULL is checked by column name and printed as <NULL>, which keeps it apart from an
            // empty text.
            werte << name + QLatin1Char('=') + (q.isNull(name) ? QStringLiteral("<NULL>") : q.value(i));
        }
        zeilen << werte.join(QLatin1Char('|'));
    }
    return zeilen;
}

class BackupTest : public ::testing::Test
{
protected:
    // The moment is set first, so every date written during the test is known. The backup file is
    // opened and given its tables before the main file is filled, so reads through this connection
    // see the same file the code under test writes.
    BackupTest()
    {
        setMomentForTesting(kErsteSicherung);
        backup.open(backupDateiIn(t.programFolder));
        ErstelleBackupDatenbank(backup);
        fuelleHauptdatei();
    }

    // What a scan writes, with the player's entries on some rows: those with a filled marker
    // column carry them, NULL and empty markers do not.
    void fuelleHauptdatei()
    {
        // Four scenario rows. R1A and R9Z get a filled DatensatzAktualisiert and the player's
        // columns, R1B an empty one and R1C none, so only R1A and R9Z count as the player's
        // entries.
        Database& con = t.con;
        for (const char* id : { "R1A", "R1B", "R1C", "R9Z" }) {
            con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioName, Lok) VALUES "
                                       "(:id, 'R1', 'Gescannt', 'BR 101')"),
                { { QStringLiteral("id"), QString::fromLatin1(id) } });
        }
        // The doubled quote is SQL's escape for a single quote; the stored value contains one.
        con.execute(QStringLiteral(
            "UPDATE TblAufgaben SET InFahrplan='1', InFahrplanAufgenommen='2024-01-01 10:00:00', "
            "AufgabeAbgeschlossen='1', NochEinmal='1', NieWieder='0', Vorgemerkt='1', Komentar='Peter''s Notiz', "
            "AufgAbgDatum='2024-01-02 11:00:00', VorgemerktDatum='2024-01-03 12:00:00', Gespeichert='1', "
            "DatensatzAktualisiert='2024-01-04 13:00:00', Deleted='1' WHERE id IN ('R1A', 'R9Z')"));
        // R1A's rating and last drive stay NULL; R1B's marker is empty, R1C's NULL.
        con.execute(QStringLiteral("UPDATE TblAufgaben SET Bewertung='7', ZuletztGefahren='2024-01-05 09:00:00' "
                                   "WHERE id='R9Z'"));
        con.execute(QStringLiteral(
            "UPDATE TblAufgaben SET Komentar='ungesichert', InFahrplan='1', DatensatzAktualisiert='' WHERE id='R1B'"));
        con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='ungesichert' WHERE id='R1C'"));

        // This loco has LastUpdate filled and is saved; BR 218 has none and stays out.
        con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokInformation, LokHandhabung, Komentar, Deleted, "
                                   "LokPDF, UserPDF, LastUpdate, LokKategorie) VALUES ('BR 101', 'Info', "
                                   "'Handhabung', 'Lok''s Notiz', '1', 'a.pdf', NULL, '05.03.2024 14:00:00', 'E')"));
        con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, Komentar) VALUES ('BR 218', 'ungesichert')"));
        // R1 has LetzteAenderung filled and is saved; R2 has none.
        con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName, Komentar, LetzteAenderung) "
                                   "VALUES ('R1', 'Strecke', 'Routen''s Notiz', '2024-01-06 10:00:00')"));
        con.execute(QStringLiteral(
            "INSERT INTO TblRouten (RoutenNummer, RoutenName, Komentar) VALUES ('R2', 'Zweite', 'ungesichert')"));
    }

    // Queues the answer for the next question, then runs the backup against the main connection
    // and the program folder.
    SicherungsErgebnis sichere(DialogAnswer antwort = DialogAnswer::Yes)
    {
        t.dialogs.answer(antwort);
        return BackupSichern(t.con, t.programFolder, t.dialogs);
    }
    // Same as sichere, for the restore.
    SicherungsErgebnis stelleWiederHer(DialogAnswer antwort = DialogAnswer::Yes)
    {
        t.dialogs.answer(antwort);
        return Wiederherstellen(t.con, t.programFolder, t.dialogs);
    }
    // Reads the three backup tables through the fixture's connection. A table the file lacks is
    // skipped, so a damaged file yields fewer rows instead of a failed query.
    QStringList sicherung()
    {
        QStringList alles;
        for (const char* tabelle : { "TblAufgabenBackup", "TblLoksBackup", "TblRoutenBackup" }) {
            const QString name = QString::fromLatin1(tabelle);
            if (backup.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name=:name"),
                    { { QStringLiteral("name"), name } }))
                alles << inhalt(backup, name);
        }
        return alles;
    }
    // The main file's three content tables plus the backup date, used to show that a refused or
    // failed restore changed nothing.
    QStringList hauptdatei()
    {
        QStringList alles;
        for (const char* tabelle : { "TblAufgaben", "TblLoks", "TblRouten", "TblBackupDatum" })
            alles << inhalt(t.con, QString::fromLatin1(tabelle));
        return alles;
    }
    QStringList datum() { return inhalt(t.con, QStringLiteral("TblBackupDatum")); }
    // The backup file as it lies there now, not as a connection opened earlier still sees it.
    QStringList sicherungJetzt()
    {
        backup.open(backupDateiIn(t.programFolder));
        return sicherung();
    }
    QString datei() const { return backupDateiIn(t.programFolder); }

    // Declared before backup, so backup is destroyed first and its file is closed before t is torn
    // down.
    TestContext t;
    Database backup;
};

TEST_F(BackupTest, BackupCopiesExactlyTheMarkedRowsAndTheirColumnsAsText)
{
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    // First a yes/no question, then the confirmation.
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    const ShownDialog& frage = t.dialogs.shown()[0];
    EXPECT_EQ(frage.kind, QStringLiteral("frage"));
    EXPECT_EQ(frage.title, QStringLiteral("Daten Sichern"));
    // kJetzt counts R1A and R9Z, BR 101 and R1.
    EXPECT_EQ(frage.text, kJetzt + kKeineFruehere);
    EXPECT_EQ(frage.buttons, QStringList({ "Ja", "Nein" }));
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("information"));
    EXPECT_EQ(t.dialogs.shown()[1].text, QStringLiteral("Daten gesichert"));

    // NULL columns arrive as empty texts; the backup's own Deleted column is never written.
    const QString gesichert = QStringLiteral(
        "InFahrplan=1|InFahrplanAufgenommen=2024-01-01 10:00:00|ZuletztGefahren=|AufgabeAbgeschlossen=1|"
        "NochEinmal=1|NieWieder=0|Vorgemerkt=1|Komentar=Peter's Notiz|Bewertung=|AufgAbgDatum=2024-01-02 11:00:00|"
        "VorgemerktDatum=2024-01-03 12:00:00|DatensatzAktualisiert=2024-01-04 13:00:00|Gespeichert=1|Deleted=<NULL>");
    EXPECT_EQ(inhalt(backup, QStringLiteral("TblAufgabenBackup")),
        QStringList({ QStringLiteral("id=R1A|") + gesichert,
            QStringLiteral("id=R9Z|")
                + QString(gesichert)
                      .replace(
                          QStringLiteral("ZuletztGefahren=|"), QStringLiteral("ZuletztGefahren=2024-01-05 09:00:00|"))
                      .replace(QStringLiteral("Bewertung=|"), QStringLiteral("Bewertung=7|")) }));
    // The loco's Deleted is copied as stored, unlike the scenario's; UserPDF's NULL arrives as an
    // empty text.
    EXPECT_EQ(inhalt(backup, QStringLiteral("TblLoksBackup")),
        QStringList({ "Lok=BR 101|LokInformation=Info|LokHandhabung=Handhabung|Komentar=Lok's Notiz|Deleted=1|"
                      "LokPDF=a.pdf|UserPDF=|LastUpdate=05.03.2024 14:00:00" }));
    // The route backup keeps only the number, the comment and the change date.
    EXPECT_EQ(inhalt(backup, QStringLiteral("TblRoutenBackup")),
        QStringList({ "Routennummer=R1|Komentar=Routen's Notiz|LetzteAenderung=2024-01-06 10:00:00" }));
    // Stored in ISO form, while the messages show it as day, month and year.
    EXPECT_EQ(datum(), QStringList({ "BackupDatum=2024-03-05 14:07:09" }));

    // A second backup replaces the first as a whole and leaves one date.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET DatensatzAktualisiert='' WHERE id='R9Z'"));
    t.con.execute(QStringLiteral("UPDATE TblLoks SET LastUpdate=NULL"));
    t.con.execute(QStringLiteral("UPDATE TblRouten SET LetzteAenderung='2024-04-01 10:00:00'"));
    setMomentForTesting(kZweiteSicherung);
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(
        inhalt(backup, QStringLiteral("TblAufgabenBackup")), QStringList({ QStringLiteral("id=R1A|") + gesichert }));
    EXPECT_TRUE(inhalt(backup, QStringLiteral("TblLoksBackup")).isEmpty());
    EXPECT_EQ(inhalt(backup, QStringLiteral("TblRoutenBackup")),
        QStringList({ "Routennummer=R1|Komentar=Routen's Notiz|LetzteAenderung=2024-04-01 10:00:00",
            "Routennummer=R2|Komentar=ungesichert|LetzteAenderung=2024-04-01 10:00:00" }));
    EXPECT_EQ(datum(), QStringList({ "BackupDatum=2024-04-06 08:09:10" }));
}

TEST_F(BackupTest, WithoutScenariosOrAfterNeinNothingIsSaved)
{
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    const QStringList vorher = sicherung();
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='neu'"));
    setMomentForTesting(kZweiteSicherung);
    // clear forgets the dialogs shown so far, so texts() holds only those of the next call.
    t.dialogs.clear();

    EXPECT_EQ(sichere(DialogAnswer::No), SicherungsErgebnis::Abgelehnt);
    // With an earlier backup, the question names its date and its counts (2 scenarios, 1 loco, 1
    // route) as read from the backup.
    EXPECT_EQ(t.dialogs.texts(),
        QStringList({ kJetzt
            + "Sie ersetzen die Sicherung vom 05.03.2024 14:07:09 mit 2 Aufgabe(n), 1 Lok(s) und 1 Route(n).\r\n"
              "Wirklich?" }));

    t.dialogs.clear();
    t.con.execute(QStringLiteral("DELETE FROM TblAufgaben"));
    // Called directly without queuing an answer: without scenarios no question is asked, and only
    // a warning is shown.
    EXPECT_EQ(BackupSichern(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::KeineDaten);
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("warning"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Keine Daten vorhanden zum Sichern."));

    // The first backup's rows and its date are still there.
    EXPECT_EQ(sicherung(), vorher);
    EXPECT_EQ(datum(), QStringList({ "BackupDatum=2024-03-05 14:07:09" }));
}

// A backup that fails after some tables were already rewritten keeps the previous backup and its
// date exactly, and says so, naming that date or that there is none.
TEST_F(BackupTest, FailingBackupKeepsThePreviousBackupAndItsDate)
{
    const QString schreibfehler = QStringLiteral("Schreibfehler");
    // A trigger in the backup file aborts every insert into the route backup, so the backup fails
    // after the scenario and loco tables were written.
    auto scheitertBeiDenRouten = [&] {
        backup.execute(QStringLiteral("CREATE TRIGGER scheitern BEFORE INSERT ON TblRoutenBackup "
                                      "BEGIN SELECT RAISE(ABORT, 'Schreibfehler'); END"));
    };
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    // The scenario and loco comments change, so any rows left over from a partial write would
    // differ from vorher.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='neu'"));
    t.con.execute(QStringLiteral("UPDATE TblLoks SET Komentar='neu'"));
    // The trigger is created after the successful backup, so only the next backup meets it.
    scheitertBeiDenRouten();
    // Read before the failing backup, and compared afterwards through a fresh connection.
    const QStringList vorher = sicherung();
    setMomentForTesting(kZweiteSicherung);
    t.dialogs.clear();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Fehlgeschlagen);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("error"));
    // The message names the first backup's date and appends the database's error text.
    EXPECT_EQ(t.dialogs.shown()[1].text, kFehlerSichern + schreibfehler);
    EXPECT_EQ(sicherungJetzt(), vorher);
    EXPECT_EQ(datum(), QStringList({ "BackupDatum=2024-03-05 14:07:09" }));
    // The main connection is left outside a transaction after the failure.
    EXPECT_FALSE(t.con.inTransaction());

    // Without an earlier backup the message does not promise one.
    backup.close();
    // With the file removed, stelleBackupDateiBereit prepares the backup file again before the
    // trigger is added to it.
    QFile::remove(datei());
    ASSERT_TRUE(stelleBackupDateiBereit(t.con, t.programFolder, t.dialogs) == false);
    backup.open(datei());
    scheitertBeiDenRouten();
    t.dialogs.clear();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Fehlgeschlagen);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    // Without an earlier backup, the message joins its sentences with a semicolon and says there
    // is none.
    EXPECT_EQ(t.dialogs.shown()[1].text,
        QStringLiteral("Die Daten konnten nicht gesichert werden; eine frühere Sicherung gibt es nicht.\r\n")
            + schreibfehler);
    // Afterwards the main file holds no backup date, which matches the message that there is no
    // earlier backup.
    EXPECT_TRUE(datum().isEmpty());
}

// The backup file may be gone, emptied or damaged while the program runs or between two runs: the
// next backup makes it whole again and saves into it.
TEST_F(BackupTest, BackupRepairsABackupFileWithoutItsTables)
{
    // Each case damages the file in its own way before the same backup is run.
    struct Fall
    {
        const char* name;
        std::function<void()> beschaedige;
    };
    const std::vector<Fall> faelle = {
        { "file deleted",
            [&] {
                QFile::remove(datei());
            } },
        { "file left empty by a crash",
            [&] {
                QFile file(datei());
                // Opening with Truncate leaves a zero-length file, as a crash right after creating
                // it would.
                ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            } },
        { "route table missing",
            [&] {
                // Dropped through a connection of its own, which is closed again so the backup
                // under test opens the file fresh.
                backup.open(datei());
                backup.execute(QStringLiteral("DROP TABLE TblRoutenBackup"));
                backup.close();
            } },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Closed first, so the damage is done to a file that no connection in the test holds.
        backup.close();
        fall.beschaedige();
        t.dialogs.clear();
        EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
        ASSERT_EQ(t.dialogs.texts().size(), 2);
        // The repair is silent: only the question and the confirmation appear, with no warning.
        EXPECT_TRUE(t.dialogs.texts().first().endsWith(QStringLiteral("Wirklich?")));
        EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Daten gesichert"));
        const QStringList gesichert = sicherungJetzt();
        // Four rows (R1A and R9Z, BR 101, R1), so the route table exists again.
        ASSERT_EQ(gesichert.size(), 4);
        EXPECT_TRUE(gesichert.last().startsWith(QStringLiteral("Routennummer=R1|"))) << gesichert.last().toStdString();
    }
    // Twice more in a row: the repaired file takes the next backup as any other.
    backup.close();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(sicherungJetzt().size(), 4);
}

TEST_F(BackupTest, AFileThatIsNoDatabaseIsRenamedAsideWithItsDateAndReplaced)
{
    backup.close();
    const QByteArray fremd("Dies ist keine Datenbank, sondern ein Brief.");
    {
        QFile file(datei());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(fremd);
    }
    // The kept file's name carries the current moment, with hyphens between hours, minutes and
    // seconds.
    const QString beiseite = t.programFolder + QStringLiteral("FKD_Backup (defekt 2024-03-05 14-07-09).s3db");
    t.dialogs.clear();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    // A warning about the renamed file comes before the question and the confirmation.
    ASSERT_EQ(t.dialogs.shown().size(), 3);
    EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("warning"));
    // Both paths are shown with native separators.
    EXPECT_EQ(t.dialogs.shown()[0].text,
        QStringLiteral("Die Sicherungsdatei %1 ist keine Datenbank. Sie wurde in %2 umbenannt, und eine neue, "
                       "leere Sicherungsdatei wurde angelegt.")
            .arg(QDir::toNativeSeparators(datei()), QDir::toNativeSeparators(beiseite)));
    EXPECT_EQ(t.dialogs.shown()[2].text, QStringLiteral("Daten gesichert"));
    QFile aufbewahrt(beiseite);
    ASSERT_TRUE(aufbewahrt.open(QIODevice::ReadOnly));
    // The renamed file keeps its original bytes unchanged.
    EXPECT_EQ(aufbewahrt.readAll(), fremd);
    // The new file holds the full backup.
    EXPECT_EQ(sicherungJetzt().size(), 4);
}

// After FKD.s3db was lost and scanned anew nothing carries the player's marks yet: a backup then
// would replace the only copy of them with an empty one. The question says so, and the fuller backup
// is kept beside under a name of its own (never over an earlier kept one) before it is replaced.
TEST_F(BackupTest, AMuchSmallerBackupKeepsTheFullerOneBeside)
{
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    const QStringList voll = sicherung();
    ASSERT_EQ(voll.size(), 4);
    backup.close();
    // Backup files in the program folder, sorted by name, to see which copies were kept beside the
    // backup.
    auto sicherungsDateien = [&] {
        return QDir(t.programFolder).entryList({ QStringLiteral("FKD_Backup*") }, QDir::Files, QDir::Name);
    };
    // Reads a kept backup through a connection of its own.
    auto inhaltVon = [&](const QString& name) {
        Database db;
        db.open(t.programFolder + name);
        QStringList alles;
        for (const char* tabelle : { "TblAufgabenBackup", "TblLoksBackup", "TblRoutenBackup" })
            alles << inhalt(db, QString::fromLatin1(tabelle));
        return alles;
    };

    // The rebuild: the rows are back, their marks and the backup date are not.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET DatensatzAktualisiert = NULL"));
    t.con.execute(QStringLiteral("UPDATE TblLoks SET LastUpdate = NULL"));
    t.con.execute(QStringLiteral("UPDATE TblRouten SET LetzteAenderung = ''"));
    // TblBackupDatum is emptied, and the file's modification time is set to the first moment; that
    // is the date the question below names.
    t.con.execute(QStringLiteral("DELETE FROM TblBackupDatum"));
    {
        QFile file(datei());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kErsteSicherung, QFileDevice::FileModificationTime));
    }
    setMomentForTesting(kZweiteSicherung);
    const QString leer
        = QStringLiteral("Gesichert werden jetzt 0 Aufgabe(n), 0 Lok(s) und 0 Route(n) mit eigenen Daten.\r\n");
    const QString ersetzt = QStringLiteral(
        "Sie ersetzen die Sicherung vom 05.03.2024 14:07:09 mit 2 Aufgabe(n), 1 Lok(s) und 1 Route(n).\r\n");
    const QString vorher = t.programFolder + QStringLiteral("FKD_Backup (vorher).s3db");

    // Refusing keeps no copy, so only the backup file itself lies there.
    t.dialogs.clear();
    EXPECT_EQ(sichere(DialogAnswer::No), SicherungsErgebnis::Abgelehnt);
    EXPECT_EQ(t.dialogs.texts(),
        QStringList({ leer + ersetzt
            + "Das sind viel weniger Einträge: die bisherige Sicherung wird vorher als \"FKD_Backup (vorher).s3db\" "
              "daneben aufbewahrt.\r\nWirklich?" }));
    EXPECT_EQ(sicherungsDateien(), QStringList({ "FKD_Backup.s3db" }));

    t.dialogs.clear();
    // Accepting keeps the full backup under (vorher) and reports where it lies.
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("information"));
    EXPECT_EQ(t.dialogs.shown()[1].text,
        QStringLiteral("Daten gesichert\r\nDie bisherige Sicherung liegt als %1 daneben.")
            .arg(QDir::toNativeSeparators(vorher)));
    EXPECT_EQ(sicherungsDateien(), QStringList({ "FKD_Backup (vorher).s3db", "FKD_Backup.s3db" }));
    EXPECT_EQ(inhaltVon(QStringLiteral("FKD_Backup (vorher).s3db")), voll);
    // The backup itself now holds no rows.
    EXPECT_TRUE(sicherungJetzt().isEmpty());
    backup.close();

    // Nothing over nothing keeps nothing; half of the backup's entries is not much smaller.
    t.dialogs.clear();
    // 0 entries over 0 is no loss, so no copy is kept; the question now names the second moment as
    // the last backup.
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.dialogs.texts(),
        QStringList({ leer
                + "Sie ersetzen die Sicherung vom 06.04.2024 08:09:10 mit 0 Aufgabe(n), 0 Lok(s) und 0 Route(n).\r\n"
                  "Wirklich?",
            "Daten gesichert" }));
    // All four scenarios are marked and backed up. Then R1A and R1B lose their markers, leaving 2
    // of 4, which is not counted as much smaller.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET DatensatzAktualisiert = '2024-04-01 10:00:00'"));
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET DatensatzAktualisiert = '' WHERE id IN ('R1A', 'R1B')"));
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(sicherungsDateien(), QStringList({ "FKD_Backup (vorher).s3db", "FKD_Backup.s3db" }));

    // A second kept backup takes a name of its own; the first kept one stays as it is.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET DatensatzAktualisiert = ''"));
    t.dialogs.clear();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.dialogs.texts().last(),
        QStringLiteral("Daten gesichert\r\nDie bisherige Sicherung liegt als %1 daneben.")
            .arg(QDir::toNativeSeparators(t.programFolder + QStringLiteral("FKD_Backup (vorher 2).s3db"))));
    EXPECT_EQ(sicherungsDateien(),
        QStringList({ "FKD_Backup (vorher 2).s3db", "FKD_Backup (vorher).s3db", "FKD_Backup.s3db" }));
    EXPECT_EQ(inhaltVon(QStringLiteral("FKD_Backup (vorher).s3db")), voll);
    // The second kept copy holds R1C and R9Z, the two rows that were still marked.
    EXPECT_EQ(inhaltVon(QStringLiteral("FKD_Backup (vorher 2).s3db")).size(), 2);
}

// Nothing holds the backup file between two actions: the file that lies there is the one used.
TEST_F(BackupTest, BackupAndRestoreUseTheFileThatLiesThereNow)
{
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    backup.close();
    // A copy of the first backup is put aside before the second backup changes the comments.
    const QString alteKopie = t.folder(QStringLiteral("aufbewahrt")) + QStringLiteral("/FKD_Backup.s3db");
    ASSERT_TRUE(QFile::copy(datei(), alteKopie));
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='zweite Sicherung'"));
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);

    // A file manager replaces the file by the older copy: the restore gives back the older entries.
    ASSERT_TRUE(QFile::remove(datei()));
    ASSERT_TRUE(QFile::copy(alteKopie, datei()));
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='danach'"));
    // The restore reads the file now in place and brings back the first backup's comment.
    EXPECT_EQ(stelleWiederHer(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.con.scalar(QStringLiteral("SELECT Komentar FROM TblAufgaben WHERE id='R1A'")),
        QStringLiteral("Peter's Notiz"));

    // The file is moved away: the next backup makes a new one in its place.
    ASSERT_TRUE(QFile::rename(datei(), t.folder(QStringLiteral("weg")) + QStringLiteral("/FKD_Backup.s3db")));
    t.dialogs.clear();
    EXPECT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    EXPECT_EQ(t.dialogs.texts(), QStringList({ kJetzt + kKeineFruehere, "Daten gesichert" }));
    // A new file is made, holding all four rows.
    EXPECT_EQ(sicherungJetzt().size(), 4);
}

TEST_F(BackupTest, RestoreWithoutABackupSaysThereIsNoneAndChangesNothing)
{
    backup.close();
    const QStringList vorher = hauptdatei();
    // A missing file and a zero-length file are treated alike.
    for (const char* fall : { "no file", "an empty file" }) {
        SCOPED_TRACE(fall);
        // On the first pass this also removes the fixture's file, which was closed above.
        QFile::remove(datei());
        if (QByteArray(fall) == "an empty file") {
            QFile file(datei());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        t.dialogs.clear();
        // No question is asked; only the notice is shown.
        EXPECT_EQ(Wiederherstellen(t.con, t.programFolder, t.dialogs), SicherungsErgebnis::KeineDaten);
        EXPECT_EQ(t.dialogs.texts(), QStringList({ "Es gibt keine Sicherung, die wiederhergestellt werden könnte." }));
        EXPECT_EQ(hauptdatei(), vorher);
    }
}

TEST_F(BackupTest, RestoreAfterARebuildGivesBackTheSavedEntriesOfRowsThatExistAgain)
{
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    const QStringList gesichert = sicherung();

    // A rebuild: the content tables are filled anew from the simulator, without R9Z, BR 218 and R2.
    t.con.execute(QStringLiteral("DELETE FROM TblAufgaben"));
    t.con.execute(QStringLiteral("DELETE FROM TblLoks"));
    t.con.execute(QStringLiteral("DELETE FROM TblRouten"));
    for (const char* id : { "R1A", "R1B", "R1C" }) {
        t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, ScenarioName, Bewertung) VALUES "
                                     "(:id, 'R1', 'Gescannt', '3')"),
            { { QStringLiteral("id"), QString::fromLatin1(id) } });
    }
    t.con.execute(QStringLiteral("INSERT INTO TblLoks (Lok, LokKategorie) VALUES ('BR 101', 'E')"));
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName) VALUES ('R1', 'Strecke')"));
    // R1B and R1C, which the backup does not hold.
    const QStringList ungesichert = inhalt(t.con, QStringLiteral("TblAufgaben")).mid(1);
    const QStringList datumVorher = datum();
    t.dialogs.clear();

    EXPECT_EQ(stelleWiederHer(), SicherungsErgebnis::Erledigt);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    // The restore asks once under its own title, then confirms.
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Daten wiederherstellen"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Wirklich?"));
    EXPECT_EQ(t.dialogs.shown()[0].buttons, QStringList({ "Ja", "Nein" }));
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("information"));
    EXPECT_EQ(t.dialogs.shown()[1].text, QStringLiteral("Daten sind wiederhergestellt"));

    // Saved NULLs come back as empty texts; the scan's own columns stay.
    EXPECT_EQ(inhalt(t.con, QStringLiteral("TblAufgaben")).first(),
        QStringLiteral("id=R1A|RoutenNummer=R1|ScenarioName=Gescannt|ScenarioNummer=<NULL>|Beschreibung=<NULL>|"
                       "Briefing=<NULL>|Startpunkt=<NULL>|ScenarioClass=<NULL>|StartZeit=<NULL>|"
                       "Aufgabendauer=<NULL>|StartDatum=<NULL>|Jahreszeit=<NULL>|Schwierigkeitsgrad=<NULL>|"
                       "Wetter=<NULL>|Lok=<NULL>|InFahrplan=1|InFahrplanAufgenommen=2024-01-01 10:00:00|"
                       "ZuletztGefahren=|AufgabeAbgeschlossen=1|NochEinmal=1|NieWieder=0|Vorgemerkt=1|"
                       "Komentar=Peter's Notiz|Bewertung=|DatensatzAngelegt=<NULL>|"
                       "DatensatzAktualisiert=2024-01-04 13:00:00|Neu=<NULL>|AufgAbgDatum=2024-01-02 11:00:00|"
                       "VorgemerktDatum=2024-01-03 12:00:00|Gespeichert=1|Deleted=<NULL>"));
    // R1B and R1C keep their rebuilt values, the rating of 3 included.
    EXPECT_EQ(inhalt(t.con, QStringLiteral("TblAufgaben")).mid(1), ungesichert);
    // BR 101's saved columns return alongside the rebuilt LokKategorie.
    EXPECT_EQ(inhalt(t.con, QStringLiteral("TblLoks")),
        QStringList({ "Lok=BR 101|LokProdukt=<NULL>|LokKategorie=E|LokProvider=<NULL>|LokInformation=Info|"
                      "LokHandhabung=Handhabung|DatensatzAngelegt=<NULL>|DatensatzGeaendert=<NULL>|"
                      "Komentar=Lok's Notiz|LokoHTML=<NULL>|Deleted=1|LastUpdate=05.03.2024 14:00:00|LokPDF=a.pdf|"
                      "UserPDF=" }));
    // Only R1 gets its comment and change date back. R2, which the rebuild did not create, is not
    // inserted, so the count stays 1.
    EXPECT_EQ(t.con.scalar(QStringLiteral("SELECT Komentar || '|' || LetzteAenderung || '|' || COUNT(*) FROM "
                                          "TblRouten")),
        QStringLiteral("Routen's Notiz|2024-01-06 10:00:00|1"));
    // A restore leaves both the backup date and the backup file as they were.
    EXPECT_EQ(datum(), datumVorher);
    EXPECT_EQ(sicherung(), gesichert);
}

TEST_F(BackupTest, RestoreIsAppliedWholeOrNotAtAll)
{
    ASSERT_EQ(sichere(), SicherungsErgebnis::Erledigt);
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='danach'"));
    t.con.execute(QStringLiteral("UPDATE TblLoks SET Komentar='danach'"));
    t.con.execute(QStringLiteral("UPDATE TblRouten SET Komentar='danach'"));
    const QStringList vorher = hauptdatei();
    t.dialogs.clear();

    // Refused: the only dialog is the question, and nothing changes.
    EXPECT_EQ(stelleWiederHer(DialogAnswer::No), SicherungsErgebnis::Abgelehnt);
    EXPECT_EQ(t.dialogs.texts(), QStringList({ "Wirklich?" }));
    EXPECT_EQ(hauptdatei(), vorher);

    // Routes and locos are restored before the scenarios, which cannot be written: all of it is undone.
    t.con.execute(QStringLiteral("CREATE TRIGGER scheitern BEFORE UPDATE ON TblAufgaben "
                                 "BEGIN SELECT RAISE(ABORT, 'Schreibfehler'); END"));
    t.dialogs.clear();
    EXPECT_EQ(stelleWiederHer(), SicherungsErgebnis::Fehlgeschlagen);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("error"));
    // The error message says nothing was changed and appends the database's error.
    EXPECT_EQ(t.dialogs.shown()[1].text,
        QStringLiteral("Die Daten konnten nicht wiederhergestellt werden, es wurde nichts geändert.\r\n"
                       "Schreibfehler"));
    // Rolled back: the routes and locos still hold 'danach'.
    EXPECT_EQ(hauptdatei(), vorher);
    EXPECT_FALSE(t.con.inTransaction());
}

// The main window's buttons: the overview shows the new backup date, and a restore answered "Nein"
// still refreshes it.
TEST(BackupWindow, ButtonsRunBackupAndRestoreAndRefreshTheOverview)
{
    // A context of its own without the fixture, so no backup file is open beside the window.
    TestContext t;
    setMomentForTesting(kErsteSicherung);
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer, RoutenName) VALUES ('R1', 'Strecke')"));
    // One marked scenario row, so the backup has something to save.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id, RoutenNummer, Aufgabendauer, Komentar, "
                                 "DatensatzAktualisiert) VALUES ('R1A', 'R1', 30, 'Notiz', '2024-01-01 10:00:00')"));
    TFrmMain w(t.context);
    // starte must succeed before the window's buttons are used.
    ASSERT_TRUE(w.starte());
    auto label14 = [&] {
        return w.findChild<QLabel*>(QStringLiteral("Label14"))->text();
    };
    auto klicke = [&](const char* name) {
        w.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    };
    // Without any backup, the label shows two dots in place of a date.
    EXPECT_EQ(label14(), QStringLiteral("Letztes Backup: .."));

    t.dialogs.answer(DialogAnswer::Yes);
    klicke("BackupSichern");
    // The label shows only the backup's day, without the time.
    EXPECT_EQ(label14(), QStringLiteral("Letztes Backup: 05.03.2024"));

    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Komentar='danach'"));
    // The date is changed directly in the main file, so a refresh shows up in the label.
    t.con.execute(QStringLiteral("UPDATE TblBackupDatum SET BackupDatum='2023-02-01 10:00:00'"));
    t.dialogs.answer(DialogAnswer::No);
    // Refusing the restore still reloads the overview: the label shows the new date while the
    // comment stays as it is.
    klicke("Wiederherstellen");
    EXPECT_EQ(label14(), QStringLiteral("Letztes Backup: 01.02.2023"));
    EXPECT_EQ(t.con.scalar(QStringLiteral("SELECT Komentar FROM TblAufgaben")), QStringLiteral("danach"));

    t.dialogs.answer(DialogAnswer::Yes);
    // Accepting restores the comment saved by the first click.
    klicke("Wiederherstellen");
    EXPECT_EQ(t.con.scalar(QStringLiteral("SELECT Komentar FROM TblAufgaben")), QStringLiteral("Notiz"));
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Daten sind wiederhergestellt"));
}

} // namespace
