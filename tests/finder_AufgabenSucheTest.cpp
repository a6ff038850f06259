/*
 * Tests the scenario finder window and the search behind it against a test database seeded through
 * scenario-row helpers. Each test adds routes, locos and scenarios through the fixture. It then
 * either calls the search and statement builders directly, or builds the window and drives its
 * combo boxes, buttons and focus events. The checks cover the result list, the found-count label
 * and the detail fields. The window searches as soon as it is constructed, so scenarios must be
 * added before it is built; later database changes appear once a search runs again.
 */
#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowControls.h"
#include "WindowTexts.h"

#include "common/ui/TFrmImageList.h"
#include "scenarios/AufgabenSuche.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Handover.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace scenariorows;

// Fixture with a fresh TestContext per test, one route R1 and two locos of different categories. A
// scenario naming a loco that has no row here is left out of the search.
class FinderTest : public ::testing::Test
{
protected:
    // Only BR 101 gets a loco folder; the picture tests resolve it under the simulator's Assets
    // folder, with the backslashes becoming path separators.
    FinderTest()
    {
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"), QStringLiteral("\\Assets\\P\\Q\\Info"));
        addLoco(t.con, QStringLiteral("V 200"), QStringLiteral("Diesel"));
    }

    // Adds a scenario with the name and returns its id; "aendere" adjusts the row first.
    QString neu(const QString& name, const std::function<void(ScannedScenario&)>& aendere = {})
    {
        // m_nummer goes with every call; two rows with the same name still get distinct ids, as
        // the duplicate-name test asserts.
        return addNamedScenario(t.con, m_nummer, name, aendere);
    }

    // Runs the search without a window and returns scenario names in the order the search yields
    // them.
    QStringList suche(const AufgabenFilter& filter) { return AufgabenSuche::suche(t.con, filter); }

    static QString text(QWidget& window, const char* name) { return control<QLabel>(window, name)->text(); }

    // Sends a synthetic focus event straight to the widget, so focus handlers run without showing
    // the window or moving real focus.
    static void focus(QWidget* widget, QEvent::Type type)
    {
        QFocusEvent event(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(widget, &event);
    }

    TestContext t;
    // Counter handed to the scenario helper for each scenario added in one test.
    int m_nummer = 0;
};

// Checks every fixed caption: button texts, the buddy label of each field, plain labels and the
// fixed combo entries.
TEST_F(FinderTest, EveryFixedTextOfTheWindow)
{
    TFrmAufgaben finder(t.context);
    EXPECT_EQ(finder.windowTitle(), QStringLiteral("Aufgaben"));
    const QList<std::pair<const char*, QString>> knoepfe = {
        { "ColorButton3", QStringLiteral("Einschränkungen aufheben") },
        { "Button1", QStringLiteral("Suchen") },
        { "ColorButton1", QStringLiteral("Bearbeiten") },
        { "ColorButton2", QStringLiteral("Schließen") },
    };
    // Each button's accessible name must equal its visible text.
    for (const auto& [name, text] : knoepfe) {
        auto* knopf = control<QPushButton>(finder, name);
        EXPECT_EQ(knopf->text(), text) << name;
        EXPECT_EQ(knopf->accessibleName(), text) << name;
    }
    const QList<std::pair<const char*, QString>> felder = {
        { "ComboAufgArt", QStringLiteral("Aufgabenart") },
        { "ComboJahrZeit", QStringLiteral("Jahreszeit") },
        { "ComboWetter", QStringLiteral("Wetter") },
        { "ComboAufgDauer", QStringLiteral("Dauer der Aufgabe") },
        { "ComboDiv", QStringLiteral("Diverse Einschränkungen") },
        { "ComboStartZeit", QStringLiteral("Startzeit") },
        { "ComboKat", QStringLiteral("Lokkategorie") },
        { "Edit1", QStringLiteral("Name der Aufgabe soll enthalten:") },
        { "Edit2", QStringLiteral("Name der Aufgabe") },
        { "Edit3", QStringLiteral("Name der Route:") },
        { "Edit4", QStringLiteral("Aufgaben Nr:") },
        { "Edit5", QStringLiteral("Routen Nr:") },
        { "Edit6", QStringLiteral("Aufgabenart:") },
        { "Edit7", QStringLiteral("Aufgabendauer:") },
        { "Label23", QStringLiteral("Startzeit:") },
        { "Label14", QStringLiteral("Im Fahrplan :") },
        { "Label15", QStringLiteral("Aufgabe abgeschlossen:") },
        { "Label17", QStringLiteral("Vorgemerkt:") },
        { "Label18", QStringLiteral("Gespeichert") },
        { "Ausgelagert", QStringLiteral("Ausgelagert:") },
        { "Image1", QStringLiteral("Schwierigkeitsgrad:") },
    };
    // Fields are named by their buddy label, and the accessible name repeats that label.
    for (const auto& [name, text] : felder) {
        auto* feld = control<QWidget>(finder, name);
        EXPECT_EQ(buddyText(finder, feld), text) << name;
        EXPECT_EQ(feld->accessibleName(), text) << name;
    }
    const QList<std::pair<const char*, QString>> beschriftungen = {
        { "LabelTitel", QStringLiteral("Aufgabe finden") },
        { "Label1", QStringLiteral("Auswahl einschränken:") },
        { "LabelMinutenFilter", QStringLiteral("Minuten") },
        { "LabelDauer", QStringLiteral("Minuten") },
        { "LabelStart", QStringLiteral("Uhr") },
        { "Panel14", QStringLiteral("Route") },
    };
    for (const auto& [name, erwartet] : beschriftungen)
        EXPECT_EQ(text(finder, name), erwartet) << name;

    EXPECT_EQ(
        comboItems(finder, "ComboAufgArt"), (QStringList { QStringLiteral("Karriere"), QStringLiteral("Standard") }));
    EXPECT_EQ(comboItems(finder, "ComboJahrZeit"),
        (QStringList { QStringLiteral("Frühling"), QStringLiteral("Sommer"), QStringLiteral("Herbst"),
            QStringLiteral("Winter") }));
    EXPECT_EQ(comboItems(finder, "ComboKat"),
        (QStringList { QStringLiteral("Dampflok"), QStringLiteral("Diesel"), QStringLiteral("Electric") }));
    EXPECT_EQ(comboItems(finder, "ComboDiv"),
        (QStringList { QStringLiteral("Vorgemerkt"), QStringLiteral("In Fahrplan ausschließen"),
            QStringLiteral("Abgeschlossene ausschließen"), QStringLiteral("Neue Aufgaben"),
            QStringLiteral("Gespeicherte Aufgaben"), QStringLiteral("Im TS abgeschlossen"),
            QStringLiteral("Im TS nicht abgeschlossen"), QStringLiteral("Fahrzeuge vollständig"),
            QStringLiteral("Fahrzeuge fehlen") }));
    EXPECT_EQ(comboItems(finder, "ComboAufgDauer"),
        (QStringList { QStringLiteral("0 - 30 Minuten"), QStringLiteral("31 - 60 Minuten"),
            QStringLiteral("61 - 90 Minuten"), QStringLiteral("91 - 120 Minuten"), QStringLiteral("121 - 150 Minuten"),
            QStringLiteral("151 - 180 Minuten"), QStringLiteral("über 181 Minuten") }));
    const QStringList stunden = comboItems(finder, "ComboStartZeit");
    // ASSERT stops the test before the indexing below if fewer than 24 hourly ranges exist.
    ASSERT_EQ(stunden.size(), 24);
    EXPECT_EQ(stunden[0], QStringLiteral("00:00 - 00:59 Uhr"));
    EXPECT_EQ(stunden[9], QStringLiteral("09:00 - 09:59 Uhr"));
    EXPECT_EQ(stunden[23], QStringLiteral("23:00 - 23:59 Uhr"));
}

// Every filter picked in the window narrows the list at once.
TEST_F(FinderTest, EachFilterPickedInTheWindow)
{
    // Each of the four rows matches its own set of cases: A is stored, B is completed with winter
    // and snow, C is a diesel career scenario in autumn, and D is in spring.
    const QString a = neu(QStringLiteral("A gespeichert"));
    setColumn(t.con, a, QStringLiteral("Gespeichert"), QStringLiteral("1"));
    const QString b = neu(QStringLiteral("B abgeschlossen"), [](ScannedScenario& z) {
        z.jahreszeit = QStringLiteral("Winter");
        z.wetter = QStringLiteral("Schnee");
    });
    setColumn(t.con, b, QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("1"));
    neu(QStringLiteral("C Diesel im Herbst"), [](ScannedScenario& z) {
        z.jahreszeit = QStringLiteral("Herbst");
        z.lok = QStringLiteral("V 200");
        z.klasse = QStringLiteral("Karriere");
    });
    neu(QStringLiteral("D Frühling"), [](ScannedScenario& z) { z.jahreszeit = QStringLiteral("Frühling"); });

    // One case: the filter combo, the entry picked in it, and the names the list must hold
    // afterwards.
    struct Fall
    {
        const char* combo;
        QString item;
        QStringList erwartet;
    };
    const QList<Fall> faelle = {
        { "ComboDiv", QStringLiteral("Gespeicherte Aufgaben"), { QStringLiteral("A gespeichert") } },
        { "ComboDiv", QStringLiteral("Abgeschlossene ausschließen"),
            { QStringLiteral("A gespeichert"), QStringLiteral("C Diesel im Herbst"), QStringLiteral("D Frühling") } },
        { "ComboJahrZeit", QStringLiteral("Winter"), { QStringLiteral("B abgeschlossen") } },
        { "ComboJahrZeit", QStringLiteral("Herbst"), { QStringLiteral("C Diesel im Herbst") } },
        { "ComboJahrZeit", QStringLiteral("Frühling"), { QStringLiteral("D Frühling") } },
        { "ComboWetter", QStringLiteral("Schnee"), { QStringLiteral("B abgeschlossen") } },
        { "ComboKat", QStringLiteral("Diesel"), { QStringLiteral("C Diesel im Herbst") } },
        { "ComboAufgArt", QStringLiteral("Karriere"), { QStringLiteral("C Diesel im Herbst") } },
    };
    // A fresh window per case keeps filters from adding up across cases; before the pick, the
    // result list holds all four rows.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.item.toStdString());
        TFrmAufgaben finder(t.context);
        EXPECT_EQ(control<QComboBox>(finder, "ComboBox1")->count(), 4);
        // Picking an entry searches at once, with no click on Suchen.
        chooseItem(finder, fall.combo, fall.item);
        EXPECT_EQ(comboItems(finder, "ComboBox1"), fall.erwartet);
        // The count follows the list size, for example 3 for Abgeschlossene ausschließen.
        EXPECT_EQ(text(finder, "LabelGefunden"),
            QStringLiteral("Ich habe %1 Aufgabe(n) Gefunden !").arg(fall.erwartet.size()));
        // Edit2 shows the first listed name, which is the scenario shown in the detail.
        EXPECT_EQ(control<QLineEdit>(finder, "Edit2")->text(), fall.erwartet.first());
    }
}

// Entering Edit1 clears it. Typing alone does not search, so the list stays at 2; leaving the
// field runs the search.
TEST_F(FinderTest, NameFieldEmptiesOnEnteringAndSearchesOnLeaving)
{
    neu(QStringLiteral("Alpha"));
    neu(QStringLiteral("Beta"));
    TFrmAufgaben finder(t.context);
    auto* edit1 = control<QLineEdit>(finder, "Edit1");
    edit1->setText(QStringLiteral("alt"));
    focus(edit1, QEvent::FocusIn);
    EXPECT_EQ(edit1->text(), QString());
    edit1->setText(QStringLiteral("bet"));
    EXPECT_EQ(comboItems(finder, "ComboBox1").size(), 2);
    focus(edit1, QEvent::FocusOut);
    EXPECT_EQ(comboItems(finder, "ComboBox1"), QStringList { QStringLiteral("Beta") });
    EXPECT_EQ(control<QLineEdit>(finder, "Edit2")->text(), QStringLiteral("Beta"));

    // Lifting the restrictions empties the name fragment too and lists everything again.
    chooseItem(finder, "ComboJahrZeit", QStringLiteral("Winter"));
    // Neither Alpha nor Beta is a winter scenario, so the list empties.
    EXPECT_TRUE(comboItems(finder, "ComboBox1").isEmpty());
    // ColorButton3 sets every filter combo back to no selection (index -1), clears the fragment
    // and searches again.
    control<QPushButton>(finder, "ColorButton3")->click();
    EXPECT_EQ(edit1->text(), QString());
    EXPECT_EQ(control<QComboBox>(finder, "ComboJahrZeit")->currentIndex(), -1);
    EXPECT_EQ(comboItems(finder, "ComboBox1"), (QStringList { QStringLiteral("Alpha"), QStringLiteral("Beta") }));
}

// Two rows share a name, and the detail is looked up by the picked entry's name. Picking the
// second entry therefore still shows and edits the first stored row.
TEST_F(FinderTest, SameNameShowsAndEditsTheFirstStoredRow)
{
    const QString erste = neu(QStringLiteral("Doppelt"), [](ScannedScenario& z) {
        z.route = QStringLiteral("R9");
        z.dauer = QStringLiteral("10");
    });
    const QString zweite = neu(QStringLiteral("Doppelt"), [](ScannedScenario& z) { z.dauer = QStringLiteral("99"); });
    ASSERT_NE(erste, zweite);
    TFrmAufgaben finder(t.context);
    EXPECT_EQ(comboItems(finder, "ComboBox1"), (QStringList { QStringLiteral("Doppelt"), QStringLiteral("Doppelt") }));
    auto* liste = control<QComboBox>(finder, "ComboBox1");
    // Setting the index emits no activated signal, so it is emitted by hand, as a user's pick
    // would.
    liste->setCurrentIndex(1);
    Q_EMIT liste->activated(1);
    EXPECT_EQ(finder.gezeigteId(), erste);
    // 10 and R9 belong to the first row, which shows that its detail is the one displayed.
    EXPECT_EQ(control<QLineEdit>(finder, "Edit7")->text(), QStringLiteral("10"));
    EXPECT_EQ(control<QLineEdit>(finder, "Edit5")->text(), QStringLiteral("R9"));
    // Registers an empty handler for the modal editor that the click opens.
    t.dialogs.onNextModal([](QObject&) {});
    control<QPushButton>(finder, "ColorButton1")->click();
    // The handed-over id is the first row's, even though the second entry was picked.
    EXPECT_EQ(leseUebergabeId(t.con), erste);
}

// Esc leaves the window open, the Schließen button hides it, and the dialog ends as Accepted.
TEST_F(FinderTest, EscDoesNotCloseTheWindowOnlySchliessenDoes)
{
    neu(QStringLiteral("Alpha"));
    TFrmAufgaben finder(t.context);
    finder.show();
    pressEscape(&finder);
    EXPECT_TRUE(finder.isVisible());
    finder.close();
    // A plain close() is refused as well, so closing has to go through the button.
    EXPECT_TRUE(finder.isVisible());
    control<QPushButton>(finder, "ColorButton2")->click();
    EXPECT_FALSE(finder.isVisible());
    EXPECT_EQ(finder.result(), QDialog::Accepted);
}

// Of all the rows seeded here, three are listed. The rest are left out: the row whose loco has no
// loco row, the rows flagged NieWieder or Deleted, and each row missing a value in a filtered
// column.
TEST_F(FinderTest, WithoutFiltersListsManagedScenariosWithLocoAndNoMissingValue)
{
    neu(QStringLiteral("Bravo"));
    neu(QStringLiteral("alpha"));
    neu(QStringLiteral("Charlie"), [](ScannedScenario& z) { z.lok = QStringLiteral("V 200"); });
    neu(QStringLiteral("Ohne Lokzeile"), [](ScannedScenario& z) { z.lok = QStringLiteral("Keine Lok ausgewählt"); });
    const QString nie = neu(QStringLiteral("Nie wieder"));
    setColumn(t.con, nie, QStringLiteral("NieWieder"), QStringLiteral("1"));
    const QString geloescht = neu(QStringLiteral("Geloescht"));
    setColumn(t.con, geloescht, QStringLiteral("Deleted"), QStringLiteral("1"));
    // A missing value in any filtered column hides the row even while its filter is empty.
    for (const char* spalte : { "Wetter", "Jahreszeit", "ScenarioClass", "Neu", "Deleted" }) {
        const QString id = neu(QStringLiteral("Fehlt %1").arg(QLatin1String(spalte)));
        setColumn(t.con, id, QString::fromLatin1(spalte), std::nullopt);
    }
    // Names sort byte by byte, capitals first.
    EXPECT_EQ(suche({}), (QStringList { QStringLiteral("Bravo"), QStringLiteral("Charlie"), QStringLiteral("alpha") }));
}

// With no filter the statement binds 12 parameters and has no range. Every parameter except
// NieWieder and Deleted holds the all-wildcard pattern %%.
TEST_F(FinderTest, StatementHasEveryConditionBoundAndRangesOnlyWhenChosen)
{
    const SuchStatement ohne = AufgabenSuche::suchStatement({});
    EXPECT_EQ(ohne.params.size(), 12);
    EXPECT_FALSE(ohne.sql.contains(QStringLiteral("between")));
    for (const SqlParam& p : ohne.params) {
        if (p.name != QLatin1String("NieWieder") && p.name != QLatin1String("Deleted")) {
            EXPECT_EQ(p.value, QStringLiteral("%%")) << p.name.toStdString();
        }
    }
    AufgabenFilter f;
    f.startZeit = QStringLiteral("08:00 - 08:59 Uhr");
    f.aufgDauer = QStringLiteral("31 - 60 Minuten");
    f.name = QStringLiteral("O'Brien");
    // A start hour and a duration each add a between range with two bounds: 12 + 2 × 2 = 16
    // parameters.
    const SuchStatement mit = AufgabenSuche::suchStatement(f);
    EXPECT_EQ(mit.params.size(), 16);
    EXPECT_EQ(mit.sql.count(QStringLiteral("between")), 2);
    // Nothing typed or read ever becomes part of the statement's text.
    EXPECT_FALSE(mit.sql.contains(QStringLiteral("Brien")));
    EXPECT_FALSE(mit.sql.contains(QStringLiteral("08:")));
}

// Standard matches every row whose class contains it. That is all rows here except the career row
// C.
TEST_F(FinderTest, ClassAndMarkFiltersMatchByContainment)
{
    neu(QStringLiteral("A Standard"));
    neu(QStringLiteral("B Fahrplan"), [](ScannedScenario& z) { z.klasse = QStringLiteral("Standard mit Fahrplan"); });
    neu(QStringLiteral("C Karriere"), [](ScannedScenario& z) { z.klasse = QStringLiteral("Karriere"); });
    const QString imFahrplan = neu(QStringLiteral("D im Fahrplan"));
    setColumn(t.con, imFahrplan, QStringLiteral("InFahrplan"), QStringLiteral("1"));
    setColumn(t.con, imFahrplan, QStringLiteral("Vorgemerkt"), QStringLiteral("1"));
    neu(QStringLiteral("E neu"), [](ScannedScenario& z) { z.neu = true; });

    AufgabenFilter f;
    f.aufgArt = QStringLiteral("Standard");
    EXPECT_EQ(suche(f),
        (QStringList { QStringLiteral("A Standard"), QStringLiteral("B Fahrplan"), QStringLiteral("D im Fahrplan"),
            QStringLiteral("E neu") }));
    f = {};
    // Excluding rows in the timetable drops D, leaving 4 of the 5 rows.
    f.div = QStringLiteral("In Fahrplan ausschließen");
    EXPECT_FALSE(suche(f).contains(QStringLiteral("D im Fahrplan")));
    EXPECT_EQ(suche(f).size(), 4);
    // Vorgemerkt keeps the rows with that mark set, and D is the one so marked.
    f.div = QStringLiteral("Vorgemerkt");
    EXPECT_EQ(suche(f), QStringList { QStringLiteral("D im Fahrplan") });
    f.div = QStringLiteral("Neue Aufgaben");
    EXPECT_EQ(suche(f), QStringList { QStringLiteral("E neu") });
    f = {};
    // No row here sets the diesel loco, so the category filter returns nothing.
    f.kat = QStringLiteral("Diesel");
    EXPECT_TRUE(suche(f).isEmpty());
}

// Buckets include both their bounds: 30 falls in 0–30, 31 in 31–60 and 180 in 151–180. The über
// 181 bucket covers 181 through 400, so the 401-minute row is in none of the checked buckets.
TEST_F(FinderTest, DurationBucketEdges)
{
    for (const char* dauer : { "30", "31", "180", "181", "400", "401" })
        neu(QStringLiteral("Dauer %1").arg(QLatin1String(dauer)),
            [dauer](ScannedScenario& z) { z.dauer = QLatin1String(dauer); });
    const QList<std::pair<QString, QStringList>> faelle = {
        { QStringLiteral("0 - 30 Minuten"), { QStringLiteral("Dauer 30") } },
        { QStringLiteral("31 - 60 Minuten"), { QStringLiteral("Dauer 31") } },
        { QStringLiteral("151 - 180 Minuten"), { QStringLiteral("Dauer 180") } },
        { QStringLiteral("über 181 Minuten"), { QStringLiteral("Dauer 181"), QStringLiteral("Dauer 400") } },
    };
    for (const auto& [bucket, erwartet] : faelle) {
        AufgabenFilter f;
        f.aufgDauer = bucket;
        EXPECT_EQ(suche(f), erwartet) << bucket.toStdString();
    }
}

// An hour bucket holds both :00 and :59 of its hour; 07:59 belongs to neither the 08 nor the 09
// bucket.
TEST_F(FinderTest, StartHourBucketEdges)
{
    for (const char* zeit : { "07:59", "08:00", "08:59", "09:00" })
        neu(QStringLiteral("Start %1").arg(QLatin1String(zeit)),
            [zeit](ScannedScenario& z) { z.startZeit = QLatin1String(zeit); });
    AufgabenFilter f;
    f.startZeit = QStringLiteral("08:00 - 08:59 Uhr");
    EXPECT_EQ(suche(f), (QStringList { QStringLiteral("Start 08:00"), QStringLiteral("Start 08:59") }));
    f.startZeit = QStringLiteral("09:00 - 09:59 Uhr");
    EXPECT_EQ(suche(f), QStringList { QStringLiteral("Start 09:00") });
    // The list builder yields the same 24 ranges that the window's start-time combo shows.
    EXPECT_EQ(AufgabenSuche::startZeitItems().size(), 24);
    EXPECT_EQ(AufgabenSuche::startZeitItems().first(), QStringLiteral("00:00 - 00:59 Uhr"));
}

// Fragments match anywhere in the name, regardless of letter case. % and _ keep their wildcard
// meaning: Na%zug finds Nachtzug but not "Nach München", 100% still finds itself, and _ stands for
// the single letter ü.
TEST_F(FinderTest, NameFragment)
{
    neu(QStringLiteral("O'Briens Güterzug"));
    neu(QStringLiteral("Nach München"));
    neu(QStringLiteral("100% Dampf"));
    neu(QStringLiteral("Nachtzug"));
    const QList<std::pair<QString, QStringList>> faelle = {
        { QStringLiteral("o'brien"), { QStringLiteral("O'Briens Güterzug") } },
        { QStringLiteral("NACH"), { QStringLiteral("Nach München"), QStringLiteral("Nachtzug") } },
        // "%" and "_" act as wildcards.
        { QStringLiteral("Na%zug"), { QStringLiteral("Nachtzug") } },
        { QStringLiteral("100%"), { QStringLiteral("100% Dampf") } },
        { QStringLiteral("G_terzug"), { QStringLiteral("O'Briens Güterzug") } },
    };
    for (const auto& [fragment, erwartet] : faelle) {
        AufgabenFilter f;
        f.name = fragment;
        EXPECT_EQ(suche(f), erwartet) << fragment.toStdString();
    }
}

// Opening the window fills the weather combo, runs an unfiltered search, selects the first name
// and shows that scenario's detail.
TEST_F(FinderTest, OpeningFillsFiltersListAndDetail)
{
    neu(QStringLiteral("Zeta"), [](ScannedScenario& z) { z.wetter = QStringLiteral("Regen"); });
    const QString erste
        = neu(QStringLiteral("Alpha"), [](ScannedScenario& z) { z.schwierigkeit = QStringLiteral("3"); });
    const QString ohneWetter = neu(QStringLiteral("Ohne Wetter"));
    setColumn(t.con, ohneWetter, QStringLiteral("Wetter"), std::nullopt);
    setColumn(t.con, erste, QStringLiteral("InFahrplan"), QStringLiteral("1"));
    setColumn(t.con, erste, QStringLiteral("Gespeichert"), QString());

    TFrmAufgaben finder(t.context);
    EXPECT_EQ(finder.windowTitle(), QStringLiteral("Aufgaben"));
    auto* wetter = control<QComboBox>(finder, "ComboWetter");
    // The entries are an empty choice first, then the stored weathers. Klar comes from rows left
    // at the helper's default, and Regen from Zeta.
    ASSERT_EQ(wetter->count(), 3);
    EXPECT_EQ(wetter->itemText(0), QString());
    EXPECT_EQ(wetter->itemText(1), QStringLiteral("Klar"));
    EXPECT_EQ(control<QComboBox>(finder, "ComboAufgDauer")->count(), 7);
    EXPECT_EQ(control<QComboBox>(finder, "ComboDiv")->count(), 9);
    EXPECT_EQ(control<QComboBox>(finder, "ComboKat")->currentIndex(), -1);
    auto* liste = control<QComboBox>(finder, "ComboBox1");
    // The row without a weather is hidden, which leaves Alpha and Zeta; Alpha sorts first and is
    // shown.
    EXPECT_EQ(liste->count(), 2);
    EXPECT_EQ(liste->currentText(), QStringLiteral("Alpha"));
    EXPECT_EQ(text(finder, "LabelGefunden"), QStringLiteral("Ich habe 2 Aufgabe(n) Gefunden !"));
    EXPECT_EQ(finder.gezeigteId(), erste);
    EXPECT_FALSE(control<QPushButton>(finder, "ColorButton1")->isHidden());
    EXPECT_EQ(control<QLineEdit>(finder, "Edit2")->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(control<QLineEdit>(finder, "Edit3")->text(), QStringLiteral("Musterstrecke"));
    // 45 and 08:00 are values the helper gives rows that leave duration and start time unchanged.
    EXPECT_EQ(control<QLineEdit>(finder, "Edit7")->text(), QStringLiteral("45"));
    EXPECT_EQ(text(finder, "Label23"), QStringLiteral("08:00"));
    // Label14 reads JA because InFahrplan is 1. Label18 reads <> for the empty Gespeichert value.
    EXPECT_EQ(text(finder, "Label14"), QStringLiteral("JA"));
    EXPECT_EQ(text(finder, "Label15"), QStringLiteral("NEIN"));
    EXPECT_EQ(text(finder, "Label18"), QStringLiteral("<>"));
    EXPECT_EQ(text(finder, "Panel15"), QStringLiteral("BR 101"));
    // With no route properties file for R1 in the simulator folder, the route counts as moved out.
    // The label then reads JA with the colour 255, 85, 89.
    EXPECT_EQ(text(finder, "Ausgelagert"), QStringLiteral("JA"));
    EXPECT_TRUE(control<QLabel>(finder, "Ausgelagert")->styleSheet().contains(QColor(255, 85, 89).name()));
    // Difficulty 3 shows picture number 3 of the image list.
    EXPECT_EQ(control<QLabel>(finder, "Image1")->pixmap().toImage(), TFrmImageList::bild(3).toImage());

    // A difficulty without a picture shows none, never the previous scenario's.
    chooseItem(finder, "ComboWetter", QStringLiteral("Regen"));
    EXPECT_EQ(liste->currentText(), QStringLiteral("Zeta"));
    // The change is made in the database after opening. It is read when ColorButton3 searches
    // again and shows Alpha once more.
    setColumn(t.con, erste, QStringLiteral("Schwierigkeitsgrad"), QStringLiteral("7"));
    control<QPushButton>(finder, "ColorButton3")->click();
    EXPECT_EQ(control<QComboBox>(finder, "ComboWetter")->currentIndex(), -1);
    EXPECT_EQ(liste->currentText(), QStringLiteral("Alpha"));
    EXPECT_TRUE(control<QLabel>(finder, "Image1")->pixmap().isNull());
}

// A search without hits clears the detail: empty name, duration 0, every mark <>, no moved-out
// text, no shown id and a hidden edit button.
TEST_F(FinderTest, EmptyResultShowsEmptyDetail)
{
    neu(QStringLiteral("Alpha"));
    TFrmAufgaben finder(t.context);
    auto* edit1 = control<QLineEdit>(finder, "Edit1");
    edit1->setText(QStringLiteral("gibt es nicht"));
    control<QPushButton>(finder, "Button1")->click();
    EXPECT_EQ(text(finder, "LabelGefunden"), QStringLiteral("Ich habe 0 Aufgabe(n) Gefunden !"));
    EXPECT_EQ(control<QComboBox>(finder, "ComboBox1")->count(), 0);
    EXPECT_EQ(control<QLineEdit>(finder, "Edit2")->text(), QString());
    EXPECT_EQ(control<QLineEdit>(finder, "Edit7")->text(), QStringLiteral("0"));
    for (const char* mark : { "Label14", "Label15", "Label17", "Label18" })
        EXPECT_EQ(text(finder, mark), QStringLiteral("<>"));
    EXPECT_EQ(text(finder, "Ausgelagert"), QString());
    EXPECT_TRUE(finder.gezeigteId().isEmpty());
    EXPECT_TRUE(control<QPushButton>(finder, "ColorButton1")->isHidden());
    // ClearEingabeSuchen empties the name fragment.
    finder.ClearEingabeSuchen();
    EXPECT_TRUE(edit1->text().isEmpty());
}

// The route picture is sought in the simulator's route folder first, then in the moved-out folder.
// The loco picture is found under the simulator folder through the loco's stored folder.
TEST_F(FinderTest, RoutePictureFromSimulatorOrMovedOutFolder)
{
    const QString rw = t.folder(QStringLiteral("RW"));
    const QString out = t.folder(QStringLiteral("Out")) + QLatin1Char('/');
    writeSettings(t.con, rw, out);
    neu(QStringLiteral("Alpha"));

    // With both folders empty, R1 counts as moved out and neither picture exists.
    AufgabenDetail d = AufgabenSuche::zeigeAufgabe(t.con, QStringLiteral("Alpha"));
    EXPECT_TRUE(d.ausgelagert);
    EXPECT_EQ(d.routenBild, AufgabenDetail::RoutenBild::Fehlt);
    EXPECT_TRUE(d.lokBildDatei.isEmpty());

    // A picture under R1/RouteInformation in the moved-out folder is reported as a file.
    writePng(out + QStringLiteral("R1/RouteInformation/image.png"));
    d = AufgabenSuche::zeigeAufgabe(t.con, QStringLiteral("Alpha"));
    EXPECT_EQ(d.routenBild, AufgabenDetail::RoutenBild::Datei);
    EXPECT_TRUE(d.routenBildDatei.startsWith(QDir(out).absolutePath()));

    // The simulator's own picture comes first; one whose first line lacks "PNG" is damaged.
    writeFile(rw + QStringLiteral("/Content/Routes/R1/RouteProperties.xml"), "<x/>");
    // This damaged picture takes precedence over the intact one in the moved-out folder, so Defekt
    // is reported.
    writeFile(rw + QStringLiteral("/Content/Routes/R1/RouteInformation/image.png"), "JFIF\r\nPNG");
    writePng(rw + QStringLiteral("/Assets/P/Q/Info/image.png"));
    d = AufgabenSuche::zeigeAufgabe(t.con, QStringLiteral("Alpha"));
    EXPECT_FALSE(d.ausgelagert);
    EXPECT_EQ(d.routenBild, AufgabenDetail::RoutenBild::Defekt);
    EXPECT_FALSE(d.lokBildDatei.isEmpty());

    // The window reads the same settings, so it also sees the route as present and shows NEIN.
    TFrmAufgaben finder(t.context);
    EXPECT_EQ(text(finder, "Ausgelagert"), QStringLiteral("NEIN"));
}

// Bearbeiten replaces any earlier handed-over id (here alt) with the shown scenario's id and opens
// the editor modally with that scenario loaded.
TEST_F(FinderTest, BearbeitenHandsOverTheShownScenario)
{
    neu(QStringLiteral("Alpha"));
    const QString zweite = neu(QStringLiteral("Beta"));
    uebergebeId(t.con, QStringLiteral("alt"));
    TFrmAufgaben finder(t.context);
    auto* liste = control<QComboBox>(finder, "ComboBox1");
    liste->setCurrentIndex(1);
    Q_EMIT liste->activated(1);
    ASSERT_EQ(finder.gezeigteId(), zweite);

    QString geladen;
    // Runs when the modal editor opens and records the id the editor loaded.
    t.dialogs.onNextModal([&geladen](QObject& window) {
        auto* editor = qobject_cast<TFrmAufgabeBearbeiten*>(&window);
        ASSERT_NE(editor, nullptr);
        geladen = editor->aufgabe().id();
    });
    control<QPushButton>(finder, "ColorButton1")->click();
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { QStringLiteral("TFrmAufgabeBearbeiten") });
    EXPECT_EQ(geladen, zweite);
    // The older handover row is replaced rather than joined by a second one.
    EXPECT_EQ(t.con.count(QStringLiteral("select count(*) from TblUebergabe")), 1);
    EXPECT_EQ(leseUebergabeId(t.con), zweite);
    // The finder refreshes nothing when the editor closes.
    EXPECT_EQ(liste->currentText(), QStringLiteral("Beta"));
}

} // namespace
