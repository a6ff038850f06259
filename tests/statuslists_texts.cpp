// The fixed texts of the three status lists and of "Was ist neu", the alignment of their columns,
// the filter of each list and Esc.

#include "scenarios/ui/TFrmAbgeschlossene.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "scenarios/ui/TFrmVormerkungen.h"
#include "scenarios/ui/TFrmWasNeu.h"
#include "tests/WindowTexts.h"
#include "tests/statuslists_Fixture.h"

#include <memory>

using namespace statuslists;

namespace {

// One list window under test: make builds it on a given context, texts pairs a child object name
// with its expected text, and headers and alignments describe its columns left to right.
struct ListWindowCase
{
    const char* windowClass;
    std::function<QDialog*(AppContext&)> make;
    QString caption;
    QList<QPair<const char*, QString>> texts;
    QStringList headers;
    QString alignments; // per column: l(eft), r(ight), c(entre)
};

// Builds a fresh list on each call, so each test loops over its own copies of the four cases.
QList<ListWindowCase> listWindows()
{
    return {
        { "TFrmFahrplan", [](AppContext& c) { return new TFrmFahrplan(c); }, "Fahrplan",
            { { "Titel", "Mein Fahrplan" }, { "ColorButton1", "Schließen" }, { "ColorButton2", "Jetzt Fahren" } },
            { "ID", "Route", "Aufgabe", "Spielerlok", "Dauer", "Wetter", "Startzeit", "Aufgenommen", "Aufgabenart",
                "Gespeichert" },
            "llllrlcclc" },
        { "TFrmVormerkungen", [](AppContext& c) { return new TFrmVormerkungen(c); }, "Vormerkungen",
            { { "Titel", "Vorgemerkte Aufgaben" }, { "ColorButton1", "Schließen" }, { "ColorButton2", "Alle" },
                { "ColorButton3", "Keine" }, { "ColorButton4", "Übernehmen" } },
            { "Route", "Aufgabe", "Spielerlok", "ID", "Dauer", "Wetter", "Startzeit", "Vorgemerkt", "Aufgabenart" },
            "llllrlccl" },
        { "TFrmAbgeschlossene", [](AppContext& c) { return new TFrmAbgeschlossene(c); }, "Abgeschlossene Aufgaben",
            { { "Titel", "Abgeschlossene Aufgaben" }, { "ColorButton1", "Schließen" } },
            { "ID", "Route", "Aufgabe", "Spielerlok", "Dauer", "Wetter", "Startzeit", "Abgeschlossen", "Aufgabenart",
                "Bewertung" },
            "llllrlccll" },
        { "TFrmWasNeu", [](AppContext& c) { return new TFrmWasNeu(c); }, "Was ist neu",
            { { "Titel", "Was ist neu" }, { "ColorButton4", "Alle" }, { "ColorButton5", "Keine" },
                { "SelektierteVormerken", "Selektiere Vormerken" }, { "SelektierteLoeschen", "Selektierte Löschen" },
                { "ColorButton6", "Selektierte sofort übernehmen" }, { "ColorButton1", "Schließen" } },
            { "Route", "Aufgabe", "Lok", "ID", "Aufgabenart", "Angelegt" }, "lllllc" },
    };
}

// Maps an alignment letter to its Qt flag; any letter other than 'r' or 'c' gives AlignLeft.
Qt::Alignment horizontal(char code)
{
    return code == 'r' ? Qt::AlignRight : code == 'c' ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

TEST(StatusListTexts, EveryListWindowShowsItsFixedTextsAndAlignsItsColumns)
{
    for (const ListWindowCase& c : listWindows()) {
        SCOPED_TRACE(c.windowClass);
        // A new context for each window, so the rows seeded for one case never reach the next.
        TestContext t;
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
        // One row in every list, so that the cells' alignment can be read.
        addScenario(t.con, QStringLiteral("R1S1"), QStringLiteral("R1"), QStringLiteral("Morgenzug"),
            { { "InFahrplan", QStringLiteral("1") }, { "Vorgemerkt", QStringLiteral("1") },
                { "AufgabeAbgeschlossen", QStringLiteral("1") }, { "Neu", QStringLiteral("1") } });
        // Declared after t, so the window is deleted before the context it was built on.
        std::unique_ptr<QDialog> window(c.make(t.context));
        EXPECT_EQ(window->windowTitle(), c.caption);
        expectFixedTexts(*window, c.texts);
        expectButtonsNamedByCaption(*window);
        ReportList* list = listOf(*window);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(headerTexts(*list), c.headers);
        // Alignment can only be read from a row. If the seeded scenario missed this list, the test
        // stops before reading topLevelItem(0).
        ASSERT_EQ(list->rowCount(), 1);
        QString alignments;
        for (int i = 0; i < list->columnCount(); ++i) {
            // The mask keeps only the horizontal bits, so a vertical flag on the cell does not
            // change the letter read.
            const auto cell = Qt::Alignment(list->topLevelItem(0)->textAlignment(i)) & Qt::AlignHorizontal_Mask;
            // Any value that is neither right nor centred reads as 'l', including a cell with no
            // alignment set.
            alignments += cell == horizontal('r') ? 'r' : cell == horizontal('c') ? 'c' : 'l';
        }
        EXPECT_EQ(alignments, c.alignments);
    }
}

TEST(StatusListTexts, EscLeavesEveryListWindowOpen)
{
    for (const ListWindowCase& c : listWindows()) {
        SCOPED_TRACE(c.windowClass);
        TestContext t;
        std::unique_ptr<QDialog> window(c.make(t.context));
        window->show();
        // Esc goes first to the list, which has the focus in use, and then to the window itself;
        // neither may close it.
        pressEscape(listOf(*window));
        pressEscape(window.get());
        EXPECT_TRUE(window->isVisible());
        // A fresh QDialog's result is already Rejected. This check only shows that nothing
        // accepted the window; the visibility check above shows that Esc did not close it.
        EXPECT_EQ(window->result(), QDialog::Rejected);
        window->hide();
    }
}

TEST(StatusListTexts, EachListShowsOnlyTheScenariosWithItsMarkSet)
{
    // Each scenario carries exactly one mark; the other marks are "0", as the editor leaves them.
    const char* const marks[] = { "InFahrplan", "Vorgemerkt", "AufgabeAbgeschlossen", "Neu" };
    TestContext t;
    addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
    // Each scenario's id and name are built from its mark, so the name cell shows which mark let a
    // row into a list.
    for (const char* mark : marks) {
        addScenario(t.con, QStringLiteral("R1") + QLatin1String(mark), QStringLiteral("R1"), QLatin1String(mark));
        for (const char* other : marks) {
            // A column name cannot be a bound parameter, so it goes into the text through arg,
            // while the value and id are bound.
            t.con.execute(QStringLiteral("UPDATE TblAufgaben SET %1 = :v WHERE id = :id").arg(QLatin1String(other)),
                { { QStringLiteral("v"), QString::fromLatin1(other == mark ? "1" : "0") },
                    { QStringLiteral("id"), QStringLiteral("R1") + QLatin1String(mark) } });
        }
    }
    // Pairs each window's factory with the one mark its list should filter on.
    const QList<std::pair<std::function<QDialog*(AppContext&)>, QString>> lists {
        { [](AppContext& c) { return new TFrmFahrplan(c); }, "InFahrplan" },
        { [](AppContext& c) { return new TFrmVormerkungen(c); }, "Vorgemerkt" },
        { [](AppContext& c) { return new TFrmAbgeschlossene(c); }, "AufgabeAbgeschlossen" },
        { [](AppContext& c) { return new TFrmWasNeu(c); }, "Neu" },
    };
    for (const auto& [make, mark] : lists) {
        std::unique_ptr<QDialog> window(make(t.context));
        ReportList* list = listOf(*window);
        ASSERT_NE(list, nullptr);
        // The name column is found by its header because its position differs: column 2 in the
        // timetable and completed lists, column 1 in the bookmark and what's-new lists.
        const int nameColumn = headerTexts(*list).indexOf(QStringLiteral("Aufgabe"));
        // Exactly one row, the scenario carrying that window's mark.
        EXPECT_EQ(columnTexts(*list, nameColumn), QStringList { mark }) << mark.toStdString();
    }
}
