// The simulator's results where the player looks at a scenario: the finder's detail line and its two
// filters, the editor's lines, and taking a completion over into the player's own mark.

#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowControls.h"

#include "scenarios/AufgabenSuche.h"
#include "scenarios/ImTsUebernahme.h"
#include "scenarios/SimulatorResultText.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Handover.h"
#include "store/SimulatorDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace scenariorows;
using SimulatorDatabase::Eintrag;

// A fixed moment that the fixture sets through setMomentForTesting. kJetztStempel is the same
// moment in the stored "yyyy-MM-dd HH:mm:ss" form, so each date the program writes while taking a
// completion over can be compared as plain text.
const QDateTime kJetzt(QDate(2024, 3, 5), QTime(14, 7, 9));
const QString kJetztStempel = QStringLiteral("2024-03-05 14:07:09");
const QString kErfolg = SimulatorDatabase::completedSuccessfully();

TEST(SimResultsText, LinesForEachCompletion)
{
    // Builds an entry for route R and scenario S with no save stamp, so only the result line
    // depends on the case.
    const auto mit = [](const QString& abschluss, std::optional<qint64> punkte, std::optional<qint64> medaillen) {
        return std::optional<Eintrag>(
            Eintrag { QStringLiteral("R"), QStringLiteral("S"), abschluss, punkte, medaillen, {} });
    };
    // Each case pairs an entry with its expected line. A count of 1 gives the singular ("1 Punkt,
    // 1 Medaille"), and missing counts are left out. Failed and not-completed results show no
    // counts even when given (10 points). An empty completion, which means only a save is known,
    // gives an empty line, and so does no entry at all.
    const struct
    {
        std::optional<Eintrag> eintrag;
        QString zeile;
    } faelle[] = {
        { mit(kErfolg, 85, 3), QStringLiteral("Im TS: erfolgreich abgeschlossen, 85 Punkte, 3 Medaillen") },
        { mit(kErfolg, 1, 1), QStringLiteral("Im TS: erfolgreich abgeschlossen, 1 Punkt, 1 Medaille") },
        { mit(kErfolg, std::nullopt, std::nullopt), QStringLiteral("Im TS: erfolgreich abgeschlossen") },
        { mit(SimulatorDatabase::completedFailed(), 10, 0), QStringLiteral("Im TS: nicht bestanden") },
        { mit(SimulatorDatabase::notCompleted(), 0, 0), QStringLiteral("Im TS: noch nicht abgeschlossen") },
        { mit(QString(), std::nullopt, std::nullopt), QString() }, // only a save is known
        { std::nullopt, QString() },
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(SimulatorResultText::ergebnisZeile(fall.eintrag), fall.zeile) << fall.zeile.toStdString();

    // The save line rearranges the stored stamp 2012-05-03 14:07:09 into 03.05.2012, two blanks,
    // then the time, the same form AnzeigeDatum produces. An empty stamp yields no line rather
    // than bare separators.
    Eintrag gespeichert { QStringLiteral("R"), QStringLiteral("S"), {}, {}, {}, QStringLiteral("2012-05-03 14:07:09") };
    EXPECT_EQ(SimulatorResultText::gespeichertZeile(gespeichert),
        QStringLiteral("Im TS zuletzt gespeichert: 03.05.2012  14:07:09"));
    gespeichert.ZuletztGespeichert.clear();
    EXPECT_EQ(SimulatorResultText::gespeichertZeile(gespeichert), QString());
}

// Each test gets its own context at the fixed moment, with route R1 and two locos whose
// categories, Electric and Diesel, are what ComboKat filters on.
class SimResultsWindows : public ::testing::Test
{
protected:
    SimResultsWindows()
    {
        setMomentForTesting(kJetzt);
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"));
        addLoco(t.con, QStringLiteral("V 200"), QStringLiteral("Diesel"));
    }

    // A scenario of route R1 and, when given, what the simulator recorded for it.
    QString neu(const QString& scenario, const QString& name, const QString& abschluss = {},
        const QString& lok = QStringLiteral("BR 101"))
    {
        // Only scenario, name and loco are set. The route is whatever ScannedScenario carries, and
        // the simulator row is keyed with that same value.
        ScannedScenario z;
        z.scenario = scenario;
        z.name = name;
        z.lok = lok;
        addScanned(t.con, z);
        // A scenario gets a simulator row only when a completion is given, and then always with 50
        // points, 2 medals and the save stamp 2024-01-02 03:04:05, which the editor test expects
        // back. Rows are only collected here and stored later by speichereImTs.
        if (!abschluss.isEmpty())
            imTs.insert(SimulatorDatabase::key(z.route, scenario),
                Eintrag { z.route, scenario, abschluss, 50, 2, QStringLiteral("2024-01-02 03:04:05") });
        return z.id();
    }
    // The stored table is passed as the old state and the collected rows as the new one, the same
    // call the update run uses. Any row the fixture did not add is therefore dropped.
    void speichereImTs() { SimulatorDatabase::speichere(t.con, SimulatorDatabase::ladeAlle(t.con), imTs); }

    // Reads one column of the scenario's row as text, so the tests compare "0", "1" and stamps
    // literally.
    QString wert(const QString& id, const char* spalte) { return columnOf(t.con, id, QString::fromLatin1(spalte)); }

    TestContext t;
    QHash<QString, Eintrag> imTs;
};

// Five scenarios cover success, failure, not completed, no simulator row at all, and a success
// with the Diesel loco.
TEST_F(SimResultsWindows, TheTwoFiltersWorkTogetherWithTheOthers)
{
    neu(QStringLiteral("S1"), QStringLiteral("A erfolgreich"), kErfolg);
    neu(QStringLiteral("S2"), QStringLiteral("B nicht bestanden"), SimulatorDatabase::completedFailed());
    neu(QStringLiteral("S3"), QStringLiteral("C offen"), SimulatorDatabase::notCompleted());
    neu(QStringLiteral("S4"), QStringLiteral("D nie gespielt"));
    neu(QStringLiteral("S5"), QStringLiteral("E erfolgreich Diesel"), kErfolg, QStringLiteral("V 200"));
    speichereImTs();

    TFrmAufgaben finder(t.context);
    // The two simulator items must sit next to each other in this order in the ComboDiv list.
    const QStringList items = AufgabenSuche::divItems();
    const qsizetype imTs = items.indexOf(QStringLiteral("Im TS abgeschlossen"));
    ASSERT_GE(imTs, 0);
    EXPECT_EQ(items.mid(imTs, 2),
        (QStringList { QStringLiteral("Im TS abgeschlossen"), QStringLiteral("Im TS nicht abgeschlossen") }));
    // AlleUebernehmen stays hidden until the finder lists successful simulator results.
    EXPECT_FALSE(control<QPushButton>(finder, "AlleUebernehmen")->isVisibleTo(&finder));

    // Only A and E count as completed: the failed and the not-completed rows do not.
    chooseItem(finder, "ComboDiv", QStringLiteral("Im TS abgeschlossen"));
    EXPECT_EQ(comboItems(finder, "ComboBox1"),
        (QStringList { QStringLiteral("A erfolgreich"), QStringLiteral("E erfolgreich Diesel") }));
    EXPECT_TRUE(control<QPushButton>(finder, "AlleUebernehmen")->isVisibleTo(&finder));
    // The category filter narrows the simulator filter further instead of replacing it, which
    // leaves only E.
    chooseItem(finder, "ComboKat", QStringLiteral("Diesel"));
    EXPECT_EQ(comboItems(finder, "ComboBox1"), (QStringList { QStringLiteral("E erfolgreich Diesel") }));

    // The opposite item lists failed, not-completed and never-played scenarios. With Diesel still
    // chosen, none of them is left, and the take-over button is hidden again.
    chooseItem(finder, "ComboDiv", QStringLiteral("Im TS nicht abgeschlossen"));
    EXPECT_EQ(comboItems(finder, "ComboBox1"), QStringList());
    EXPECT_FALSE(control<QPushButton>(finder, "AlleUebernehmen")->isVisibleTo(&finder));
    chooseItem(finder, "ComboKat", QStringLiteral("Electric"));
    EXPECT_EQ(comboItems(finder, "ComboBox1"),
        (QStringList {
            QStringLiteral("B nicht bestanden"), QStringLiteral("C offen"), QStringLiteral("D nie gespielt") }));

    // The shown scenario's line in the detail area.
    EXPECT_EQ(control<QLabel>(finder, "ImTsErgebnis")->text(), QStringLiteral("Im TS: nicht bestanden"));
    // Choosing D and emitting activated acts like a user choice. D has no simulator row, so the
    // detail line becomes empty.
    const QString& ohne = QStringLiteral("D nie gespielt");
    auto* namen = control<QComboBox>(finder, "ComboBox1");
    namen->setCurrentIndex(namen->findText(ohne));
    Q_EMIT namen->activated(namen->currentIndex());
    EXPECT_EQ(control<QLabel>(finder, "ImTsErgebnis")->text(), QString());
}

TEST_F(SimResultsWindows, EditorShowsTheResultAndTakesTheCompletionOverLikeTheBox)
{
    const QString id = neu(QStringLiteral("S1"), QStringLiteral("A"), kErfolg);
    // Schedule and saved flags are set so the saved record can show that the take-over clears
    // them.
    setColumn(t.con, id, QStringLiteral("InFahrplan"), QStringLiteral("1"));
    setColumn(t.con, id, QStringLiteral("InFahrplanAufgenommen"), QStringLiteral("2020-01-01 00:00:00"));
    setColumn(t.con, id, QStringLiteral("Gespeichert"), QStringLiteral("1"));
    speichereImTs();

    // The id is handed over before the editor is built, so the editor opens on this scenario.
    uebergebeId(t.con, id);
    TFrmAufgabeBearbeiten editor(t.context);
    EXPECT_EQ(control<QLabel>(editor, "ImTsErgebnis")->text(),
        QStringLiteral("Im TS: erfolgreich abgeschlossen, 50 Punkte, 2 Medaillen"));
    EXPECT_EQ(control<QLabel>(editor, "ImTsGespeichert")->text(),
        QStringLiteral("Im TS zuletzt gespeichert: 02.01.2024  03:04:05"));
    auto* knopf = control<QPushButton>(editor, "ImTsUebernehmen");
    EXPECT_TRUE(knopf->isVisibleTo(&editor));
    // The completion box is still off while the simulator reports success, and that is why the
    // button is offered.
    EXPECT_FALSE(control<QCheckBox>(editor, "CheckBox3")->isChecked());

    // Clicking ticks CheckBox3 only, leaves CheckBox2 and CheckBox4 off, and hides the button so
    // it cannot be taken over twice.
    knopf->click();
    EXPECT_TRUE(control<QCheckBox>(editor, "CheckBox3")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(editor, "CheckBox2")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(editor, "CheckBox4")->isChecked());
    EXPECT_FALSE(knopf->isVisibleTo(&editor));
    // Queued for the question that the Speichern click raises. Without a Yes, nothing would be
    // stored.
    t.dialogs.answer(DialogAnswer::Yes); // "Änderungen speichern ?"
    control<QPushButton>(editor, "Speichern")->click();

    // The completion date, last-driven and record-updated columns all get the fixed moment, and
    // the schedule and saved flags are reset.
    EXPECT_EQ(wert(id, "AufgabeAbgeschlossen"), QStringLiteral("1"));
    EXPECT_EQ(wert(id, "AufgAbgDatum"), kJetztStempel);
    EXPECT_EQ(wert(id, "ZuletztGefahren"), kJetztStempel);
    EXPECT_EQ(wert(id, "DatensatzAktualisiert"), kJetztStempel);
    EXPECT_EQ(wert(id, "InFahrplan"), QStringLiteral("0"));
    EXPECT_EQ(wert(id, "InFahrplanAufgenommen"), QString());
    EXPECT_EQ(wert(id, "Gespeichert"), QStringLiteral("0"));
}

TEST_F(SimResultsWindows, EditorOffersNoTakeOverWithoutASuccessOrWithTheMarkSet)
{
    // Three scenarios that must not offer the button: one already marked, one failed, and one
    // without a simulator row.
    const QString markiert = neu(QStringLiteral("S1"), QStringLiteral("A"), kErfolg);
    setColumn(t.con, markiert, QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("1"));
    const QString nichtBestanden = neu(QStringLiteral("S2"), QStringLiteral("B"), SimulatorDatabase::completedFailed());
    const QString ohne = neu(QStringLiteral("S3"), QStringLiteral("C"));
    speichereImTs();
    for (const QString& id : { markiert, nichtBestanden, ohne }) {
        uebergebeId(t.con, id);
        TFrmAufgabeBearbeiten editor(t.context);
        EXPECT_FALSE(control<QPushButton>(editor, "ImTsUebernehmen")->isVisibleTo(&editor)) << id.toStdString();
        // Without a simulator row, both lines are hidden rather than shown empty.
        if (id == ohne) {
            EXPECT_FALSE(control<QLabel>(editor, "ImTsErgebnis")->isVisibleTo(&editor));
            EXPECT_FALSE(control<QLabel>(editor, "ImTsGespeichert")->isVisibleTo(&editor));
        }
        control<QPushButton>(editor, "Speichern")->click();
    }
    // Saving neither clears the existing mark nor sets one for the failed result.
    EXPECT_EQ(wert(markiert, "AufgabeAbgeschlossen"), QStringLiteral("1"));
    EXPECT_EQ(wert(nichtBestanden, "AufgabeAbgeschlossen"), QStringLiteral("0"));
}

TEST_F(SimResultsWindows, AlleUebernehmenMarksTheListedScenariosThatLackTheMark)
{
    // offen2 is also in the schedule, to show those flags being cleared. schon is already marked
    // with an old date that must survive, and fremd is not completed in the simulator.
    const QString offen1 = neu(QStringLiteral("S1"), QStringLiteral("A"), kErfolg);
    const QString offen2 = neu(QStringLiteral("S2"), QStringLiteral("B"), kErfolg);
    const QString schon = neu(QStringLiteral("S3"), QStringLiteral("C"), kErfolg);
    const QString fremd = neu(QStringLiteral("S4"), QStringLiteral("D"), SimulatorDatabase::notCompleted());
    setColumn(t.con, offen2, QStringLiteral("InFahrplan"), QStringLiteral("1"));
    setColumn(t.con, offen2, QStringLiteral("InFahrplanAufgenommen"), QStringLiteral("2020-01-01 00:00:00"));
    setColumn(t.con, schon, QStringLiteral("AufgabeAbgeschlossen"), QStringLiteral("1"));
    setColumn(t.con, schon, QStringLiteral("AufgAbgDatum"), QStringLiteral("2019-09-09 09:09:09"));
    speichereImTs();

    TFrmAufgaben finder(t.context);
    chooseItem(finder, "ComboDiv", QStringLiteral("Im TS abgeschlossen"));
    // Answering No to the question leaves every row untouched.
    t.dialogs.answer(DialogAnswer::No);
    control<QPushButton>(finder, "AlleUebernehmen")->click();
    EXPECT_EQ(wert(offen1, "AufgabeAbgeschlossen"), QStringLiteral("0"));

    t.dialogs.answer(DialogAnswer::Yes);
    control<QPushButton>(finder, "AlleUebernehmen")->click();
    // The question counts only offen1 and offen2. schon already carries the mark, and fremd is not
    // listed under this filter.
    EXPECT_TRUE(t.dialogs.texts().contains(QStringLiteral("2 Aufgaben als abgeschlossen markieren?")))
        << t.dialogs.texts().join(QStringLiteral(" | ")).toStdString();
    for (const QString& id : { offen1, offen2 }) {
        EXPECT_EQ(wert(id, "AufgabeAbgeschlossen"), QStringLiteral("1"));
        EXPECT_EQ(wert(id, "AufgAbgDatum"), kJetztStempel);
        EXPECT_EQ(wert(id, "ZuletztGefahren"), kJetztStempel);
        EXPECT_EQ(wert(id, "DatensatzAktualisiert"), kJetztStempel);
        EXPECT_EQ(wert(id, "InFahrplan"), QStringLiteral("0"));
        EXPECT_EQ(wert(id, "InFahrplanAufgenommen"), QString());
    }
    // Rows that were already marked keep their original completion date.
    EXPECT_EQ(wert(schon, "AufgAbgDatum"), QStringLiteral("2019-09-09 09:09:09"));
    EXPECT_EQ(wert(fremd, "AufgabeAbgeschlossen"), QStringLiteral("0"));

    // Nothing left to take over; and the simulator's data never clears a mark.
    control<QPushButton>(finder, "AlleUebernehmen")->click();
    // A third click finds nothing left to mark and says so instead of asking.
    EXPECT_TRUE(t.dialogs.texts().last().contains(QStringLiteral("bereits als abgeschlossen")));
    // Marking under the not-completed filter throws FkError rather than clearing marks.
    AufgabenFilter andere;
    andere.div = AufgabenSuche::imTsNichtAbgeschlossenItem();
    EXPECT_THROW(ImTsUebernahme::markiereAlle(t.con, andere), FkError);
}

TEST_F(SimResultsWindows, AlleUebernehmenIsOneTransaction)
{
    // Two rows to mark. A trigger on the second one aborts any update to it.
    const QString a = neu(QStringLiteral("S1"), QStringLiteral("A"), kErfolg);
    const QString b = neu(QStringLiteral("S2"), QStringLiteral("B"), kErfolg);
    speichereImTs();
    // The second row refuses the change: the first must not keep its mark.
    t.con.execute(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON TblAufgaben WHEN new.id = '") + b
        + QStringLiteral("' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    AufgabenFilter filter;
    filter.div = AufgabenSuche::imTsAbgeschlossenItem();
    // The failure must roll back the first row's mark too and leave no transaction open.
    EXPECT_THROW(ImTsUebernahme::markiereAlle(t.con, filter), FkError);
    EXPECT_FALSE(t.con.inTransaction());
    EXPECT_EQ(wert(a, "AufgabeAbgeschlossen"), QStringLiteral("0"));

    // Through the window, the abort text appears as the last dialog, and the first row is still
    // unmarked.
    TFrmAufgaben finder(t.context);
    chooseItem(finder, "ComboDiv", QStringLiteral("Im TS abgeschlossen"));
    t.dialogs.answer(DialogAnswer::Yes);
    control<QPushButton>(finder, "AlleUebernehmen")->click();
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("gesperrt"));
    EXPECT_EQ(wert(a, "AufgabeAbgeschlossen"), QStringLiteral("0"));
}

} // namespace
