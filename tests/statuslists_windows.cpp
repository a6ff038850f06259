/*
 * Drives the timetable, bookmark and completed-scenario windows through buttons, header clicks and
 * row activation, using a seeded test database. Before each test the fixture resets the sort state
 * that sortStateOf keeps per window class across window instances, and it adds two routes.
 * addMarked seeds one scenario with a flag and a dated stamp, and click presses a child button
 * found by its object name. An editor opening is caught through t.dialogs.onNextModal: the
 * callback reads the handed-over id with leseUebergabeId and changes the database as the editor
 * would. Each test then checks what the window reloaded and which messages reached
 * t.dialogs.texts().
 */
#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "store/Handover.h"
#include "tests/statuslists_Fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <functional>

using namespace statuslists;

namespace {

// Messages are compared as whole texts, including the blank before the exclamation mark.
const QString kLeer = QStringLiteral("Die Liste ist leer !");
const QString kKeinEintrag = QStringLiteral("Es muss mindestens ein Eintrag ausgewählt sein !");

class StatusListsWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // sortStateOf returns state that outlives the windows (BookmarkSortStateSurvivesReopening
        // relies on this). Without this reset a sort left by an earlier test would change the row
        // order here.
        for (const char* window : { "TFrmFahrplan", "TFrmVormerkungen", "TFrmAbgeschlossene" })
            sortStateOf(QLatin1String(window)) = SortState {};
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
        addRoute(t.con, QStringLiteral("R2"), QStringLiteral("Bernina"));
    }

    // A scenario carrying one mark, stamped with the given day of March 2024.
    void addMarked(const char* flag, const char* stampColumn, const QString& id, const QString& route,
        const QString& name, int day)
    {
        // The day is padded to two digits, so text order matches time order: day 3 gives
        // "2024-03-03 12:00:00".
        addScenario(t.con, id, route, name,
            { { flag, QStringLiteral("1") },
                { stampColumn, QStringLiteral("2024-03-%1 12:00:00").arg(day, 2, 10, QLatin1Char('0')) } });
    }

    // An ASSERT inside a helper returning void only leaves the helper; the calling test goes on
    // after a missing button.
    static void click(QDialog& window, const char* button)
    {
        auto* knopf = window.findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(knopf, nullptr) << button;
        knopf->click();
    }

    // A member, so the context exists before SetUp runs and lasts for the whole test.
    TestContext t;
};

} // namespace

TEST_F(StatusListsWindow, ColumnsAndButtonsOfTheThreeWindows)
{
    TFrmFahrplan fahrplan(t.context);
    TFrmVormerkungen vormerkungen(t.context);
    TFrmAbgeschlossene abgeschlossene(t.context);
    struct Case
    {
        QDialog& window;
        QString caption;
        QSize size;
        QStringList headers;
        int idColumn;
        QStringList buttons;
    };
    // idColumn is where each window shows the scenario id: first in two windows, fourth in the
    // bookmark list.
    const QList<Case> cases {
        { fahrplan, "Fahrplan", { 1434, 858 },
            { "ID", "Route", "Aufgabe", "Spielerlok", "Dauer", "Wetter", "Startzeit", "Aufgenommen", "Aufgabenart",
                "Gespeichert" },
            0, { "ColorButton1", "ColorButton2" } },
        { vormerkungen, "Vormerkungen", { 1417, 818 },
            { "Route", "Aufgabe", "Spielerlok", "ID", "Dauer", "Wetter", "Startzeit", "Vorgemerkt", "Aufgabenart" }, 3,
            { "ColorButton1", "ColorButton2", "ColorButton3", "ColorButton4" } },
        { abgeschlossene, "Abgeschlossene Aufgaben", { 1407, 804 },
            { "ID", "Route", "Aufgabe", "Spielerlok", "Dauer", "Wetter", "Startzeit", "Abgeschlossen", "Aufgabenart",
                "Bewertung" },
            0, { "ColorButton1" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(c.window.windowTitle(), c.caption);
        EXPECT_EQ(c.window.size(), c.size);
        // The windows carry no close button in their frame.
        EXPECT_FALSE(c.window.windowFlags() & Qt::WindowCloseButtonHint);
        ReportList* list = listOf(c.window);
        ASSERT_NE(list, nullptr);
        QStringList headers;
        for (int i = 0; i < list->columnCount(); ++i)
            headers << list->headerItem()->text(i);
        EXPECT_EQ(headers, c.headers);
        // The id column exists but is held at a width of one pixel.
        EXPECT_EQ(list->header()->sectionSize(c.idColumn), 1);
        // Column 1 is 285 wide in all three windows, whether its header is Route or Aufgabe.
        EXPECT_EQ(list->columnWidth(1), 285);
        for (const QString& button : c.buttons)
            EXPECT_NE(c.window.findChild<QPushButton*>(button), nullptr) << button.toStdString();
    }
}

TEST_F(StatusListsWindow, EmptyListsAnswerTheEditorRequestWithAMessage)
{
    // Each window is built on a database with no marked scenarios. The timetable is asked for the
    // editor through its button, the other two through a double click.
    const QList<std::function<void()>> requests {
        [this] {
            TFrmFahrplan w(t.context);
            EXPECT_EQ(listOf(w)->rowCount(), 0);
            click(w, "ColorButton2");
        },
        [this] {
            TFrmVormerkungen w(t.context);
            EXPECT_EQ(listOf(w)->rowCount(), 0);
            w.ListView1DblClick();
        },
        [this] {
            TFrmAbgeschlossene w(t.context);
            EXPECT_EQ(listOf(w)->rowCount(), 0);
            w.ListView1DblClick();
        },
    };
    for (const auto& request : requests)
        request();
    // One empty-list message per window and no editor opened.
    EXPECT_EQ(t.dialogs.texts(), (QStringList { kLeer, kLeer, kLeer }));
    EXPECT_TRUE(t.dialogs.modalWindows().isEmpty());
}

TEST_F(StatusListsWindow, TimetableHandsTheSelectedIdOverAndRefillsAfterTheEditor)
{
    // An apostrophe in the id shows that it reaches the hand-over table unchanged.
    const QString apostroph = QStringLiteral("R1O'Brien's Run");
    addMarked("InFahrplan", "InFahrplanAufgenommen", QStringLiteral("R1Erster"), "R1", "Erster", 1);
    addMarked("InFahrplan", "InFahrplanAufgenommen", apostroph, "R1", "O'Brien", 2);
    TFrmFahrplan w(t.context);
    ReportList* list = listOf(w);
    // The later stamp (day 2) comes first.
    ASSERT_EQ(columnTexts(*list, 0), (QStringList { apostroph, "R1Erster" }));

    // In the editor the player takes the scenario out of the timetable.
    QString handedOver;
    // Stands in for the editor: it reads the handed-over id and takes that scenario out of the
    // timetable.
    t.dialogs.onNextModal([&](QObject&) {
        handedOver = leseUebergabeId(t.con);
        t.con.execute(QStringLiteral("UPDATE TblAufgaben SET InFahrplan = '0' WHERE id = :id"),
            { { QStringLiteral("id"), handedOver } });
    });
    // Row 0 holds the apostrophe id, per the order checked above.
    list->selectRow(0);
    click(w, "ColorButton2");

    EXPECT_EQ(handedOver, apostroph);
    // Exactly one modal window was opened, named by its class: the scenario editor.
    EXPECT_EQ(t.dialogs.modalWindows(), (QStringList { "TFrmAufgabeBearbeiten" }));
    // The timetable refills after the editor closes, so the scenario taken out no longer shows.
    EXPECT_EQ(columnTexts(*list, 0), (QStringList { "R1Erster" }));
    EXPECT_TRUE(t.dialogs.texts().isEmpty());
}

TEST_F(StatusListsWindow, CompletedListKeepsItsRowsUntilReopened)
{
    // Day 2 is newer, so R2Neu is listed first.
    addMarked("AufgabeAbgeschlossen", "AufgAbgDatum", QStringLiteral("R1Alt"), "R1", "Alt", 1);
    addMarked("AufgabeAbgeschlossen", "AufgAbgDatum", QStringLiteral("R2Neu"), "R2", "Neu", 2);
    TFrmAbgeschlossene w(t.context);
    ReportList* list = listOf(w);

    QString handedOver;
    t.dialogs.onNextModal([&](QObject&) {
        handedOver = leseUebergabeId(t.con);
        t.con.execute(QStringLiteral("UPDATE TblAufgaben SET AufgabeAbgeschlossen = '0' WHERE id = :id"),
            { { QStringLiteral("id"), handedOver } });
    });
    // The row is chosen by its id rather than by position.
    list->selectRow(rowWithCell(*list, 0, "R1Alt"));
    // Emitting the signal directly takes the same path as a double click on the row.
    Q_EMIT list->rowActivated();

    EXPECT_EQ(handedOver, "R1Alt");
    EXPECT_EQ(t.dialogs.modalWindows(), (QStringList { "TFrmAufgabeBearbeiten" }));
    // The completed list does not refill after the editor: R1Alt stays although its mark was
    // cleared.
    EXPECT_EQ(columnTexts(*list, 0), (QStringList { "R2Neu", "R1Alt" }));

    // A new window reads the table again, so only R2Neu remains.
    TFrmAbgeschlossene reopened(t.context);
    EXPECT_EQ(columnTexts(*listOf(reopened), 0), (QStringList { "R2Neu" }));
}

TEST_F(StatusListsWindow, BookmarkEditorGetsTheFirstSelectedRowAndTheListIsRefilled)
{
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R2Zwei"), "R2", "Zwei", 1);
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1Eins"), "R1", "Eins", 2);
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1Drei"), "R1", "Drei", 3);
    TFrmVormerkungen w(t.context);
    ReportList* list = listOf(w);
    // Sorted by route while filling; equal routes keep the statement's order (newest first).
    ASSERT_EQ(columnTexts(*list, 3), (QStringList { "R1Drei", "R1Eins", "R2Zwei" }));

    QString handedOver;
    t.dialogs.onNextModal([&](QObject&) {
        handedOver = leseUebergabeId(t.con);
        t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Vorgemerkt = '0' WHERE id = :id"),
            { { QStringLiteral("id"), handedOver } });
    });
    // Rows 2 and 1 are selected in that order. The editor gets row 1 ("R1Eins"), the first
    // selected row by position, not the first one clicked.
    list->topLevelItem(2)->setSelected(true);
    list->topLevelItem(1)->setSelected(true);
    Q_EMIT list->rowActivated();

    EXPECT_EQ(handedOver, "R1Eins");
    // The list is refilled after the editor, so the scenario whose bookmark was cleared is gone.
    EXPECT_EQ(columnTexts(*list, 3), (QStringList { "R1Drei", "R2Zwei" }));
}

TEST_F(StatusListsWindow, TakeOverClearsExactlyTheTickedBookmarks)
{
    // Fixes the moment written by the take-over, so the stamps are compared exactly.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    const QString apostroph = QStringLiteral("R1O'Brien's Run");
    const QStringList ids { "R1A", "R1B", apostroph, "R2D", "R2E" };
    for (int i = 0; i < ids.size(); ++i) {
        // left(2) gives the route "R1" or "R2", the apostrophe id included. i + 1 dates the five
        // rows on days 1 to 5.
        addScenario(t.con, ids[i], ids[i].left(2), ids[i],
            { { "Vorgemerkt", QStringLiteral("1") }, { "Neu", QStringLiteral("1") },
                { "VorgemerktDatum", QStringLiteral("2024-01-0%1 00:00:00").arg(i + 1) } });
    }
    TFrmVormerkungen w(t.context);
    ReportList* list = listOf(w);
    const QStringList ticked { "R1A", apostroph, "R2E" };
    // Only the check boxes decide what the take-over clears; rows are found by the id in column 3.
    for (const QString& id : ticked)
        list->setChecked(rowWithCell(*list, 3, id), true);
    // Highlighted but not ticked: must stay bookmarked.
    list->topLevelItem(rowWithCell(*list, 3, "R1B"))->setSelected(true);
    list->topLevelItem(rowWithCell(*list, 3, "R2D"))->setSelected(true);

    // ColorButton4 is the "Übernehmen" button of this window.
    click(w, "ColorButton4");

    // One confirmation and no other message.
    EXPECT_EQ(t.dialogs.texts(), (QStringList { "Erledigt" }));
    for (const QString& id : ids) {
        SCOPED_TRACE(id.toStdString());
        const bool cleared = ticked.contains(id);
        EXPECT_EQ(columnOf(t.con, id, "Vorgemerkt"), cleared ? "0" : "1");
        EXPECT_EQ(columnOf(t.con, id, "Neu"), cleared ? "0" : "1");
        EXPECT_EQ(columnOf(t.con, id, "DatensatzAktualisiert"), cleared ? "2024-03-05 14:07:09" : "");
        // Rows not cleared keep their seeded January date, so the check is only whether the date
        // equals the fixed moment.
        EXPECT_EQ(columnOf(t.con, id, "VorgemerktDatum") == "2024-03-05 14:07:09", cleared);
    }
    // The list is refilled and shows only the rows that were not ticked.
    EXPECT_EQ(columnTexts(*list, 3), (QStringList { "R1B", "R2D" }));
}

TEST_F(StatusListsWindow, TakeOverWithoutTicksChangesNothing)
{
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1A"), "R1", "A", 1);
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1B"), "R1", "B", 2);
    TFrmVormerkungen w(t.context);
    ReportList* list = listOf(w);
    // "Alle" ticks every row, and "Keine" then unticks every row.
    click(w, "ColorButton2"); // "Alle"
    EXPECT_TRUE(list->isChecked(0) && list->isChecked(1));
    click(w, "ColorButton3"); // "Keine"
    EXPECT_FALSE(list->isChecked(0) || list->isChecked(1));
    // A highlighted row is not a ticked one, so the take-over below still finds nothing to clear.
    list->selectRow(0);

    click(w, "ColorButton4");

    // Only the message appears. Both bookmarks, their untouched update stamps and both list rows
    // stay as they were.
    EXPECT_EQ(t.dialogs.texts(), (QStringList { kKeinEintrag }));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE Vorgemerkt = '1'")), 2);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE DatensatzAktualisiert IS NULL")), 2);
    EXPECT_EQ(list->rowCount(), 2);
}

TEST_F(StatusListsWindow, BookmarkSortStateSurvivesReopening)
{
    // The names mix case, so "aachen" sorts before "Bautzen" only because case is ignored for A to
    // Z.
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1A"), "R1", "Cottbus", 1);
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R1B"), "R1", "aachen", 2);
    addMarked("Vorgemerkt", "VorgemerktDatum", QStringLiteral("R2C"), "R2", "Bautzen", 3);
    {
        TFrmVormerkungen w(t.context);
        // The state reset in SetUp sorts by route. R1's rows come newest first (day 2 "aachen",
        // then day 1 "Cottbus"), followed by R2's "Bautzen".
        EXPECT_EQ(columnTexts(*listOf(w), 1), (QStringList { "aachen", "Cottbus", "Bautzen" }));
        // Column 1 is a new column, so it sorts ascending.
        w.ListView1ColumnClick(1);
        EXPECT_EQ(columnTexts(*listOf(w), 1), (QStringList { "aachen", "Bautzen", "Cottbus" }));
    }
    {
        // A new window picks up the state the previous one stored for its class.
        TFrmVormerkungen w(t.context);
        EXPECT_EQ(columnTexts(*listOf(w), 1), (QStringList { "aachen", "Bautzen", "Cottbus" }));
        // Emitting the header's own signal takes the path of a real click, and column 1 is the
        // same column, so the order turns descending.
        listOf(w)->header()->sectionClicked(1); // the real header signal: same column turns descending
        EXPECT_EQ(columnTexts(*listOf(w), 1), (QStringList { "Cottbus", "Bautzen", "aachen" }));
    }
    // A third window shows the descending order, and the stored state says column 1 descending.
    TFrmVormerkungen w(t.context);
    EXPECT_EQ(columnTexts(*listOf(w), 1), (QStringList { "Cottbus", "Bautzen", "aachen" }));
    EXPECT_EQ(sortStateOf(QStringLiteral("TFrmVormerkungen")).spalte, 1);
    EXPECT_TRUE(sortStateOf(QStringLiteral("TFrmVormerkungen")).absteigend);
}

TEST_F(StatusListsWindow, TimetableShowsStatementOrderUntilAHeaderClickThenStaysSorted)
{
    addMarked("InFahrplan", "InFahrplanAufgenommen", QStringLiteral("R1A"), "R1", "Bautzen", 1);
    addMarked("InFahrplan", "InFahrplanAufgenommen", QStringLiteral("R1B"), "R1", "Cottbus", 2);
    addMarked("InFahrplan", "InFahrplanAufgenommen", QStringLiteral("R2C"), "R2", "Aachen", 3);
    // The sort column is preset to 2. The timetable still shows statement order, newest stamp
    // first (Aachen day 3, Cottbus day 2, Bautzen day 1), until a header is clicked.
    sortStateOf(QStringLiteral("TFrmFahrplan")).spalte = 2;
    TFrmFahrplan w(t.context);
    ReportList* list = listOf(w);
    EXPECT_EQ(columnTexts(*list, 2), (QStringList { "Aachen", "Cottbus", "Bautzen" }));

    // Column 2 is already the state's column, so this first click sorts descending, not ascending.
    w.ListView1ColumnClick(2); // same column as the state: descending
    EXPECT_EQ(columnTexts(*list, 2), (QStringList { "Cottbus", "Bautzen", "Aachen" }));

    // A refill after the editor keeps the order the player chose.
    t.dialogs.onNextModal([](QObject&) {});
    list->selectRow(0);
    // Calling the handler directly opens the editor and then refills the list.
    w.ColorButton2Click();
    // The refill keeps the descending order chosen by the click.
    EXPECT_EQ(columnTexts(*list, 2), (QStringList { "Cottbus", "Bautzen", "Aachen" }));
}
