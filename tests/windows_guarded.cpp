/*
 * Each case builds a window through its factory, checks that opening showed no dialog, then
 * switches SQLite to query_only so that writes fail, clicks the named button and switches writing
 * back. The test then expects exactly one dialog of kind "error" and no modal window still open.
 * The fixture seeds settings, a route, one scanned scenario placed in the timetable, a manual and
 * a hand-over row naming that scenario and its loco, so that each window has data for its button.
 * The cases are listed in INSTANTIATE_TEST_SUITE_P and named by their window field.
 */
#include "ScenarioRows.h"
#include "TestContext.h"

#include "common/ui/ReportList.h"

#include "locos/ui/TFrmLokschuppen.h"
#include "locos/ui/TFrmPDF.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "scenarios/ui/TFrmFahrplan.h"
#include "store/Handover.h"

#include <QAbstractButton>
#include <QComboBox>
#include <functional>
#include <memory>

// A button whose action writes to the database, pressed while the database cannot be written: the
// action ends with the error box, no window opens, and nothing escapes the handler.

namespace {

using namespace scenariorows;

// One test case: a label, a factory that opens the window in the state the button needs, and the
// button's object name.
struct Case
{
    const char* window;
    std::function<std::unique_ptr<QDialog>(AppContext&)> open;
    const char* button;
};

// Lets googletest print a parameter by its label instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.window;
}

// Factory for windows that need no setup before the click.
template <typename Window> std::unique_ptr<QDialog> opened(AppContext& context)
{
    return std::make_unique<Window>(context);
}

class WindowsGuarded : public ::testing::TestWithParam<Case>
{
protected:
    WindowsGuarded()
    {
        writeSettings(t.con, t.folder(QStringLiteral("RW")), t.folder(QStringLiteral("Out")) + QLatin1Char('/'));
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Bergstrecke"));
        ScannedScenario scenario;
        addScanned(t.con, scenario);
        // InFahrplan "1" gives the timetable its one row, which timetableWithRow selects.
        setColumn(t.con, scenario.id(), QStringLiteral("InFahrplan"), QStringLiteral("1"));
        // The manual's display name "a.pdf" is the text manualsWithPick enters.
        t.con.execute(
            QStringLiteral("INSERT INTO TblManuals (Pfad, Dateiname, Anzeige) VALUES ('/m/', 'a.pdf', 'a.pdf')"));
        // The hand-over row names the scenario, and its loco is set to the scenario's loco.
        uebergebeId(t.con, scenario.id());
        t.con.execute(
            QStringLiteral("UPDATE TblUebergabe SET Lok = :Lok"), { { QStringLiteral("Lok"), scenario.lok } });
    }

    TestContext t;
};

// The loco shed with a loco chosen; the timetable with its one row selected.
std::unique_ptr<QDialog> shedWithLoco(AppContext& context)
{
    auto shed = std::make_unique<TFrmLokschuppen>(context);
    // The loco is chosen by typing its name into the editable drop-down.
    shed->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("BR 101"));
    return shed;
}

std::unique_ptr<QDialog> timetableWithRow(AppContext& context)
{
    auto timetable = std::make_unique<TFrmFahrplan>(context);
    // Row 0 is the scenario put into the timetable by the fixture.
    timetable->findChild<ReportList*>(QStringLiteral("ListView1"))->selectRow(0);
    return timetable;
}

// With "Ergebnis" shown by a pick from the list.
std::unique_ptr<QDialog> manualsWithPick(AppContext& context)
{
    auto manuals = std::make_unique<TFrmPDF>(context);
    manuals->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("a.pdf"));
    return manuals;
}

} // namespace

TEST_P(WindowsGuarded, AFailedWriteEndsTheActionWithTheErrorBox)
{
    const Case& c = GetParam();
    std::unique_ptr<QDialog> window = c.open(t.context);
    // A dialog shown while opening would spoil the count of one below, so it fails here with the
    // texts listed.
    ASSERT_TRUE(t.dialogs.shown().isEmpty()) << t.dialogs.texts().join(QLatin1Char('\n')).toStdString();
    auto* button = window->findChild<QAbstractButton*>(QLatin1String(c.button));
    ASSERT_NE(button, nullptr);

    // query_only makes SQLite refuse every write while reads still work, so the window can read
    // but its action fails.
    t.con.execute(QStringLiteral("PRAGMA query_only = ON"));
    EXPECT_NO_THROW(button->click());
    // Writing is turned back on before the checks, so that the later steps and the teardown can
    // write.
    t.con.execute(QStringLiteral("PRAGMA query_only = OFF"));

    ASSERT_EQ(t.dialogs.shown().size(), 1) << t.dialogs.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("error"));
    // A window the action would have opened after the write must not appear.
    EXPECT_TRUE(t.dialogs.modalWindows().isEmpty());
}

// The name generator uses the window label, so each label must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(HandOversAndWrites, WindowsGuarded,
    ::testing::Values(Case { "EditorLokInformation", opened<TFrmAufgabeBearbeiten>, "ColorButton2" },
        Case { "FinderBearbeiten", opened<TFrmAufgaben>, "ColorButton1" },
        Case { "ShedLokManuale", shedWithLoco, "ColorButton4" },
        Case { "ShedLokBearbeiten", shedWithLoco, "LokBearbeiten" },
        Case { "ShedAufgabenZurLok", shedWithLoco, "ColorButton7" },
        Case { "ManualsZuweisung", manualsWithPick, "Zuweisung" },
        Case { "TimetableBearbeiten", timetableWithRow, "ColorButton2" }),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.window); });
