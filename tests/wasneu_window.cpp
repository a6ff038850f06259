/*
 * Tests for the TFrmWasNeu window, which lists the scenarios whose Neu column is "1" with route
 * name, scenario name, loco, id, class and creation stamp, and whose buttons bookmark, take over
 * or mark as deleted the ticked rows. Each test seeds TblAufgaben through the fixture's
 * connection, builds the window on the fixture context, clicks buttons by object name, then checks
 * database columns, the shown dialog texts and the list cells. The stamp column shows a display
 * form after opening or deleting, but the stored form after bookmarking or taking over.
 */
#include "scenarios/ui/TFrmWasNeu.h"
#include "tests/statuslists_Fixture.h"

#include <QPushButton>

using namespace statuslists;

namespace {

// Expected message for any action run while no row is ticked; a selected row does not count.
const QString kKeinEintrag = QStringLiteral("Es muss mindestens ein Eintrag ausgewählt sein !");
// Note shown after a confirmed delete, as the second dialog.
const QString kGeloescht
    = QStringLiteral("Als gelöscht markierte Aufgaben findest Du in der Liste der gelöschten Aufgaben");
// Stamp every action writes, equal to the moment fixed in SetUp.
const QString kJetzt = QStringLiteral("2024-03-05 14:07:09");
// List column of the scenario id: the fourth cell in rowTexts, as "R1A" in the first test.
constexpr int kId = 3;
// List column of the creation stamp: the sixth cell in rowTexts.
constexpr int kAngelegt = 5;

class WasNeuWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's sort order outlives the window (see the reopening test), so it is reset
        // here, or one test's column click would reorder the rows of the next.
        sortStateOf(QStringLiteral("TFrmWasNeu")) = SortState {};
        // With the moment fixed, every stamp the actions write equals kJetzt.
        setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
        // Only R1 and R2 get names; a scenario on R9 finds no route and shows an empty route cell.
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
        addRoute(t.con, QStringLiteral("R2"), QStringLiteral("Bernina"));
    }

    // A scenario as an update run adds it: marked new, with its creation stamp.
    void addNew(const QString& id, const QString& route, const QString& name,
        const QString& angelegt = QStringLiteral("2021-03-14 18:05:09"))
    {
        // Neu "1" is what puts the row in the window; the loco and class fill the third and fifth
        // cells.
        addScenario(t.con, id, route, name,
            { { "Neu", QStringLiteral("1") }, { "DatensatzAngelegt", angelegt },
                { "ScenarioClass", QStringLiteral("Standard") }, { "Lok", QStringLiteral("BR 218") } });
    }

    static void click(QDialog& window, const char* button)
    {
        // Buttons are found by object name, so a renamed button fails here with its name in the
        // message.
        auto* knopf = window.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(knopf, nullptr) << button;
        knopf->click();
    }

    // Rows are found by their id cell because the row order depends on the sort.
    static void tick(ReportList& list, const QString& id) { list.setChecked(rowWithCell(list, kId, id), true); }

    TestContext t;
};

} // namespace

TEST_F(WasNeuWindow, OpensWithTheNewScenariosAndTheDisplayStamp)
{
    // R9 has no route row, which gives the empty route cell checked below.
    addNew(QStringLiteral("R1A"), "R1", "Alpha");
    addNew(QStringLiteral("R9B"), "R9", "Ohne Route", QStringLiteral("2021-03-15 08:00:00"));
    // Neu "0" keeps this scenario out of the list, hence two rows.
    addScenario(t.con, QStringLiteral("R1Alt"), "R1", "Alt", { { "Neu", QStringLiteral("0") } });
    TFrmWasNeu w(t.context);
    ReportList* list = listOf(w);

    EXPECT_EQ(w.windowTitle(), "Was ist neu");
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    ASSERT_EQ(list->rowCount(), 2);
    // The scenario without a route has an empty route cell and sorts first.
    EXPECT_EQ(
        list->rowTexts(0), (QStringList { "", "Ohne Route", "BR 218", "R9B", "Standard", "15.03.2021  08:00:00" }));
    // Stored "2021-03-14 18:05:09" is shown as "14.03.2021  18:05:09", with two spaces between
    // date and time.
    EXPECT_EQ(
        list->rowTexts(1), (QStringList { "Albula", "Alpha", "BR 218", "R1A", "Standard", "14.03.2021  18:05:09" }));
    // The id column stays in the list but only one pixel wide.
    EXPECT_EQ(list->columnWidth(kId), 1);
}

TEST_F(WasNeuWindow, BookmarkingActsOnTickedRowsOnlyAndRefillsWithStoredStamps)
{
    addNew(QStringLiteral("R1A"), "R1", "Alpha");
    // The apostrophe checks that the id reaches the write without breaking the statement.
    addNew(QStringLiteral("R1O'Brien"), "R1", "Beta");
    addNew(QStringLiteral("R2C"), "R2", "Gamma");
    TFrmWasNeu w(t.context);
    ReportList* list = listOf(w);
    tick(*list, QStringLiteral("R1O'Brien"));
    list->selectRow(rowWithCell(*list, kId, "R1A")); // selected, not ticked

    click(w, "SelektierteVormerken");

    // Bookmarking ticked rows ends with a single "Erledigt" message.
    EXPECT_EQ(t.dialogs.texts(), (QStringList { "Erledigt" }));
    EXPECT_EQ(columnOf(t.con, "R1O'Brien", "Neu"), "0");
    EXPECT_EQ(columnOf(t.con, "R1O'Brien", "Vorgemerkt"), "1");
    EXPECT_EQ(columnOf(t.con, "R1O'Brien", "VorgemerktDatum"), kJetzt);
    EXPECT_EQ(columnOf(t.con, "R1O'Brien", "DatensatzAktualisiert"), kJetzt);
    // Rows that were neither ticked (R1A was only selected) nor named keep every column as seeded.
    for (const char* untouched : { "R1A", "R2C" }) {
        EXPECT_EQ(columnOf(t.con, untouched, "Neu"), "1");
        EXPECT_EQ(columnOf(t.con, untouched, "Vorgemerkt"), "0");
        EXPECT_EQ(columnOf(t.con, untouched, "DatensatzAktualisiert"), "");
    }
    // The refill drops the bookmarked row because its Neu is now "0".
    EXPECT_EQ(columnTexts(*list, kId), (QStringList { "R1A", "R2C" }));
    // After bookmarking, the refill shows stamps as stored, not in display form.
    EXPECT_EQ(columnTexts(*list, kAngelegt), (QStringList { "2021-03-14 18:05:09", "2021-03-14 18:05:09" }));
    // The refill leaves no row ticked.
    EXPECT_FALSE(list->isChecked(0) || list->isChecked(1));
}

TEST_F(WasNeuWindow, TakingOverClearsTheNewMarkWithoutBookmarking)
{
    addNew(QStringLiteral("R1A"), "R1", "Alpha");
    addNew(QStringLiteral("R2B"), "R2", "Beta");
    TFrmWasNeu w(t.context);
    click(w, "ColorButton4"); // "Alle"

    // ColorButton6 takes over the ticked rows.
    click(w, "ColorButton6");

    EXPECT_EQ(t.dialogs.texts(), (QStringList { "Erledigt" }));
    for (const char* id : { "R1A", "R2B" }) {
        EXPECT_EQ(columnOf(t.con, id, "Neu"), "0");
        EXPECT_EQ(columnOf(t.con, id, "Vorgemerkt"), "0");
        // Taking over writes VorgemerktDatum but leaves Vorgemerkt at "0" and Deleted untouched.
        EXPECT_EQ(columnOf(t.con, id, "VorgemerktDatum"), kJetzt);
        EXPECT_EQ(columnOf(t.con, id, "Deleted"), "");
    }
    // Both rows now have Neu "0", so the list empties.
    EXPECT_EQ(listOf(w)->rowCount(), 0);
}

TEST_F(WasNeuWindow, ActionsWithoutTicksWriteNothing)
{
    addNew(QStringLiteral("R1A"), "R1", "Alpha");
    addNew(QStringLiteral("R2B"), "R2", "Beta");
    TFrmWasNeu w(t.context);
    ReportList* list = listOf(w);
    click(w, "ColorButton4"); // "Alle"
    // All rows unticked again; the selection set next is not a tick.
    click(w, "ColorButton5"); // "Keine"
    list->selectRow(0);

    // Deleting stops before its question and keeps the list as it was.
    click(w, "SelektierteLoeschen");
    // Still the display form: deleting returned before refilling the list.
    EXPECT_EQ(columnTexts(*list, kAngelegt), (QStringList { "14.03.2021  18:05:09", "14.03.2021  18:05:09" }));
    // Bookmarking and taking over still refill, with the stamps as stored.
    click(w, "SelektierteVormerken");
    EXPECT_EQ(columnTexts(*list, kAngelegt), (QStringList { "2021-03-14 18:05:09", "2021-03-14 18:05:09" }));
    click(w, "ColorButton6");

    // One message per action: delete, bookmark and take over each report the missing tick.
    EXPECT_EQ(t.dialogs.texts(), (QStringList { kKeinEintrag, kKeinEintrag, kKeinEintrag }));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE Neu = '1'")), 2);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE DatensatzAktualisiert IS NULL")), 2);
    EXPECT_EQ(list->rowCount(), 2);
}

TEST_F(WasNeuWindow, DeletingAsksAndOnlyNoStops)
{
    // Only No stops the delete; Cancel deletes like Yes.
    const QList<std::pair<DialogAnswer, bool>> cases { { DialogAnswer::Yes, true }, { DialogAnswer::Cancel, true },
        { DialogAnswer::No, false } };
    for (const auto& [answer, deleted] : cases) {
        SCOPED_TRACE(int(answer));
        // A fresh context per answer, so each case starts from its own database and dialog record.
        TestContext c;
        setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))); // the previous context reset it
        addRoute(c.con, QStringLiteral("R1"), QStringLiteral("Albula"));
        addScenario(c.con, QStringLiteral("R1A"), "R1", "Alpha",
            { { "Neu", QStringLiteral("1") }, { "DatensatzAngelegt", QStringLiteral("2021-03-14 18:05:09") } });
        addScenario(c.con, QStringLiteral("R1B"), "R1", "Beta",
            { { "Neu", QStringLiteral("1") }, { "DatensatzAngelegt", QStringLiteral("2021-03-14 18:05:09") } });
        TFrmWasNeu w(c.context);
        ReportList* list = listOf(w);
        list->setChecked(rowWithCell(*list, kId, "R1A"), true);
        // The queued answer is given to the next question dialog.
        c.dialogs.answer(answer);

        click(w, "SelektierteLoeschen");

        // A confirmed delete shows the question and then kGeloescht; a refused one shows only the
        // question.
        ASSERT_EQ(c.dialogs.shown().size(), deleted ? 2 : 1);
        const ShownDialog& frage = c.dialogs.shown().first();
        EXPECT_EQ(frage.title, "Aufgaben als gelöscht markieren !");
        EXPECT_EQ(frage.text, "Jetzt diesen Status setzen ?");
        EXPECT_EQ(frage.buttons, (QStringList { "Ja", "Nein" }));
        EXPECT_EQ(frage.questionKind, DialogKind::Confirmation);
        EXPECT_EQ(frage.buttonSet, DialogButtons::YesNo);
        // The delete sets Deleted "1", clears Neu and stamps DatensatzAktualisiert, on the ticked
        // row only.
        EXPECT_EQ(columnOf(c.con, "R1A", "Deleted"), deleted ? "1" : "");
        EXPECT_EQ(columnOf(c.con, "R1A", "Neu"), deleted ? "0" : "1");
        EXPECT_EQ(columnOf(c.con, "R1A", "DatensatzAktualisiert"), deleted ? kJetzt : "");
        EXPECT_EQ(columnOf(c.con, "R1B", "Deleted"), "");
        if (deleted) {
            EXPECT_EQ(c.dialogs.shown().last().text, kGeloescht);
            // After a delete the list is refilled, leaving the unticked R1B.
            EXPECT_EQ(columnTexts(*list, kId), (QStringList { "R1B" }));
        } else {
            // A refused delete keeps the list and its tick as they were.
            EXPECT_TRUE(list->isChecked(rowWithCell(*list, kId, "R1A")));
        }
    }
}

TEST_F(WasNeuWindow, StampFormFollowsTheLastFill)
{
    addNew(QStringLiteral("R1A"), "R1", "Alpha");
    addNew(QStringLiteral("R1B"), "R1", "Beta");
    addNew(QStringLiteral("R1C"), "R1", "Gamma");
    TFrmWasNeu w(t.context);
    ReportList* list = listOf(w);
    tick(*list, QStringLiteral("R1A"));
    click(w, "SelektierteVormerken");
    // Bookmarking R1A leaves R1B and R1C in stored form.
    EXPECT_EQ(columnTexts(*list, kAngelegt), (QStringList { "2021-03-14 18:05:09", "2021-03-14 18:05:09" }));

    tick(*list, QStringLiteral("R1B"));
    t.dialogs.answer(DialogAnswer::Yes);
    click(w, "SelektierteLoeschen");
    // A delete then refills with display form, so the form follows whichever action filled last.
    EXPECT_EQ(columnTexts(*list, kAngelegt), (QStringList { "14.03.2021  18:05:09" }));
}

TEST_F(WasNeuWindow, SortByScenarioSurvivesActionsAndReopening)
{
    // Statement order (newest first) differs from both the route and the scenario order.
    addNew(QStringLiteral("R2X"), "R2", "Cottbus", QStringLiteral("2021-03-14 18:00:03"));
    // Newest first gives R2W, R2X, R1Y, R1Z; sorted by route (Albula before Bernina) with ties
    // kept, that is R1Y Bautzen, R1Z Aachen, R2W Dresden, R2X Cottbus.
    addNew(QStringLiteral("R1Y"), "R1", "Bautzen", QStringLiteral("2021-03-14 18:00:02"));
    addNew(QStringLiteral("R1Z"), "R1", "Aachen", QStringLiteral("2021-03-14 18:00:01"));
    addNew(QStringLiteral("R2W"), "R2", "Dresden", QStringLiteral("2021-03-14 18:00:04"));
    {
        TFrmWasNeu w(t.context);
        ReportList* list = listOf(w);
        // Route order, ties in statement order.
        EXPECT_EQ(columnTexts(*list, 1), (QStringList { "Bautzen", "Aachen", "Dresden", "Cottbus" }));
        // A click on column 1 sorts by scenario name.
        w.ListView1ColumnClick(1);
        EXPECT_EQ(columnTexts(*list, 1), (QStringList { "Aachen", "Bautzen", "Cottbus", "Dresden" }));
        tick(*list, QStringLiteral("R1Y"));
        click(w, "ColorButton6");
        // Taking over R1Y removes Bautzen, and the refill keeps the name order.
        EXPECT_EQ(columnTexts(*list, 1), (QStringList { "Aachen", "Cottbus", "Dresden" }));
    }
    // The sort state is kept under the window's name, so a new window opens in the same order.
    TFrmWasNeu reopened(t.context);
    EXPECT_EQ(columnTexts(*listOf(reopened), 1), (QStringList { "Aachen", "Cottbus", "Dresden" }));
}

TEST_F(WasNeuWindow, EmptyListStaysEmpty)
{
    TFrmWasNeu w(t.context);
    EXPECT_EQ(listOf(w)->rowCount(), 0);
    // With no rows, bookmarking only reports the missing tick.
    click(w, "SelektierteVormerken");
    EXPECT_EQ(t.dialogs.texts(), (QStringList { kKeinEintrag }));
    EXPECT_EQ(listOf(w)->rowCount(), 0);
}
