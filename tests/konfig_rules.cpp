// Saving the path configuration: the required fields, the question about missing program paths,
// the stored row and the folder for moved-out routes.

#include "TestContext.h"

#include "app/Konfiguration.h"

#include <QFileInfo>

namespace {

// One SystemDaten row as read back, with ProgrammVersion reduced to whether it is NULL.
struct Gespeichert
{
    QString RWVerzeichnis, PfadTS, TextEditor, BildEditor, PDFReader, HTMLEditor, RouteOut;
    bool programmVersionNull = false;
};

// Reads all rows, so tests can assert exactly one row after a save, or none after a refused save.
QList<Gespeichert> zeilen(Database& con)
{
    QList<Gespeichert> result;
    SqlQuery q = con.query(QStringLiteral("SELECT * FROM SystemDaten"));
    while (q.next()) {
        result.append({ q.value(QStringLiteral("RWVerzeichnis")), q.value(QStringLiteral("PfadTS")),
            q.value(QStringLiteral("TextEditor")), q.value(QStringLiteral("BildEditor")),
            q.value(QStringLiteral("PDFReader")), q.value(QStringLiteral("HTMLEditor")),
            q.value(QStringLiteral("RouteOut")), q.isNull(QStringLiteral("ProgrammVersion")) });
    }
    return result;
}

// Complete fields in declaration order: simulator program path, moved-out route folder, then the
// text, picture, PDF and HTML programs.
KonfigFelder vollstaendig(const QString& routesOut)
{
    return { QStringLiteral("C:\\TS\\RailWorks.exe"), routesOut, QStringLiteral("C:\\Tools\\notepad++.exe"),
        QStringLiteral("C:\\Tools\\gimp.exe"), QStringLiteral("C:\\Tools\\Acrobat Reader.exe"),
        QStringLiteral("C:\\Tools\\html.exe") };
}

// Message shown after every successful save.
const QString kGespeichert = QStringLiteral("Konfiguration wurde gespeichert!");

} // namespace

TEST(KonfigRules, SimulatorFolderIsTheFolderPartOfTheProgramPath)
{
    const QPair<QString, QString> cases[] = {
        { QStringLiteral("C:\\TS\\RailWorks.exe"), QStringLiteral("C:\\TS") },
        { QStringLiteral("C:\\Program Files (x86)\\Steam\\steamapps\\common\\RailWorks\\RailWorks64.exe"),
            QStringLiteral("C:\\Program Files (x86)\\Steam\\steamapps\\common\\RailWorks") },
        { QStringLiteral("C:\\RailWorks.exe"), QStringLiteral("C:\\") },
        { QStringLiteral("d:/Spiele/TS/RailWorks.exe"), QStringLiteral("d:/Spiele/TS") },
        { QStringLiteral("/home/spieler/TS/RailWorks.exe"), QStringLiteral("/home/spieler/TS") },
        { QStringLiteral("/RailWorks.exe"), QStringLiteral("/") },
        { QStringLiteral("RailWorks.exe"), QString() },
    };
    for (const auto& [pfad, ordner] : cases)
        EXPECT_EQ(simulatorOrdner(pfad), ordner) << pfad.toStdString();
}

// A trailing separator of either kind is kept as is. Otherwise a backslash is appended, even to a
// path written with forward slashes.
TEST(KonfigRules, RouteFolderGetsATrailingBackslashOnlyWhenItHasNoSeparator)
{
    EXPECT_EQ(mitAbschlusstrenner(QStringLiteral("D:\\Out")), QStringLiteral("D:\\Out\\"));
    EXPECT_EQ(mitAbschlusstrenner(QStringLiteral("D:\\Out\\")), QStringLiteral("D:\\Out\\"));
    EXPECT_EQ(mitAbschlusstrenner(QStringLiteral("/mnt/out/")), QStringLiteral("/mnt/out/"));
    EXPECT_EQ(mitAbschlusstrenner(QStringLiteral("/mnt/out")), QStringLiteral("/mnt/out\\"));
}

// A save writes one SystemDaten row, creates the route folder if it is missing and puts the
// derived simulator folder into the in-memory settings.
TEST(KonfigRules, SavingStoresOneRowCreatesTheRouteFolderAndUpdatesTheSimulatorFolder)
{
    TestContext t;
    const QString out = QDir(t.dir.path()).filePath(QStringLiteral("Out"));
    ASSERT_FALSE(QFileInfo::exists(out));

    EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, vollstaendig(out), t.programFolder),
        SpeicherErgebnis::Gespeichert);
    EXPECT_EQ(t.dialogs.texts(), QStringList { kGespeichert });
    EXPECT_TRUE(QFileInfo(out).isDir());
    EXPECT_EQ(t.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    QList<Gespeichert> rows = zeilen(t.con);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].RWVerzeichnis, QStringLiteral("C:\\TS"));
    EXPECT_EQ(rows[0].PfadTS, QStringLiteral("C:\\TS\\RailWorks.exe"));
    EXPECT_EQ(rows[0].TextEditor, QStringLiteral("C:\\Tools\\notepad++.exe"));
    EXPECT_EQ(rows[0].BildEditor, QStringLiteral("C:\\Tools\\gimp.exe"));
    EXPECT_EQ(rows[0].PDFReader, QStringLiteral("C:\\Tools\\Acrobat Reader.exe"));
    EXPECT_EQ(rows[0].HTMLEditor, QStringLiteral("C:\\Tools\\html.exe"));
    // The stored route folder gets the trailing backslash, and ProgrammVersion stays NULL.
    EXPECT_EQ(rows[0].RouteOut, out + QStringLiteral("\\"));
    EXPECT_TRUE(rows[0].programmVersionNull);

    // A second save replaces the row; a folder typed with backslashes and a trailing one is stored
    // unchanged and created all the same.
    KonfigFelder zweite = vollstaendig(t.dir.path() + QStringLiteral("\\Ausgelagert\\"));
    // An apostrophe in the path is stored unchanged and carried into the derived simulator folder.
    zweite.railworksPfad = QStringLiteral("E:\\Spiele\\O'Neil's TS\\RailWorks.exe");
    EXPECT_EQ(
        speichereKonfiguration(t.con, t.settings, t.dialogs, zweite, t.programFolder), SpeicherErgebnis::Gespeichert);
    rows = zeilen(t.con);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].RouteOut, zweite.routesOut);
    EXPECT_EQ(rows[0].RWVerzeichnis, QStringLiteral("E:\\Spiele\\O'Neil's TS"));
    EXPECT_EQ(rows[0].PfadTS, zweite.railworksPfad);
    EXPECT_TRUE(QFileInfo(QDir(t.dir.path()).filePath(QStringLiteral("Ausgelagert"))).isDir());
}

// Each missing required field stops the save with its own message. Nothing is stored and the
// settings stay untouched.
TEST(KonfigRules, RequiredFieldsStopTheSaveWithTheirMessage)
{
    TestContext t;
    const QString out = t.folder(QStringLiteral("Out"));
    KonfigFelder ohneSimulator = vollstaendig(out);
    ohneSimulator.railworksPfad.clear();
    ohneSimulator.textEditor.clear(); // the question comes only after the required fields
    EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, ohneSimulator, t.programFolder),
        SpeicherErgebnis::Unvollstaendig);
    KonfigFelder ohneOrdner = vollstaendig(QString());
    EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, ohneOrdner, t.programFolder),
        SpeicherErgebnis::Unvollstaendig);
    EXPECT_EQ(t.dialogs.texts(),
        QStringList({ QStringLiteral("Bitte den Railworkspfad angeben !"),
            QStringLiteral("Bitte das Routenauslagerungsverzeichnis angeben!") }));
    EXPECT_TRUE(zeilen(t.con).isEmpty());
    EXPECT_TRUE(t.settings.RWVerzeichnis.isEmpty());

    // Blanks count as filled, but are no path to the simulator.
    KonfigFelder blank = vollstaendig(out);
    blank.railworksPfad = QStringLiteral(" ");
    EXPECT_EQ(
        speichereKonfiguration(t.con, t.settings, t.dialogs, blank, t.programFolder), SpeicherErgebnis::Unvollstaendig);
    // The trimmed-out blank path is caught by the full-path check, not by the required-field
    // check.
    EXPECT_TRUE(t.dialogs.texts().last().startsWith(QStringLiteral("Bitte den kompletten Pfad zum TS angeben")));
    EXPECT_TRUE(zeilen(t.con).isEmpty());
}

// For each empty helper program, the save asks one Yes/No/Cancel question. Yes (Na gut) goes back
// to editing, Cancel aborts, and No saves with that single field empty.
TEST(KonfigRules, MissingProgramPathsAskAndTheAnswerDecides)
{
    for (const char* leer : { "textEditor", "bildEditor", "pdfReader", "htmlEditor" }) {
        const struct
        {
            DialogAnswer antwort;
            SpeicherErgebnis ergebnis;
            int zeilen;
        } antworten[] = {
            { DialogAnswer::Yes, SpeicherErgebnis::Unvollstaendig, 0 }, // "Na gut": fill them in
            { DialogAnswer::Cancel, SpeicherErgebnis::Abgebrochen, 0 }, // "Abbrechen" or the close box
            { DialogAnswer::No, SpeicherErgebnis::Gespeichert, 1 }, // "Scheiß Drauf": save anyway
        };
        for (const auto& a : antworten) {
            TestContext t;
            KonfigFelder felder = vollstaendig(t.folder(QStringLiteral("Out")));
            const QString name = QString::fromLatin1(leer);
            // Binds a reference to the field named by leer, so clearing it changes felder itself.
            QString& feld = name == QLatin1String("textEditor") ? felder.textEditor
                : name == QLatin1String("bildEditor")           ? felder.bildEditor
                : name == QLatin1String("pdfReader")            ? felder.pdfReader
                                                                : felder.htmlEditor;
            feld.clear();
            t.dialogs.answer(a.antwort);
            EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, felder, t.programFolder), a.ergebnis)
                << leer;
            ASSERT_FALSE(t.dialogs.shown().isEmpty());
            const ShownDialog& frage = t.dialogs.shown().first();
            EXPECT_EQ(frage.kind, QStringLiteral("frage"));
            EXPECT_EQ(frage.questionKind, DialogKind::Confirmation);
            EXPECT_EQ(frage.buttonSet, DialogButtons::YesNoCancel);
            EXPECT_EQ(frage.title, QStringLiteral("Verzeichnisse"));
            EXPECT_EQ(frage.text,
                QStringLiteral("Um ein 100%igen Programmablauf zu gewären, wäre es von Nöten auch alle anderen Pfade "
                               "anzugeben!"));
            EXPECT_EQ(frage.buttons,
                QStringList({ QStringLiteral("Na gut"), QStringLiteral("Scheiß Drauf"), QStringLiteral("Abbrechen") }));
            const QList<Gespeichert> rows = zeilen(t.con);
            ASSERT_EQ(rows.size(), a.zeilen) << leer;
            if (a.zeilen == 1) {
                EXPECT_EQ(t.dialogs.texts().last(), kGespeichert);
                const QStringList programme { rows[0].TextEditor, rows[0].BildEditor, rows[0].PDFReader,
                    rows[0].HTMLEditor };
                // Exactly one of the four program paths is stored empty: the one cleared.
                EXPECT_EQ(programme.count(QString()), 1) << leer;
            } else {
                // A refused save shows the question alone, without the success message.
                EXPECT_EQ(t.dialogs.shown().size(), 1);
                EXPECT_TRUE(t.settings.RWVerzeichnis.isEmpty());
            }
        }
    }
}

// A trigger aborts every insert into SystemDaten, so the save throws DatabaseError. The earlier
// row and the in-memory simulator folder both survive, so the replacement is all or nothing.
TEST(KonfigRules, AFailedInsertKeepsTheSavedPaths)
{
    TestContext t;
    const QString out = t.folder(QStringLiteral("Out"));
    ASSERT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, vollstaendig(out), t.programFolder),
        SpeicherErgebnis::Gespeichert);
    t.con.execute(QStringLiteral(
        "CREATE TRIGGER kaputt BEFORE INSERT ON SystemDaten BEGIN SELECT RAISE(ABORT, 'Datentraeger voll'); END"));
    KonfigFelder neu = vollstaendig(out);
    neu.railworksPfad = QStringLiteral("F:\\Neu\\RailWorks.exe");
    EXPECT_THROW(speichereKonfiguration(t.con, t.settings, t.dialogs, neu, t.programFolder), DatabaseError);
    const QList<Gespeichert> rows = zeilen(t.con);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].PfadTS, QStringLiteral("C:\\TS\\RailWorks.exe"));
    EXPECT_EQ(t.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
}

TEST(KonfigRules, ReadingFillsTheFieldsAndTheSimulatorFolderInMemory)
{
    TestContext t;
    Settings leer;
    // With no stored row, every field comes back empty.
    const KonfigFelder nichts = leseKonfigFelder(t.con, leer);
    // The path mixes separators and already ends in a backslash, so it is stored and read back
    // unchanged.
    const QString routeOut = t.dir.path() + QStringLiteral("/Aus\\");
    EXPECT_TRUE(nichts.railworksPfad.isEmpty() && nichts.routesOut.isEmpty() && nichts.htmlEditor.isEmpty());

    ASSERT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, vollstaendig(routeOut), t.programFolder),
        SpeicherErgebnis::Gespeichert);
    Settings settings;
    // Reading sets RWVerzeichnis in the settings passed in and leaves their other paths alone.
    const KonfigFelder felder = leseKonfigFelder(t.con, settings);
    EXPECT_EQ(settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    EXPECT_TRUE(settings.PfadTS.isEmpty()); // only the simulator folder goes into memory here
    EXPECT_EQ(felder.railworksPfad, QStringLiteral("C:\\TS\\RailWorks.exe"));
    EXPECT_EQ(felder.routesOut, routeOut);
    EXPECT_EQ(felder.pdfReader, QStringLiteral("C:\\Tools\\Acrobat Reader.exe"));
}

// Paths the database cannot hold, or that would make moving the routes take the wrong folders.
TEST(KonfigRules, RefusesPathsThatCannotBeStoredOrWouldMoveOtherFolders)
{
    TestContext t;
    const QString out = QDir(t.dir.path()).filePath(QStringLiteral("Out"));
    // A simulator whose route folder is a link to another disk.
    const QString simulator = t.folder(QStringLiteral("TS")) + QStringLiteral("\\RailWorks.exe");
    const QString data = t.folder(QStringLiteral("data"));
    QDir().mkpath(data + QStringLiteral("/Routes"));
    QDir().mkpath(t.dir.path() + QStringLiteral("/TS/Content"));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/Routes"), t.dir.path() + QStringLiteral("/TS/Content/Routes")));
    // Each case has an optional simulator path and text editor, a route folder, and a fragment the
    // single message must contain. The cases are grouped by reason: characters outside
    // Windows-1252, a simulator path that is not absolute, or a relative or drive-relative route
    // folder. A route folder is also refused if it lies inside, equals or contains the simulator
    // folder, or the program folder. The last group, through a link, is a route folder inside or
    // containing the simulator's real route folder.
    const struct
    {
        QString railworksPfad;
        QString routesOut;
        QString textEditor;
        const char* grund;
    } faelle[] = {
        { {}, t.dir.path() + QStringLiteral("/Łokomotywy"), {}, "Zeichen" },
        { {}, out, QStringLiteral("C:\\Программы\\edit.exe"), "Zeichen" },
        { QStringLiteral("RailWorks.exe"), out, {}, "kompletten Pfad zum TS" },
        { QStringLiteral("TS\\RailWorks.exe"), out, {}, "kompletten Pfad zum TS" },
        { {}, QStringLiteral(".\\"), {}, "vollständigem Pfad" },
        { {}, QStringLiteral("Out"), {}, "vollständigem Pfad" },
        { {}, QStringLiteral("C:Out"), {}, "vollständigem Pfad" },
        { {}, QStringLiteral("C:\\TS\\Assets\\"), {}, "Simulators" },
        { {}, QStringLiteral("C:\\TS"), {}, "Simulators" },
        { {}, QStringLiteral("C:\\"), {}, "Simulators" },
        { {}, t.programFolder, {}, "Fahrkontors" },
        { {}, t.programFolder + QStringLiteral("Out"), {}, "Fahrkontors" },
        { {}, t.dir.path(), {}, "Fahrkontors" },
        { simulator, data + QStringLiteral("\\Routes"), {}, "Routenordner des Simulators" },
        { simulator, data, {}, "Routenordner des Simulators" },
        { simulator, data + QStringLiteral("/Routes/Aus"), {}, "Routenordner des Simulators" },
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.routesOut.toStdString() + " " + fall.railworksPfad.toStdString());
        KonfigFelder felder = vollstaendig(fall.routesOut);
        if (!fall.railworksPfad.isEmpty())
            felder.railworksPfad = fall.railworksPfad;
        if (!fall.textEditor.isEmpty())
            felder.textEditor = fall.textEditor;
        // Clearing the dialogs for each case lets exactly one message be counted.
        t.dialogs.clear();
        EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, felder, t.programFolder),
            SpeicherErgebnis::Unvollstaendig);
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_TRUE(t.dialogs.texts()[0].contains(QString::fromUtf8(fall.grund))) << t.dialogs.texts()[0].toStdString();
        EXPECT_TRUE(zeilen(t.con).isEmpty());
        EXPECT_TRUE(t.settings.RWVerzeichnis.isEmpty());
    }
    // No refused case created a folder, and the non-Latin name was not written with a substituted
    // question mark either.
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(t.dir.path() + QStringLiteral("/Łokomotywy")));
    EXPECT_FALSE(QFileInfo::exists(t.dir.path() + QStringLiteral("/?okomotywy")));

    // Characters of Windows-1252 beyond ASCII are stored as they are.
    const QString umlaute = QDir(t.dir.path()).filePath(QStringLiteral("Züge €"));
    // ü and € exist in Windows-1252, so this folder is accepted and stored with the trailing
    // backslash.
    EXPECT_EQ(speichereKonfiguration(t.con, t.settings, t.dialogs, vollstaendig(umlaute), t.programFolder),
        SpeicherErgebnis::Gespeichert);
    ASSERT_EQ(zeilen(t.con).size(), 1);
    EXPECT_EQ(zeilen(t.con)[0].RouteOut, umlaute + QStringLiteral("\\"));
}
