// Start-up of the main window: the databases, the settings, the caption and the controls.

#include "TestContext.h"

#include "app/ui/TFrmMain.h"
#include "tests/WindowTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

namespace {

// A program folder with nothing in it: no database yet.
struct LeererOrdner
{
    // Members are built in declaration order: the temporary folder first, then its path with a
    // trailing slash so that file names can be appended directly. The context comes last because
    // it is brace-initialised from the four members above it.
    QTemporaryDir dir;
    QString programFolder = dir.path() + QStringLiteral("/");
    Database con;
    Settings settings;
    ScriptedDialogs dialogs;
    AppContext context { programFolder, con, settings, dialogs };
};

// Uses the same label lookup as the overview tests: a missing label is reported with its name and
// gives an empty string.
QString text(TFrmMain& w, const char* name)
{
    auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

} // namespace

// A first start announces the new database once and creates the main file with 7 tables and the
// backup file with 3. SystemDaten is left without a row and the empty-database texts are shown, so
// Edit1 stays empty for lack of settings.
TEST(MainStart, FirstStartInAnEmptyFolderCreatesBothDatabasesAndShowsAnEmptyOverview)
{
    LeererOrdner o;
    TFrmMain w(o.context);
    ASSERT_TRUE(w.starte());

    ASSERT_EQ(o.dialogs.shown().size(), 1);
    EXPECT_EQ(o.dialogs.shown().first().kind, QStringLiteral("message"));
    EXPECT_EQ(o.dialogs.shown().first().text, QStringLiteral("Keine Datenbank gefunden. Datenbank wird erstellt..."));
    EXPECT_TRUE(QFileInfo::exists(o.programFolder + QStringLiteral("FKD.s3db")));
    EXPECT_TRUE(QFileInfo::exists(o.programFolder + QStringLiteral("FKD_Backup.s3db")));
    EXPECT_EQ(o.con.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 7);
    EXPECT_EQ(o.con.count(QStringLiteral("SELECT COUNT(*) FROM SystemDaten")), 0);
    // Opens the backup file through a connection of its own, since o.con holds the main database.
    Database backup;
    backup.open(o.programFolder + QStringLiteral("FKD_Backup.s3db"));
    EXPECT_EQ(backup.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 3);

    for (const char* label : { "Label3", "Label4", "Label5", "Label7", "Label2", "Label6" })
        EXPECT_EQ(text(w, label), QStringLiteral("Kein Eintrag")) << label;
    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Keine Daten vorhanden !"));
    EXPECT_EQ(text(w, "Label13"), QStringLiteral("Fahrkontor V. 1.8"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fahrkontor V. 1.8"));
    EXPECT_TRUE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text().isEmpty());
}

TEST(MainStart, ALaterStartOpensTheDatabaseSilentlyAndLoadsTheSettings)
{
    LeererOrdner o;
    {
        // The first window lives in its own scope, so it is destroyed before the settings row is
        // written and the connection closed.
        TFrmMain erster(o.context);
        ASSERT_TRUE(erster.starte());
    }
    // SQLite compares table names without regard to ASCII case, so Systemdaten here is the same
    // SystemDaten table counted in the first test.
    o.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS, TextEditor, BildEditor, PDFReader, "
                                 "HTMLEditor, RouteOut) VALUES ('C:\\TS', 'C:\\TS\\RailWorks.exe', 't', 'b', 'p', "
                                 "'h', 'D:\\Out\\')"));
    o.con.execute(QStringLiteral("INSERT INTO TblBackupDatum (BackupDatum) VALUES ('2024-03-05 14:07:09')"));
    // Closing the connection means the second window's starte has to open the database file
    // itself.
    o.con.close();
    QFile::remove(o.programFolder + QStringLiteral("FKD_Backup.s3db"));
    o.dialogs.clear();

    TFrmMain w(o.context);
    ASSERT_TRUE(w.starte());
    EXPECT_TRUE(o.dialogs.shown().isEmpty()); // a missing backup database is made without a word
    EXPECT_TRUE(QFileInfo::exists(o.programFolder + QStringLiteral("FKD_Backup.s3db")));
    // With the backup gone its date would claim one that does not exist.
    EXPECT_EQ(o.con.count(QStringLiteral("SELECT COUNT(*) FROM TblBackupDatum")), 0);
    // starte copies each column of the settings row into the shared Settings object, keeping the
    // trailing backslash of RouteOut.
    EXPECT_EQ(o.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    EXPECT_EQ(o.settings.PfadTS, QStringLiteral("C:\\TS\\RailWorks.exe"));
    EXPECT_EQ(o.settings.TextEditor, QStringLiteral("t"));
    EXPECT_EQ(o.settings.BildEditor, QStringLiteral("b"));
    EXPECT_EQ(o.settings.PDFReader, QStringLiteral("p"));
    EXPECT_EQ(o.settings.HTMLEditor, QStringLiteral("h"));
    EXPECT_EQ(o.settings.RouteOut, QStringLiteral("D:\\Out\\"));
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("C:\\TS"));
}

// A crash may leave a database file empty or without some of its tables; the next start makes it
// whole again by itself and keeps what the file holds.
TEST(MainStart, DatabaseFilesLeftWithoutTheirTablesAreRepairedAtStart)
{
    // angekuendigt says whether the start shows the new-database message; in these cases it also
    // means the main file starts over without the R1 route.
    struct Fall
    {
        const char* name;
        const char* datei;
        const char* tabelleWeg; // dropped from the file, or nullptr: the file is emptied
        bool angekuendigt;
    };
    const Fall faelle[] = {
        { "empty main database", "FKD.s3db", nullptr, true },
        { "main database without TblManuals", "FKD.s3db", "TblManuals", false },
        { "empty backup database", "FKD_Backup.s3db", nullptr, false },
        { "backup database without TblLoksBackup", "FKD_Backup.s3db", "TblLoksBackup", false },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LeererOrdner o;
        {
            TFrmMain erster(o.context);
            ASSERT_TRUE(erster.starte());
        }
        // Writes a route row before the damage, which shows afterwards whether the main file's
        // contents survived: it must remain except where the main file was emptied.
        o.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) VALUES ('R1')"));
        o.con.close();
        const QString datei = o.programFolder + QString::fromLatin1(fall.datei);
        // A table is dropped through a separate connection; otherwise the file is opened for
        // writing with Truncate, which leaves it zero bytes long.
        if (fall.tabelleWeg) {
            Database beschaedigt;
            beschaedigt.open(datei);
            beschaedigt.execute(QStringLiteral("DROP TABLE ") + QString::fromLatin1(fall.tabelleWeg));
        } else {
            QFile file(datei);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        o.dialogs.clear();

        TFrmMain w(o.context);
        ASSERT_TRUE(w.starte());
        // Only the emptied main database is announced. A main file missing one table and either
        // backup case are repaired without a dialog.
        EXPECT_EQ(o.dialogs.texts(),
            fall.angekuendigt ? QStringList({ "Keine Datenbank gefunden. Datenbank wird erstellt..." })
                              : QStringList());
        // In each case both files end with their full table sets: 7 in the main database and 3 in
        // the backup.
        EXPECT_EQ(o.con.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 7);
        EXPECT_EQ(o.con.count(QStringLiteral("SELECT COUNT(*) FROM TblRouten")), fall.angekuendigt ? 0 : 1);
        Database backup;
        backup.open(o.programFolder + QStringLiteral("FKD_Backup.s3db"));
        EXPECT_EQ(backup.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 3);
    }
}

// A backup file damaged behind the header (cut short, or zeros after the header) is not the start's
// business: it is put aside whole under a name of its own, a new one is made, and the player is told
// once; the next start is silent.
TEST(MainStart, ADamagedBackupFileIsPutAsideAndTheStartGoesOn)
{
    struct Fall
    {
        const char* name;
        // beschaedige turns the intact file bytes into the damaged bytes that are written back
        // over the backup file.
        std::function<QByteArray(const QByteArray&)> beschaedige;
        const char* fehler; // SQLite's own words
    };
    const Fall faelle[] = {
        { "cut to 16 KiB", [](const QByteArray& gut) { return gut.left(16 * 1024); },
            "database disk image is malformed" },
        { "the header followed by zeros",
            [](const QByteArray& gut) { return gut.left(16) + QByteArray(gut.size() - 16, '\0'); },
            "file is not a database" },
    };
    // Clears the moment set below on leaving the test, also when an ASSERT returns early from
    // inside the loop.
    struct MomentZurueck
    {
        ~MomentZurueck() { setMomentForTesting(std::nullopt); }
    } zurueck;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LeererOrdner o;
        // The fixed moment appears in the put-aside name as 2024-03-05 14-07-09, with dashes in
        // the time.
        setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        {
            TFrmMain erster(o.context);
            ASSERT_TRUE(erster.starte());
        }
        o.con.close();
        const QString datei = o.programFolder + QStringLiteral("FKD_Backup.s3db");
        {
            Database backup;
            backup.open(datei);
            Transaction transaktion(backup);
            // Writes 2000 rows with 100-character comments inside one transaction, making the file
            // larger than 16 KiB so that cutting it at 16 KiB really drops data.
            for (int i = 0; i < 2000; ++i) {
                backup.execute(QStringLiteral("INSERT INTO TblAufgabenBackup (id, Komentar) VALUES (:id, :k)"),
                    { { QStringLiteral("id"), QString::number(i) },
                        { QStringLiteral("k"), QString(100, QLatin1Char('x')) } });
            }
            transaktion.commit();
        }
        QFile file(datei);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray beschaedigt = fall.beschaedige(file.readAll());
        file.close();
        // The file on disk is still intact here; this size check proves that the first case
        // shortens it.
        ASSERT_GT(QFileInfo(datei).size(), 16 * 1024);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(beschaedigt);
        file.close();
        o.dialogs.clear();

        // The expected name for the damaged file is the backup's name with "(defekt date time)"
        // before the extension, in the program folder.
        const QString beiseite = o.programFolder + QStringLiteral("FKD_Backup (defekt 2024-03-05 14-07-09).s3db");
        {
            // The window is destroyed at the end of this block, before the files are inspected.
            TFrmMain w(o.context);
            ASSERT_TRUE(w.starte());
            ASSERT_EQ(o.dialogs.shown().size(), 1);
            EXPECT_EQ(o.dialogs.shown().first().kind, QStringLiteral("warning"));
            // The warning names both paths with native separators and quotes SQLite's error for
            // the damaged file.
            EXPECT_EQ(o.dialogs.shown().first().text,
                QStringLiteral("Die Sicherungsdatei %1 ist beschädigt (%2). Sie wurde in %3 umbenannt, und eine "
                               "neue, leere Sicherungsdatei wurde angelegt.")
                    .arg(QDir::toNativeSeparators(datei), QString::fromLatin1(fall.fehler),
                        QDir::toNativeSeparators(beiseite)));
        }
        QFile aufbewahrt(beiseite);
        ASSERT_TRUE(aufbewahrt.open(QIODevice::ReadOnly));
        // The put-aside file must hold exactly the damaged bytes, and a fresh backup with 3 tables
        // must stand under the old name.
        EXPECT_EQ(aufbewahrt.readAll(), beschaedigt);
        Database backup;
        backup.open(datei);
        EXPECT_EQ(backup.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")), 3);
        backup.close();

        // A third start on the repaired files must not warn again.
        o.con.close();
        o.dialogs.clear();
        TFrmMain danach(o.context);
        ASSERT_TRUE(danach.starte());
        EXPECT_TRUE(o.dialogs.shown().isEmpty());
    }
}

TEST(MainStart, AProgramFolderThatCannotHoldADatabaseEndsTheStartWithTheError)
{
    LeererOrdner o;
    // Points the context at a folder two levels below the temporary one that does not exist, where
    // no database file can be created.
    o.context.programFolder = o.programFolder + QStringLiteral("fehlt/noch/");
    TFrmMain w(o.context);
    // starte reports the failure by returning false; two dialogs are shown, the last of them an
    // error.
    EXPECT_FALSE(w.starte());
    ASSERT_EQ(o.dialogs.shown().size(), 2);
    EXPECT_EQ(o.dialogs.shown().last().kind, QStringLiteral("error"));
}

// Checks the window straight after construction, without starte: a fixed size of 1505 × 882, equal
// minimum and maximum so that it cannot be resized, and no close button in the title bar.
TEST(MainStart, HasEveryControlWithItsCaption)
{
    LeererOrdner o;
    TFrmMain w(o.context);
    EXPECT_EQ(w.objectName(), QStringLiteral("TFrmMain"));
    EXPECT_STREQ(w.metaObject()->className(), "TFrmMain");
    EXPECT_EQ(w.size(), QSize(1505, 882));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);

    const QPair<const char*, QString> buttons[] = {
        { "ColorButton2", QStringLiteral("Festplattenpfade") },
        { "ColorButton3", QStringLiteral("Datenbank aktualisieren") },
        { "Aktualisieren", QStringLiteral("Datenbank aktualisieren !") },
        { "BackupSichern", QStringLiteral("Eigene Daten Sichern") },
        { "Wiederherstellen", QStringLiteral("Wiederherstellen") },
        { "ColorButton4", QStringLiteral("Fahrplan") },
        { "ColorButton7", QStringLiteral("Abgeschlossene") },
        { "ColorButton5", QStringLiteral("Was ist neu ?") },
        { "ColorButton8", QStringLiteral("Vormerkungen") },
        { "ColorButton1", QStringLiteral("Lokschuppen") },
        { "ClrBtnRoutenAufg", QStringLiteral("Routen und Aufgaben") },
        { "ClrBtnAufgaben", QStringLiteral("Aufgaben") },
        { "ColorButton9", QStringLiteral("Gelöschte Aufgaben") },
        { "ColorButton10", QStringLiteral("Alle Routen Auslagern") },
        { "StartTS", QStringLiteral("TS Starten") },
        { "ColorButton11", QStringLiteral("Alle Routen Einlagern") },
        { "ColorButton12", QStringLiteral("Beenden") },
    };
    // Each listed button must exist with its caption, and Aktualisieren is the only hidden one
    // among them.
    for (const auto& [name, caption] : buttons) {
        auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption) << name;
        EXPECT_EQ(button->isHidden(), QByteArray(name) == "Aktualisieren") << name;
    }
    EXPECT_EQ(text(w, "Label8"), QStringLiteral("Fahrkontor"));
    EXPECT_EQ(text(w, "Label10"), QStringLiteral("Bitte zuerst die Festplattenpfade einstellen !"));
    EXPECT_EQ(text(w, "Label12"), QStringLiteral("Letzte Aktualisierung"));
    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Keine Daten vorhanden !"));
    for (const char* name : { "Label2", "Label3", "Label4", "Label5", "Label6", "Label7", "Label11", "Label13",
             "Label14", "Image1", "Image2", "Image6" }) {
        EXPECT_NE(w.findChild<QLabel*>(QString::fromLatin1(name)), nullptr) << name;
    }
    // Image1 must carry a picture; Image2, the progress bar and both lists start hidden, while
    // Image6 is shown.
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull());
    EXPECT_TRUE(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->isReadOnly());
    EXPECT_TRUE(w.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->isHidden());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Image2"))->isHidden());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Image6"))->isHidden());
    EXPECT_TRUE(w.findChild<QListWidget*>(QStringLiteral("ListBox1"))->isHidden());
    EXPECT_TRUE(w.findChild<QListWidget*>(QStringLiteral("ListBox2"))->isHidden());
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Panel2")), nullptr);
    EXPECT_NE(w.findChild<QWidget*>(QStringLiteral("Panel4")), nullptr);
    expectButtonsNamedByCaption(w);
}
