#include "ScenarioRows.h"
#include "TestContext.h"

#include "locos/ui/TFrmLokschuppen.h"
#include "locos/ui/TFrmPDF.h"
#include "routes/ui/TFrmRouten.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Handover.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

// How the windows take the player's input: where the focus starts, what a click elsewhere does, and
// what Enter does in an editable drop-down list.

namespace {

using namespace scenariorows;

using MakeWindow = std::function<std::unique_ptr<QDialog>(AppContext&)>;

template <typename Window> MakeWindow make()
{
    return [](AppContext& context) {
        return std::make_unique<Window>(context);
    };
}

template <typename T> T* child(QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Two routes with a scenario each, their locos, two catalogued manuals and a hand-over row naming
// a loco and a scenario, so that every window opens with something to list.
class WindowInputs : public ::testing::Test
{
protected:
    WindowInputs()
    {
        writeSettings(t.con, t.folder(QStringLiteral("RW")), t.folder(QStringLiteral("Out")) + QLatin1Char('/'));
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Bergstrecke"));
        addRoute(t.con, QStringLiteral("R2"), QStringLiteral("Talstrecke"));
        ScannedScenario erste;
        erste.name = QStringLiteral("Frühzug");
        addScanned(t.con, erste);
        ScannedScenario zweite;
        zweite.route = QStringLiteral("R2");
        zweite.name = QStringLiteral("Spätzug");
        zweite.lok = QStringLiteral("V 200");
        addScanned(t.con, zweite);
        for (const char* name : { "BR101.pdf", "V200.pdf" }) {
            t.con.execute(QStringLiteral("INSERT INTO TblManuals (Pfad, Dateiname, Anzeige) VALUES ('/m/', :N, :N)"),
                { { QStringLiteral("N"), QLatin1String(name) } });
        }
        uebergebeId(t.con, erste.id());
        t.con.execute(QStringLiteral("UPDATE TblUebergabe SET Lok = 'BR 101'"));
    }

    TestContext t;
};

} // namespace

TEST_F(WindowInputs, AClickElsewhereAfterOpeningSearchesNothing)
{
    // The window shown as the player sees it, the first control it focuses, then a click on another
    // control: the list and its count line stay as the window opened.
    const struct
    {
        const char* window;
        MakeWindow open;
        const char* searchField;
        const char* clickedControl;
        const char* list;
        const char* countLine;
    } cases[] = {
        { "TFrmLokschuppen", make<TFrmLokschuppen>(), "Edit1", "ComboBox2", "ComboBox1", "Label4" },
        { "TFrmRouten", make<TFrmRouten>(), "Edit1", "ComboBox2", "ComboBox1", "LabelRoutenGefunden" },
        { "TFrmAufgaben", make<TFrmAufgaben>(), "Edit1", "ComboKat", "ComboBox1", "LabelGefunden" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QDialog> window = c.open(t.context);
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        auto* list = child<QComboBox>(*window, c.list);
        const int rows = list->count();
        const QString countLine = child<QLabel>(*window, c.countLine)->text();
        const QString searchText = child<QLineEdit>(*window, c.searchField)->text();
        ASSERT_GT(rows, 0);

        child<QWidget>(*window, c.clickedControl)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(list->count(), rows);
        EXPECT_EQ(child<QLabel>(*window, c.countLine)->text(), countLine);
        EXPECT_EQ(child<QLineEdit>(*window, c.searchField)->text(), searchText);

        // Entering the field is still the player's own step, and it empties the field.
        child<QWidget>(*window, c.searchField)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(child<QLineEdit>(*window, c.searchField)->text(), QString());
        window->hide();
    }
}

TEST_F(WindowInputs, EnterInAnEditableDropDownAddsNoEntry)
{
    const struct
    {
        const char* window;
        MakeWindow open;
        QList<const char*> comboBoxes;
    } cases[] = {
        { "TFrmLokschuppen", make<TFrmLokschuppen>(), { "ComboBox1", "ComboBox2", "ComboBox4" } },
        { "TFrmPDF", make<TFrmPDF>(), { "ComboBox1" } },
        { "TFrmAufgabeBearbeiten", make<TFrmAufgabeBearbeiten>(), { "ComboBox6" } },
    };
    for (const auto& c : cases) {
        std::unique_ptr<QDialog> window = c.open(t.context);
        for (const char* name : c.comboBoxes) {
            SCOPED_TRACE(std::string(c.window) + " " + name);
            auto* box = child<QComboBox>(*window, name);
            ASSERT_TRUE(box->isEditable());
            const int entries = box->count();
            box->setEditText(QStringLiteral("getippt"));
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(box->lineEdit(), &enter);
            EXPECT_EQ(box->count(), entries);
            EXPECT_EQ(box->findText(QStringLiteral("getippt")), -1);
        }
    }
}
