/*
 * Tests for the scenario editor window TFrmAufgabeBearbeiten, run against a test database. Each
 * test first seeds the row's columns with setColumn, then hands the row's id over with uebergebeId
 * and builds the window, which loads the row while it is being constructed. The test then works
 * the controls, found by object name, and closes through the "Speichern" button. Finally it reads
 * the columns back. Any question the window asks goes through t.dialogs: its answer is set before
 * the click that would raise it, and shown() records each question so the test can count them and
 * check their text.
 */
#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowTexts.h"

#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using namespace scenariorows;

// The clock is pinned to this moment, so every stamp written on save equals kJetztStempel, its
// database form. kAlterStempel is an older stored stamp that must survive whenever nothing changes
// it; the window shows it as "02.01.2020  03:04:05", with two spaces.
const QDateTime kJetzt(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString kJetztStempel = QStringLiteral("2024-03-05 14:07:09");
const QString kAlterStempel = QStringLiteral("2020-01-02 03:04:05");

class EditorTest : public ::testing::Test
{
protected:
    // Builds the world every test starts from: a route R1, a loco whose asset path is used again
    // by the loco picture test, and the scanned row zeile.
    EditorTest()
    {
        // Set before any window exists, so every stamp the window takes or writes during the test
        // comes from kJetzt.
        setMomentForTesting(kJetzt);
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"),
            QStringLiteral("\\Assets\\P\\Q\\LocoInformation"));
        addScanned(t.con, zeile);
    }

    // The id has to be handed over before construction because loading happens in the constructor,
    // so every setColumn meant to be seen must come before this call.
    std::unique_ptr<TFrmAufgabeBearbeiten> oeffne()
    {
        uebergebeId(t.con, zeile.id());
        return std::make_unique<TFrmAufgabeBearbeiten>(t.context);
    }

    // A missing control counts as a test failure that names it, and the result of findChild is
    // still returned.
    template <typename T> static T* control(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString text(QWidget& window, const char* name) { return control<QLabel>(window, name)->text(); }
    static bool ticked(QWidget& window, const char* name) { return control<QCheckBox>(window, name)->isChecked(); }
    // A real click, so the window reacts exactly as it would to the player.
    static void click(QWidget& window, const char* name) { control<QCheckBox>(window, name)->click(); }
    // The button's object name is "Speichern", but its visible text is "Schließen", as the first
    // test checks.
    static void schliesse(QWidget& window) { control<QPushButton>(window, "Speichern")->click(); }

    QString wert(const char* name) { return columnOf(t.con, zeile.id(), QString::fromLatin1(name)); }

    TestContext t;
    ScannedScenario zeile;
};

// Each button needs matching text and accessible name, and each field needs its buddy label text
// as its accessible name, so screen readers say what is shown.
TEST_F(EditorTest, EveryFixedTextOfTheWindow)
{
    auto editor = oeffne();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Aufgabe Bearbeiten"));
    const QList<std::pair<const char*, QString>> knoepfe = {
        { "Speichern", QStringLiteral("Schließen") },
        { "ColorButton1", QStringLiteral("Aufgabe Löschen") },
        { "ColorButton2", QStringLiteral("Lok-Information") },
        { "ColorButton3", QStringLiteral("Diese Aufgabe spielen") },
        { "EditXML", QStringLiteral("Edit XML") },
        { "ColorButton4", QStringLiteral("Anleitung Loktausch") },
        { "Button1", QStringLiteral("Schließen") },
    };
    for (const auto& [name, text] : knoepfe) {
        auto* knopf = control<QAbstractButton>(*editor, name);
        EXPECT_EQ(knopf->text(), text) << name;
        EXPECT_EQ(knopf->accessibleName(), text) << name;
    }
    EXPECT_EQ(control<QWidget>(*editor, "EditXML")->toolTip(), QStringLiteral("ScenarioProperties.xml bearbeiten"));
    EXPECT_EQ(control<QWidget>(*editor, "EditScenario")->toolTip(), QStringLiteral("ScenarioProperties.xml editieren"));
    const QList<std::pair<const char*, QString>> felder = {
        { "Edit9", QStringLiteral("Route: ") },
        { "Label30", QStringLiteral("Routen Nr.:") },
        { "Memo1", QStringLiteral("Beschreibung:") },
        { "Memo2", QStringLiteral("Einweisung:") },
        { "Edit10", QStringLiteral("Startpunkt:") },
        { "Edit11", QStringLiteral("Lok:") },
        { "AufgabenArtText", QStringLiteral("Aufgaben-Art:") },
        { "Edit12", QStringLiteral("Aufgabendatum:") },
        { "JahreszeitText", QStringLiteral("Jahreszeit:") },
        { "WetterText", QStringLiteral("Wetter: ") },
        { "Edit13", QStringLiteral("Aufgabendauer:") },
        { "Edit14", QStringLiteral("Startzeit:") },
        { "Memo3", QStringLiteral("Kommentar:") },
        { "ComboBox6", QStringLiteral("Eigene Bewertung:") },
        { "Image1", QStringLiteral("Schwierigkeitsgrad:") },
        { "CheckBox2", QStringLiteral("Im Fahrplan:") },
        { "CheckBox4", QStringLiteral("Gespeichert") },
        { "CheckBox3", QStringLiteral("Aufgabe abgeschlossen") },
        { "CheckBox1", QStringLiteral("Für spätere Bearbeitung vormerken") },
        { "Edit15", QStringLiteral("Datensatz zuletzt aktualisiert:") },
    };
    for (const auto& [name, text] : felder) {
        auto* feld = control<QWidget>(*editor, name);
        EXPECT_EQ(buddyText(*editor, feld), text) << name;
        EXPECT_EQ(feld->accessibleName(), text) << name;
    }
    const QList<std::pair<const char*, QString>> beschriftungen = {
        { "LabelTitel", QStringLiteral("Aufgabe bearbeiten") },
        { "AusgelagertText", QStringLiteral("Route Ausgelagert !") },
        { "LabelMinuten", QStringLiteral("Minuten") },
    };
    for (const auto& [name, erwartet] : beschriftungen)
        EXPECT_EQ(text(*editor, name), erwartet) << name;
    QStringList bewertungen;
    // Indices 0 to 10 give the eleven fixed choices of the rating box.
    for (int i = 0; i <= 10; ++i)
        bewertungen << control<QComboBox>(*editor, "ComboBox6")->itemText(i);
    EXPECT_EQ(bewertungen.join(QLatin1Char(',')), QStringLiteral("0,1,2,3,4,5,6,7,8,9,10"));
}

// Every edit the player can make sets the changed mark, so that closing asks before writing.
TEST_F(EditorTest, EachEditSetsTheChangedMark)
{
    // Each edit is run on a fresh window, so one edit's mark cannot hide a missing mark in
    // another.
    const QList<std::pair<const char*, std::function<void(QWidget&)>>> edits = {
        { "typing a comment",
            [](QWidget& w) {
                control<QPlainTextEdit>(w, "Memo3")->insertPlainText(QStringLiteral("x"));
            } },
        { "picking a rating",
            [](QWidget& w) {
                control<QComboBox>(w, "ComboBox6")->setCurrentIndex(9);
            } },
        { "typing a rating",
            [](QWidget& w) {
                control<QComboBox>(w, "ComboBox6")->setEditText(QStringLiteral("9"));
            } },
        { "the saved box",
            [](QWidget& w) {
                click(w, "CheckBox4");
            } },
        { "the timetable box",
            [](QWidget& w) {
                click(w, "CheckBox2");
            } },
        { "the completed box",
            [](QWidget& w) {
                click(w, "CheckBox3");
            } },
        { "the bookmark box",
            [](QWidget& w) {
                click(w, "CheckBox1");
            } },
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        // Clears the record so shown() counts only this round's question.
        t.dialogs.clear();
        auto editor = oeffne();
        ASSERT_FALSE(editor->aufgabe().marken().geaendert());
        edit(*editor);
        EXPECT_TRUE(editor->aufgabe().marken().geaendert());
        // Answering "No" drops the edit, so an empty DatensatzAktualisiert proves that nothing was
        // written.
        t.dialogs.answer(DialogAnswer::No);
        schliesse(*editor);
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Änderungen speichern ?"));
        EXPECT_TRUE(wert("DatensatzAktualisiert").isEmpty());
    }
}

// Esc takes the way of "Schließen", so nothing typed is lost without the question.
TEST_F(EditorTest, EscSavesLikeSchliessen)
{
    {
        // First with no edit: Esc closes without a question and still writes the update stamp.
        auto editor = oeffne();
        editor->show();
        pressEscape(editor.get());
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(t.dialogs.shown().isEmpty());
        EXPECT_EQ(wert("DatensatzAktualisiert"), kJetztStempel);
    }
    // The stamp is cleared so the second half starts from a row that has not been saved.
    setColumn(t.con, zeile.id(), QStringLiteral("DatensatzAktualisiert"), std::nullopt);
    auto editor = oeffne();
    editor->show();
    control<QPlainTextEdit>(*editor, "Memo3")->setPlainText(QStringLiteral("Bitte behalten"));
    t.dialogs.answer(DialogAnswer::Yes);
    pressEscape(editor.get());
    ASSERT_EQ(t.dialogs.shown().size(), 1);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Schließen"));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(wert("Komentar"), QStringLiteral("Bitte behalten"));
}

// The rules of the four mark boxes, each row of the table from a fitting start.
TEST_F(EditorTest, MarkRulesFollowTheTable)
{
    // Built through the same formatting call the window uses, so the expected text follows the
    // regional format rather than a fixed one.
    const QString regional = formatRegionalStamp(kJetzt);
    // A start state of the four columns, the boxes to click, and the expected ticks and labels
    // afterwards. Take the row "completed ticked": the timetable is ticked, Gespeichert is 1, and
    // a click on CheckBox3 leaves the timetable and saved boxes unticked, sets Label19 to "Datum"
    // and puts the current regional stamp into Label63.
    struct Fall
    {
        const char* name;
        QString inFahrplan, aufgenommen, abgeschlossen, gespeichert;
        std::vector<const char*> clicks;
        bool fahrplan, abgeschlossenNachher, gespeichertNachher;
        QString label19, label63;
    };
    const std::vector<Fall> faelle = {
        { "timetable ticked without a stored date", "0", "", "0", "1", { "CheckBox2" }, true, false, true, regional,
            QStringLiteral("Kein Datum") },
        { "timetable ticked with a stored date", "0", kAlterStempel, "0", "0", { "CheckBox2" }, true, false, false,
            QStringLiteral("02.01.2020  03:04:05"), QStringLiteral("Kein Datum") },
        { "timetable unticked", "1", kAlterStempel, "0", "1", { "CheckBox2" }, false, false, true,
            QStringLiteral("Kein Datum"), QStringLiteral("Kein Datum") },
        { "completed ticked", "1", kAlterStempel, "0", "1", { "CheckBox3" }, false, true, false,
            QStringLiteral("Datum"), regional },
        { "completed ticked and unticked again", "0", "", "0", "1", { "CheckBox3", "CheckBox3" }, false, false, false,
            QStringLiteral("Datum"), QString() },
        { "timetable ticked on a completed scenario", "0", kAlterStempel, "1", "0", { "CheckBox2" }, true, false, false,
            QStringLiteral("02.01.2020  03:04:05"), QStringLiteral("Kein Datum") },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        setColumn(t.con, zeile.id(), QStringLiteral("InFahrplan"), fall.inFahrplan);
        // An empty string in the table means a NULL column, not an empty text.
        setColumn(t.con, zeile.id(), QStringLiteral("InFahrplanAufgenommen"),
            fall.aufgenommen.isEmpty() ? std::nullopt : std::optional<QString>(fall.aufgenommen));
        setColumn(t.con, zeile.id(), QStringLiteral("AufgabeAbgeschlossen"), fall.abgeschlossen);
        setColumn(t.con, zeile.id(), QStringLiteral("Gespeichert"), fall.gespeichert);
        auto editor = oeffne();
        EXPECT_FALSE(editor->aufgabe().marken().geaendert());
        for (const char* box : fall.clicks)
            click(*editor, box);
        EXPECT_EQ(ticked(*editor, "CheckBox2"), fall.fahrplan);
        EXPECT_EQ(ticked(*editor, "CheckBox3"), fall.abgeschlossenNachher);
        EXPECT_EQ(ticked(*editor, "CheckBox4"), fall.gespeichertNachher);
        EXPECT_EQ(text(*editor, "Label19"), fall.label19);
        EXPECT_EQ(text(*editor, "Label63"), fall.label63);
        // Even a click undone by a second click leaves the mark set, as the "ticked and unticked
        // again" row shows.
        EXPECT_TRUE(editor->aufgabe().marken().geaendert());
    }
}

TEST_F(EditorTest, BookmarkBoxChangesItsLabel)
{
    auto editor = oeffne();
    // The label switches between "vormerken" and "vorgemerkt" with each click and returns to its
    // first text.
    EXPECT_EQ(text(*editor, "Label39"), QStringLiteral("Für spätere Bearbeitung vormerken"));
    click(*editor, "CheckBox1");
    EXPECT_EQ(text(*editor, "Label39"), QStringLiteral("Für spätere Bearbeitung vorgemerkt"));
    click(*editor, "CheckBox1");
    EXPECT_EQ(text(*editor, "Label39"), QStringLiteral("Für spätere Bearbeitung vormerken"));
}

TEST_F(EditorTest, LoadsAllFields)
{
    // The apostrophe and the umlaut check that the comment comes back unaltered from the database.
    setColumn(t.con, zeile.id(), QStringLiteral("Komentar"), QStringLiteral("Schön's Wetter"));
    setColumn(t.con, zeile.id(), QStringLiteral("DatensatzAktualisiert"), kAlterStempel);
    auto editor = oeffne();
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Aufgabe Bearbeiten"));
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit8")->text(), zeile.name);
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit9")->text(), QStringLiteral("Musterstrecke"));
    EXPECT_EQ(text(*editor, "Label27"), QStringLiteral("S1"));
    EXPECT_EQ(text(*editor, "Label30"), QStringLiteral("R1"));
    EXPECT_EQ(control<QPlainTextEdit>(*editor, "Memo1")->toPlainText(), zeile.beschreibung);
    EXPECT_EQ(control<QPlainTextEdit>(*editor, "Memo2")->toPlainText(), zeile.briefing);
    EXPECT_EQ(control<QPlainTextEdit>(*editor, "Memo3")->toPlainText(), QStringLiteral("Schön's Wetter"));
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit10")->text(), zeile.startpunkt);
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit11")->text(), zeile.lok);
    EXPECT_EQ(control<QLineEdit>(*editor, "AufgabenArtText")->text(), zeile.klasse);
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit12")->text(), zeile.startDatum);
    EXPECT_EQ(control<QLineEdit>(*editor, "JahreszeitText")->text(), zeile.jahreszeit);
    EXPECT_EQ(control<QLineEdit>(*editor, "WetterText")->text(), zeile.wetter);
    // The test row's duration in minutes; a row that is not found shows "0" instead.
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit13")->text(), QStringLiteral("45"));
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit14")->text(), zeile.startZeit);
    // The stored stamp is shown in day-first form with two spaces between date and time.
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit15")->text(), QStringLiteral("02.01.2020  03:04:05"));
    EXPECT_EQ(control<QComboBox>(*editor, "ComboBox6")->currentText(), QStringLiteral("0"));
    EXPECT_FALSE(control<QLabel>(*editor, "Image1")->pixmap().isNull());
    EXPECT_EQ(text(*editor, "Label19"), QStringLiteral("Kein Datum"));
    // Only the comment, the rating and the marks can be changed.
    for (QLineEdit* edit : editor->findChildren<QLineEdit*>()) {
        // An editable combo box owns an internal line edit; that one is the only line edit the
        // player may type into.
        if (edit->parent() != control<QComboBox>(*editor, "ComboBox6")) {
            EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
        }
    }
    EXPECT_TRUE(control<QPlainTextEdit>(*editor, "Memo1")->isReadOnly());
    EXPECT_TRUE(control<QPlainTextEdit>(*editor, "Memo2")->isReadOnly());
    EXPECT_FALSE(control<QPlainTextEdit>(*editor, "Memo3")->isReadOnly());
    // Without a close button in the title bar, the window can only be closed through its own
    // buttons or Esc.
    EXPECT_TRUE(editor->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(editor->windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(EditorTest, CompletedScenarioLoadsHiddenAndKeepsItsDatesOnSave)
{
    // A completed row that is also marked saved and in the timetable.
    setColumn(t.con, zeile.id(), QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("1"));
    setColumn(t.con, zeile.id(), QStringLiteral("AufgAbgDatum"), kAlterStempel);
    setColumn(t.con, zeile.id(), QStringLiteral("ZuletztGefahren"), QStringLiteral("2021-06-07 08:09:10"));
    setColumn(t.con, zeile.id(), QStringLiteral("Gespeichert"), QStringLiteral("1"));
    setColumn(t.con, zeile.id(), QStringLiteral("InFahrplan"), QStringLiteral("1"));
    auto editor = oeffne();
    EXPECT_TRUE(ticked(*editor, "CheckBox3"));
    // A completed scenario shows its completion box ticked but hidden, and shows the saved and
    // timetable boxes unticked even though both columns hold 1.
    EXPECT_TRUE(control<QCheckBox>(*editor, "CheckBox3")->isHidden());
    EXPECT_FALSE(ticked(*editor, "CheckBox2"));
    EXPECT_FALSE(ticked(*editor, "CheckBox4"));
    EXPECT_EQ(text(*editor, "Label19"), QStringLiteral("Datum"));
    EXPECT_EQ(text(*editor, "Label63"), QStringLiteral("02.01.2020  03:04:05"));

    // Loading changed nothing the player did, so closing writes without asking.
    schliesse(*editor);
    EXPECT_EQ(wert("AufgabeAbgeschlossen"), QStringLiteral("1"));
    EXPECT_EQ(wert("AufgAbgDatum"), kAlterStempel);
    EXPECT_EQ(wert("ZuletztGefahren"), QStringLiteral("2021-06-07 08:09:10"));
    // Saving writes the shown state, so both marks become 0 and the timetable date is cleared,
    // while the completion dates are kept.
    EXPECT_EQ(wert("Gespeichert"), QStringLiteral("0"));
    EXPECT_EQ(wert("InFahrplan"), QStringLiteral("0"));
    EXPECT_EQ(wert("InFahrplanAufgenommen"), QString());
    EXPECT_EQ(wert("DatensatzAktualisiert"), kJetztStempel);
}

TEST_F(EditorTest, NewlyCompletedScenarioGetsTheCurrentStamp)
{
    auto editor = oeffne();
    click(*editor, "CheckBox3");
    t.dialogs.answer(DialogAnswer::Yes);
    schliesse(*editor);
    EXPECT_EQ(wert("AufgabeAbgeschlossen"), QStringLiteral("1"));
    // Completing a scenario stamps both the completion date and the last-driven date with the
    // current moment.
    EXPECT_EQ(wert("AufgAbgDatum"), kJetztStempel);
    EXPECT_EQ(wert("ZuletztGefahren"), kJetztStempel);
}

TEST_F(EditorTest, TimetableOnCompletedScenarioClearsTheCompletion)
{
    setColumn(t.con, zeile.id(), QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("1"));
    setColumn(t.con, zeile.id(), QStringLiteral("AufgAbgDatum"), kAlterStempel);
    setColumn(t.con, zeile.id(), QStringLiteral("ZuletztGefahren"), kAlterStempel);
    auto editor = oeffne();
    click(*editor, "CheckBox2");
    t.dialogs.answer(DialogAnswer::Yes);
    schliesse(*editor);
    EXPECT_EQ(wert("AufgabeAbgeschlossen"), QStringLiteral("0"));
    // Ticking the timetable undoes the completion and nulls both of its dates, then gives the
    // timetable entry the current stamp.
    EXPECT_TRUE(isNull(t.con, zeile.id(), QStringLiteral("AufgAbgDatum")));
    EXPECT_TRUE(isNull(t.con, zeile.id(), QStringLiteral("ZuletztGefahren")));
    EXPECT_EQ(wert("InFahrplan"), QStringLiteral("1"));
    EXPECT_EQ(wert("InFahrplanAufgenommen"), kJetztStempel);
}

TEST_F(EditorTest, TimetableEntryKeepsItsDateUnlessNewlyAdded)
{
    // The start columns, whether the timetable box is clicked, and the stored timetable date
    // expected after closing.
    struct Fall
    {
        const char* name;
        QString inFahrplan;
        std::optional<QString> aufgenommen;
        bool klicke;
        QString erwartet;
    };
    // The last row shows that a timetable entry without a date gets the current stamp on save,
    // even without a click.
    const std::vector<Fall> faelle = {
        { "already in the timetable", "1", kAlterStempel, false, kAlterStempel },
        { "newly put into the timetable", "0", std::nullopt, true, kJetztStempel },
        { "taken out of the timetable", "1", kAlterStempel, true, QString() },
        { "in the timetable without a stored date", "1", std::nullopt, false, kJetztStempel },
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        setColumn(t.con, zeile.id(), QStringLiteral("InFahrplan"), fall.inFahrplan);
        setColumn(t.con, zeile.id(), QStringLiteral("InFahrplanAufgenommen"), fall.aufgenommen);
        auto editor = oeffne();
        if (fall.klicke) {
            click(*editor, "CheckBox2");
            t.dialogs.answer(DialogAnswer::Yes);
        }
        schliesse(*editor);
        EXPECT_EQ(wert("InFahrplanAufgenommen"), fall.erwartet);
    }
}

TEST_F(EditorTest, BookmarkDateChangesOnlyWithTheBookmark)
{
    setColumn(t.con, zeile.id(), QStringLiteral("Vorgemerkt"), QStringLiteral("1"));
    setColumn(t.con, zeile.id(), QStringLiteral("VorgemerktDatum"), kAlterStempel);
    {
        // Closing without touching the bookmark keeps its old date.
        auto editor = oeffne();
        EXPECT_TRUE(ticked(*editor, "CheckBox1"));
        schliesse(*editor);
        EXPECT_EQ(wert("Vorgemerkt"), QStringLiteral("1"));
        EXPECT_EQ(wert("VorgemerktDatum"), kAlterStempel);
    }
    {
        // Removing the bookmark stamps its date with the current moment.
        auto editor = oeffne();
        click(*editor, "CheckBox1");
        t.dialogs.answer(DialogAnswer::Yes);
        schliesse(*editor);
        EXPECT_EQ(wert("Vorgemerkt"), QStringLiteral("0"));
        EXPECT_EQ(wert("VorgemerktDatum"), kJetztStempel);
    }
    {
        // Ticked and unticked again: no change to the bookmark.
        setColumn(t.con, zeile.id(), QStringLiteral("VorgemerktDatum"), std::nullopt);
        // Two clicks cancel each other, so the date stays NULL even though "Yes" saves the row.
        auto editor = oeffne();
        click(*editor, "CheckBox1");
        click(*editor, "CheckBox1");
        t.dialogs.answer(DialogAnswer::Yes);
        schliesse(*editor);
        EXPECT_TRUE(isNull(t.con, zeile.id(), QStringLiteral("VorgemerktDatum")));
    }
}

TEST_F(EditorTest, ClosingWithoutChangesWritesDefaultsWithoutAsking)
{
    // Null or empty columns that a plain save fills with defaults.
    setColumn(t.con, zeile.id(), QStringLiteral("Bewertung"), std::nullopt);
    setColumn(t.con, zeile.id(), QStringLiteral("Schwierigkeitsgrad"), std::nullopt);
    setColumn(t.con, zeile.id(), QStringLiteral("Startpunkt"), QString());
    setColumn(t.con, zeile.id(), QStringLiteral("NieWieder"), QString());
    auto editor = oeffne();
    EXPECT_EQ(control<QLineEdit>(*editor, "Edit10")->text(), QStringLiteral("Nicht definiert"));
    // With no stored difficulty, no difficulty picture is shown.
    EXPECT_TRUE(control<QLabel>(*editor, "Image1")->pixmap().isNull());
    schliesse(*editor);
    // Nothing was changed, so no question is asked and the dialog ends accepted.
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(wert("Bewertung"), QStringLiteral("0"));
    EXPECT_EQ(wert("Schwierigkeitsgrad"), QStringLiteral("0"));
    EXPECT_EQ(wert("Startpunkt"), QStringLiteral("Nicht definiert"));
    EXPECT_EQ(wert("NieWieder"), QStringLiteral("0"));
    EXPECT_EQ(wert("DatensatzAktualisiert"), kJetztStempel);
    EXPECT_TRUE(isNull(t.con, zeile.id(), QStringLiteral("VorgemerktDatum")));
    EXPECT_TRUE(isNull(t.con, zeile.id(), QStringLiteral("AufgAbgDatum")));
    EXPECT_EQ(wert("Beschreibung"), zeile.beschreibung);
    EXPECT_EQ(wert("Aufgabendauer"), QStringLiteral("45"));
}

TEST_F(EditorTest, ChangesAskBeforeSaving)
{
    {
        // Answering "No" discards the edit and ends the dialog rejected, with the row left as it
        // was.
        auto editor = oeffne();
        control<QPlainTextEdit>(*editor, "Memo3")->setPlainText(QStringLiteral("Nie wieder's"));
        t.dialogs.answer(DialogAnswer::No);
        schliesse(*editor);
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Schließen"));
        EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Änderungen speichern ?"));
        EXPECT_EQ(t.dialogs.shown()[0].buttons, (QStringList { QStringLiteral("Ja"), QStringLiteral("Nein") }));
        EXPECT_EQ(editor->result(), QDialog::Rejected);
        EXPECT_EQ(wert("Komentar"), QString());
        EXPECT_TRUE(wert("DatensatzAktualisiert").isEmpty());
    }
    {
        // The close box's answer saves as well; Esc goes the same way.
        auto editor = oeffne();
        // With reject(), the path of the close box and of Esc, the rating 8 is still written and
        // the dialog ends accepted, even though the queued answer is Cancel.
        control<QComboBox>(*editor, "ComboBox6")->setCurrentIndex(8);
        t.dialogs.answer(DialogAnswer::Cancel);
        editor->reject();
        EXPECT_EQ(wert("Bewertung"), QStringLiteral("8"));
        EXPECT_EQ(editor->result(), QDialog::Accepted);
    }
}

TEST_F(EditorTest, RatingKeepsAnyStoredText)
{
    // "7" is one of the list choices, while "15" and "sehr gut" are not; each must load and save
    // unchanged.
    for (const QString& bewertung : { QStringLiteral("7"), QStringLiteral("15"), QStringLiteral("sehr gut") }) {
        SCOPED_TRACE(bewertung.toStdString());
        setColumn(t.con, zeile.id(), QStringLiteral("Bewertung"), bewertung);
        auto editor = oeffne();
        auto* combo = control<QComboBox>(*editor, "ComboBox6");
        EXPECT_EQ(combo->count(), 11);
        // Text outside the list stays as edit text with index -1. Loading it does not count as a
        // change, so closing writes it back without a question.
        EXPECT_EQ(combo->currentText(), bewertung);
        EXPECT_EQ(combo->currentIndex(), bewertung == QLatin1String("7") ? 7 : -1);
        EXPECT_FALSE(editor->aufgabe().marken().geaendert());
        schliesse(*editor);
        EXPECT_EQ(wert("Bewertung"), bewertung);
    }
}

TEST_F(EditorTest, DeletingMarksOnlyDeleted)
{
    {
        // Declining the delete question leaves Deleted at 0.
        auto editor = oeffne();
        t.dialogs.answer(DialogAnswer::No);
        control<QPushButton>(*editor, "ColorButton1")->click();
        EXPECT_EQ(wert("Deleted"), QStringLiteral("0"));
    }
    t.dialogs.clear();
    auto editor = oeffne();
    // Edits made before deleting are not saved: only Deleted changes, and the comment and
    // timetable columns keep their stored values.
    control<QPlainTextEdit>(*editor, "Memo3")->setPlainText(QStringLiteral("geändert"));
    click(*editor, "CheckBox2");
    t.dialogs.answer(DialogAnswer::Yes);
    control<QPushButton>(*editor, "ColorButton1")->click();
    EXPECT_EQ(wert("Deleted"), QStringLiteral("1"));
    EXPECT_EQ(wert("Komentar"), QString());
    EXPECT_EQ(wert("InFahrplan"), QStringLiteral("0"));
    // The confirmation question comes first, then a plain message, and the dialog ends accepted.
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Aufgabe löschen"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Bist Du Dir sicher ?"));
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("message"));
    EXPECT_EQ(t.dialogs.shown()[1].text,
        QStringLiteral("Aufgabe wurde als gelöscht markiert und wird nie wieder erscheinen"));
    EXPECT_EQ(editor->result(), QDialog::Accepted);
}

TEST_F(EditorTest, MovedOutNoticeAndLocoPicture)
{
    const QString rw = t.folder(QStringLiteral("RW"));
    // Names a program folder and a folder for moved-out data; the route folder of R1 does not
    // exist yet.
    writeSettings(t.con, rw, t.folder(QStringLiteral("Out")) + QLatin1Char('/'));
    {
        auto editor = oeffne();
        EXPECT_TRUE(editor->aufgabe().ausgelagert());
        EXPECT_FALSE(control<QLabel>(*editor, "AusgelagertText")->isHidden());
        EXPECT_EQ(text(*editor, "AusgelagertText"), QStringLiteral("Route Ausgelagert !"));
        EXPECT_TRUE(editor->aufgabe().lokBildDatei().isEmpty());
        // With no loco image file, the picture label still shows a pixmap.
        EXPECT_FALSE(control<QLabel>(*editor, "ImgLokBild")->pixmap().isNull());
    }
    // Folder and file names are matched without regard to case.
    writeFile(rw + QStringLiteral("/content/routes/R1/routeproperties.xml"), "<x/>");
    writePng(rw + QStringLiteral("/Assets/P/Q/LocoInformation/image.png"));
    auto editor = oeffne();
    EXPECT_FALSE(editor->aufgabe().ausgelagert());
    EXPECT_TRUE(control<QLabel>(*editor, "AusgelagertText")->isHidden());
    EXPECT_TRUE(editor->aufgabe().lokBildDatei().endsWith(QStringLiteral("image.png")));
}

TEST_F(EditorTest, UnknownIdLoadsEmptyAndUpdatesNothing)
{
    // An id that matches no row: the fields load empty, the duration shows "0", and closing writes
    // no stamp into zeile's row.
    uebergebeId(t.con, QStringLiteral("gibt es nicht"));
    TFrmAufgabeBearbeiten editor(t.context);
    EXPECT_EQ(control<QLineEdit>(editor, "Edit8")->text(), QString());
    EXPECT_EQ(control<QLineEdit>(editor, "Edit13")->text(), QStringLiteral("0"));
    schliesse(editor);
    EXPECT_TRUE(wert("DatensatzAktualisiert").isEmpty());
}

TEST_F(EditorTest, LocoChangeInstructionsOpenAndClose)
{
    auto editor = oeffne();
    // The instructions and their own close button start hidden and are shown together by
    // ColorButton4.
    auto* anleitung = control<QTextEdit>(*editor, "LokTauschAnl");
    auto* schliessen = control<QPushButton>(*editor, "Button1");
    EXPECT_TRUE(anleitung->isHidden());
    EXPECT_TRUE(schliessen->isHidden());
    control<QPushButton>(*editor, "ColorButton4")->click();
    EXPECT_FALSE(anleitung->isHidden());
    EXPECT_FALSE(schliessen->isHidden());
    const QStringList zeilen = anleitung->toPlainText().split(QLatin1Char('\n'));
    // Fourteen lines, with an empty third line as a paragraph break.
    ASSERT_EQ(zeilen.size(), 14);
    EXPECT_EQ(zeilen[0], QStringLiteral("Um die Lok in Deiner Aufgabe zu tauschen, erstellst Du "));
    EXPECT_EQ(zeilen[2], QString());
    EXPECT_EQ(zeilen[13], QStringLiteral("in \"Was ist neu\"."));
    EXPECT_EQ(schliessen->text(), QStringLiteral("Schließen"));
    // Hides both again; opening the instructions sets no changed mark.
    schliessen->click();
    EXPECT_TRUE(anleitung->isHidden());
    EXPECT_TRUE(schliessen->isHidden());
    // Nothing else changed: closing still saves without a question.
    schliesse(*editor);
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
}

} // namespace
