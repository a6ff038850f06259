// The configuration window: its fields, pickers and buttons, and that it keeps what was typed.

#include "TestContext.h"

#include "app/ui/TFrmKonfig.h"
#include "tests/WindowTexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Looks a line edit up by object name among all descendants of the window. gtest allows ASSERT_*
// only in functions returning void, so a missing field is recorded as a failure naming it, and
// null is returned.
QLineEdit* feld(TFrmKonfig& w, const char* name)
{
    auto* edit = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(edit, nullptr) << name;
    return edit;
}

// Finds a push button by object name and clicks it, so the window's handler runs before klicke
// returns. Because this helper returns void it can use ASSERT_NE, which ends only this helper when
// the button is missing.
void klicke(TFrmKonfig& w, const char* name)
{
    auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Fills all six path fields with complete values; only the routes-out folder comes from the
// caller. The save test expects the Railworks path C:\TS\RailWorks.exe to end up as the folder
// C:\TS in RWVerzeichnis.
void fuelle(TFrmKonfig& w, const QString& out)
{
    feld(w, "RailworksPfad")->setText(QStringLiteral("C:\\TS\\RailWorks.exe"));
    feld(w, "RoutesOut")->setText(out);
    feld(w, "TextEditor")->setText(QStringLiteral("C:\\Tools\\edit.exe"));
    feld(w, "BildEditor")->setText(QStringLiteral("C:\\Tools\\bild.exe"));
    feld(w, "PDFReader")->setText(QStringLiteral("C:\\Tools\\pdf.exe"));
    feld(w, "HTMLEditor")->setText(QStringLiteral("C:\\Tools\\html.exe"));
}

} // namespace

// Builds a new window with no settings row. Checks its identity, its fixed size of 948 by 557,
// every hint label and button caption by object name, and that all six fields start empty.
TEST(KonfigWindow, HasItsControlsWithTheirTexts)
{
    TestContext t;
    TFrmKonfig w(t.context);
    EXPECT_EQ(w.objectName(), QStringLiteral("TFrmKonfig"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Konfiguration"));
    EXPECT_EQ(w.size(), QSize(948, 557));
    // The close-button hint must be off; the tests below close the window only through
    // ColorButton7 and the save buttons.
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    // Pairs of object name and exact expected text. Each label is looked up by its name, so the
    // order of this list does not matter.
    const QPair<const char*, QString> labels[] = {
        { "Label2", QStringLiteral("Hier bitte den kompletten Pfad zum TS inclusive \".exe\" eingeben!") },
        { "Label1",
            QStringLiteral("Hier bitte den Pfad für ausgelagerten Routen eingeben. Beispiel: "
                           "(C:\\TS\\Content\\RoutesOut\\)") },
        { "Label8",
            QStringLiteral("(Hier können die nicht so begehrten Routen hinbewegt werden. Sie werden trotzdem vom "
                           "Programm mitbehandelt)") },
        { "Label4", QStringLiteral("Hier bitte den kompletten Pfad zum Texteditor inclusive \".exe\" eingeben!") },
        { "Label5",
            QStringLiteral(
                "Hier bitte den kompletten Pfad zum Bildbearbeitungsprogramm inclusive \".exe\" eingeben!") },
        { "Label6", QStringLiteral("Hier bitte den kompletten Pfad zum PDF-Reader inclusive \".exe\" eingeben!") },
        { "Label7", QStringLiteral("Hier bitte den kompletten Pfad zum HTML-Editor inclusive \".exe\" eingeben!") },
    };
    // ASSERT_NE stops the test at the first missing label, because the text check would otherwise
    // dereference null. The streamed name tells which label is missing.
    for (const auto& [name, text] : labels) {
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text) << name;
    }
    // The five "..." buttons open the file pickers. ColorButton6 and BtnSpeichernPfade both read
    // Speichern, and both save in the tests below; ColorButton7 closes the window.
    const QPair<const char*, QString> buttons[] = {
        { "PfadExeTS", QStringLiteral("...") },
        { "PfadEditor", QStringLiteral("...") },
        { "PfadBildProg", QStringLiteral("...") },
        { "PfadPDF", QStringLiteral("...") },
        { "PfadHTML", QStringLiteral("...") },
        { "ColorButton7", QStringLiteral("Schließen") },
        { "ColorButton6", QStringLiteral("Speichern") },
        { "BtnSpeichernPfade", QStringLiteral("Speichern") },
    };
    for (const auto& [name, text] : buttons) {
        auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text) << name;
    }
    // Without a Systemdaten row the window has nothing to fill in, so each field starts empty.
    for (const char* name : { "RailworksPfad", "RoutesOut", "TextEditor", "BildEditor", "PDFReader", "HTMLEditor" })
        EXPECT_TRUE(feld(w, name)->text().isEmpty()) << name;
    expectButtonsNamedByCaption(w);
}

TEST(KonfigWindow, EscNeitherClosesNorSaves)
{
    TestContext t;
    TFrmKonfig w(t.context);
    // Shown so that isVisible means something and the key press reaches a live window.
    w.show();
    feld(w, "TextEditor")->setText(QStringLiteral("C:\\Tools\\edit.exe"));
    // A QDialog normally rejects and hides itself on Escape; this window must not do that.
    pressEscape(feld(w, "TextEditor"));
    EXPECT_TRUE(w.isVisible());
    // Rejected is the result a QDialog starts with. Together with the visibility check, this shows
    // that Escape changed nothing.
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(feld(w, "TextEditor")->text(), QStringLiteral("C:\\Tools\\edit.exe"));
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);
    w.hide();
}

TEST(KonfigWindow, FillsItsFieldsOnceFromTheSettingsRow)
{
    TestContext t;
    // The row is written before the window is built, because the constructor is where the fields
    // are filled.
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS, TextEditor, BildEditor, PDFReader, "
                                 "HTMLEditor, RouteOut) VALUES ('C:\\TS', 'C:\\TS\\RailWorks.exe', 't', 'b', 'p', "
                                 "'h', 'D:\\Out\\')"));
    TFrmKonfig w(t.context);
    // RWVerzeichnis has no field of its own; reading the row also puts it into the shared settings
    // object.
    EXPECT_EQ(t.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    EXPECT_EQ(feld(w, "RailworksPfad")->text(), QStringLiteral("C:\\TS\\RailWorks.exe"));
    // The RoutesOut field is filled from the RouteOut column; the two names differ by one letter.
    EXPECT_EQ(feld(w, "RoutesOut")->text(), QStringLiteral("D:\\Out\\"));
    EXPECT_EQ(feld(w, "TextEditor")->text(), QStringLiteral("t"));
    EXPECT_EQ(feld(w, "BildEditor")->text(), QStringLiteral("b"));
    EXPECT_EQ(feld(w, "PDFReader")->text(), QStringLiteral("p"));
    EXPECT_EQ(feld(w, "HTMLEditor")->text(), QStringLiteral("h"));

    // Read once: a later change of the row does not reach the open window's fields.
    t.con.execute(QStringLiteral("UPDATE Systemdaten SET TextEditor = 'anders'"));
    // Showing and hiding the window does not read the row again, so the field keeps t instead of
    // anders.
    w.show();
    w.hide();
    EXPECT_EQ(feld(w, "TextEditor")->text(), QStringLiteral("t"));
}

TEST(KonfigWindow, PickersFillTheirFieldAndACancelledPickerChangesNothing)
{
    TestContext t;
    TFrmKonfig w(t.context);
    const QPair<const char*, const char*> pickers[] = {
        { "PfadExeTS", "RailworksPfad" },
        { "PfadEditor", "TextEditor" },
        { "PfadBildProg", "BildEditor" },
        { "PfadPDF", "PDFReader" },
        { "PfadHTML", "HTMLEditor" },
    };
    // Each pass queues one file name and then clicks twice. The first pick fills the field. The
    // second click finds no queued name, counts as a cancelled dialog, and must leave the field as
    // it was.
    for (const auto& [knopf, name] : pickers) {
        // For example /opt/programme/TextEditor.exe. The name is unique per field, so a picker
        // that writes into the wrong field is caught.
        const QString gewaehlt = QStringLiteral("/opt/programme/") + QString::fromLatin1(name) + QStringLiteral(".exe");
        t.dialogs.nextFileName(gewaehlt);
        klicke(w, knopf);
        EXPECT_EQ(feld(w, name)->text(), gewaehlt) << knopf;
        klicke(w, knopf); // nothing queued: the dialog was cancelled
        EXPECT_EQ(feld(w, name)->text(), gewaehlt) << knopf;
    }
    // Five pickers clicked twice each make ten dialogs, the cancelled ones included.
    ASSERT_EQ(t.dialogs.shown().size(), 10);
    // Every picker asks with the same filter text, written in description|pattern form.
    for (const ShownDialog& shown : t.dialogs.shown())
        EXPECT_EQ(shown.text, QStringLiteral("exe files (*.exe)|*.exe"));
}

TEST(KonfigWindow, SaveClosesTheWindowAndTheAnswersDecideWhetherItStays)
{
    TestContext t;
    // The path of this folder becomes the routes-out value.
    const QString out = t.folder(QStringLiteral("Out"));
    TFrmKonfig w(t.context);
    w.show();
    fuelle(w, out);
    // TextEditor is left empty; the three answers queued below decide what saving does with the
    // form in that state.
    feld(w, "TextEditor")->clear();

    t.dialogs.answer(DialogAnswer::Yes); // "Na gut": stays open, nothing saved
    // ColorButton6 is one of the two Speichern buttons.
    klicke(w, "ColorButton6");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);

    t.dialogs.answer(DialogAnswer::Cancel); // "Abbrechen": closes, nothing saved
    klicke(w, "ColorButton6");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);
    // Shown again, the window still holds what was typed.
    w.show();
    EXPECT_EQ(feld(w, "RailworksPfad")->text(), QStringLiteral("C:\\TS\\RailWorks.exe"));
    // The emptied field stays empty, so the next save starts from the same form.
    EXPECT_TRUE(feld(w, "TextEditor")->text().isEmpty());

    t.dialogs.answer(DialogAnswer::No); // "Scheiß Drauf": saved, closed
    // The other Speichern button takes the same route: with No, the row is written despite the
    // empty field.
    klicke(w, "BtnSpeichernPfade");
    EXPECT_FALSE(w.isVisible());
    // Exactly one row is expected, with the empty TextEditor stored and RWVerzeichnis reduced from
    // C:\TS\RailWorks.exe to C:\TS.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten WHERE TextEditor = '' AND "
                                         "RWVerzeichnis = 'C:\\TS'")),
        1);
    EXPECT_EQ(t.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    // The confirmation is the last message shown.
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Konfiguration wurde gespeichert!"));
}

TEST(KonfigWindow, CloseSavesNothingButKeepsAPickedPath)
{
    TestContext t;
    TFrmKonfig w(t.context);
    w.show();
    t.dialogs.nextFileName(QStringLiteral("/opt/ts/RailWorks.exe"));
    // The picker writes straight into RailworksPfad, before any save.
    klicke(w, "PfadExeTS");
    // ColorButton7 is the Schließen button.
    klicke(w, "ColorButton7");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM Systemdaten")), 0);
    // Closing only hides the window, so showing it again finds the picked path still in its field.
    w.show();
    EXPECT_EQ(feld(w, "RailworksPfad")->text(), QStringLiteral("/opt/ts/RailWorks.exe"));
}

TEST(KonfigWindow, ADatabaseErrorWhileSavingShowsTheErrorAndKeepsTheWindowOpen)
{
    TestContext t;
    TFrmKonfig w(t.context);
    w.show();
    fuelle(w, t.folder(QStringLiteral("Out")));
    // SQLite compares table names without regard to case, so this trigger on SystemDaten aborts
    // every insert into Systemdaten with the message Datentraeger voll.
    t.con.execute(QStringLiteral(
        "CREATE TRIGGER kaputt BEFORE INSERT ON SystemDaten BEGIN SELECT RAISE(ABORT, 'Datentraeger voll'); END"));
    // All fields are filled and no answer is queued, so the only dialog expected is the error
    // report.
    klicke(w, "ColorButton6");
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown().first().kind, QStringLiteral("error"));
    // The database's own message is carried into the error text.
    EXPECT_TRUE(t.dialogs.shown().first().text.contains(QStringLiteral("Datentraeger voll")));
}
