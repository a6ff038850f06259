// What the rolling-stock check found, where the player looks at a scenario: the finder's detail
// line and its two filters, and the editor's list of what to install.

#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowControls.h"

#include "scenarios/AufgabenSuche.h"
#include "scenarios/StockText.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmAufgaben.h"
#include "store/Handover.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using namespace scenariorows;

// kLoco is the player's train, and kOther shares its provider and product, so both fall into one
// group in the editor's list.
const StockNeed kLoco { "AP", "Class90", "RailVehicles\\Electric\\Class90.xml", true };
const StockNeed kWagon { "DTG", "Freight", "RailVehicles\\Wagons\\HHA.xml", false };
const StockNeed kOther { "AP", "Class90", "RailVehicles\\Coaches\\Mk3.xml", false };

// Sets up route R1 and two locos with the categories Electric and Diesel, which the finder's
// category filter uses, then attaches the simulator database that the stock rows are written to.
class StockWindows : public ::testing::Test
{
protected:
    StockWindows()
    {
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
        addLoco(t.con, QStringLiteral("BR 101"), QStringLiteral("Electric"));
        addLoco(t.con, QStringLiteral("V 200"), QStringLiteral("Diesel"));
        SimulatorDatabase::attach(t.con);
    }

    // A scenario of route R1 and, unless no status is given, the check's result for it.
    QString neu(const QString& scenario, const QString& name, std::optional<StockStatus> status,
        const QList<StockNeed>& missing = {}, const QString& lok = QStringLiteral("BR 101"))
    {
        // Adds a scanned scenario of R1 and returns its id. With no status, no stock row is
        // written, which the finder shows as "nicht geprüft", and the same missing list fills both
        // of saveScenarioStock's lists.
        ScannedScenario z;
        z.scenario = scenario;
        z.name = name;
        z.lok = lok;
        addScanned(t.con, z);
        if (status)
            saveScenarioStock(t.con, { z.id(), z.route, scenario, QStringLiteral("L"), *status, missing, missing });
        return z.id();
    }

    TestContext t;
};

TEST_F(StockWindows, FinderFiltersAndDetailLine)
{
    // One scenario per status, plus one that was never checked; D and E must appear under neither
    // stock filter.
    neu("S1", "A vollständig", StockStatus::Complete);
    neu("S2", "B ohne Lok", StockStatus::Missing, { kLoco, kWagon });
    neu("S3", "C ohne Wagen Diesel", StockStatus::Missing, { kWagon }, "V 200");
    neu("S4", "D unbekannt", StockStatus::Unknown);
    neu("S5", "E nie geprüft", std::nullopt);

    // The two stock filters are the last two entries of the "Div" combo.
    const QStringList items = AufgabenSuche::divItems();
    EXPECT_EQ(items.mid(items.size() - 2),
        (QStringList { QStringLiteral("Fahrzeuge vollständig"), QStringLiteral("Fahrzeuge fehlen") }));

    TFrmAufgaben finder(t.context);
    const struct
    {
        const char* kat; // empty: every category
        const char* div;
        QStringList namen;
    } faelle[] = {
        { "", "Fahrzeuge vollständig", { "A vollständig" } },
        { "", "Fahrzeuge fehlen", { "B ohne Lok", "C ohne Wagen Diesel" } },
        { "Diesel", "Fahrzeuge fehlen", { "C ohne Wagen Diesel" } },
        { "Diesel", "Fahrzeuge vollständig", {} },
    };
    // An empty category leaves the category combo alone, so the first two cases run across every
    // category, and from the third case on Diesel stays chosen.
    for (const auto& fall : faelle) {
        if (qstrlen(fall.kat) > 0)
            chooseItem(finder, "ComboKat", QString::fromUtf8(fall.kat));
        chooseItem(finder, "ComboDiv", QString::fromUtf8(fall.div));
        EXPECT_EQ(comboItems(finder, "ComboBox1"), fall.namen) << fall.kat << " " << fall.div;
    }

    // Lifting every restriction brings all five names back into the name combo for the detail-line
    // cases.
    control<QPushButton>(finder, "ColorButton3")->click(); // every restriction lifted
    const struct
    {
        const char* name;
        const char* zeile;
    } zeilen[] = {
        { "A vollständig", "Fahrzeuge: vollständig" },
        { "B ohne Lok", "Es fehlen 2 Fahrzeuge, davon die Lok des Spielers" },
        { "C ohne Wagen Diesel", "Es fehlt 1 Fahrzeug" },
        { "D unbekannt", "Fahrzeuge: unbekannt" },
        { "E nie geprüft", "Fahrzeuge: nicht geprüft" },
    };
    auto* namen = control<QComboBox>(finder, "ComboBox1");
    for (const auto& zeile : zeilen) {
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to
        // refresh the detail label as a user's pick would.
        namen->setCurrentIndex(namen->findText(QString::fromUtf8(zeile.name)));
        Q_EMIT namen->activated(namen->currentIndex());
        EXPECT_EQ(control<QLabel>(finder, "FahrzeugeText")->text(), QString::fromUtf8(zeile.zeile)) << zeile.name;
    }
}

TEST_F(StockWindows, EditorListsWhatToInstallAndCopiesIt)
{
    // The needs are given out of order. The list below groups them by provider and product, AP
    // before DTG, sorts paths within a group (Coaches before Electric), and marks the player's
    // loco.
    const QString ohne = neu("S1", "B", StockStatus::Missing, { kWagon, kOther, kLoco });
    const QString voll = neu("S2", "A", StockStatus::Complete);

    // The id must be handed over before the editor is built, because the editor shows the
    // handed-over scenario.
    uebergebeId(t.con, ohne);
    {
        TFrmAufgabeBearbeiten editor(t.context);
        EXPECT_EQ(control<QLabel>(editor, "FahrzeugeText")->text(),
            QStringLiteral("Es fehlen 3 Fahrzeuge, davon die Lok des Spielers"));
        const QString list = QStringLiteral("AP / Class90\n"
                                            "    RailVehicles\\Coaches\\Mk3.xml\n"
                                            "    RailVehicles\\Electric\\Class90.xml (Zug des Spielers)\n"
                                            "DTG / Freight\n"
                                            "    RailVehicles\\Wagons\\HHA.xml");
        EXPECT_EQ(control<QPlainTextEdit>(editor, "FehlendeFahrzeuge")->toPlainText(), list);
        auto* kopieren = control<QPushButton>(editor, "FahrzeugeKopieren");
        ASSERT_TRUE(kopieren->isVisibleTo(&editor));
        kopieren->click();
        // The copy button places exactly the shown list on the clipboard.
        EXPECT_EQ(t.dialogs.clipboard(), list);
    }

    uebergebeId(t.con, voll);
    TFrmAufgabeBearbeiten editor(t.context);
    EXPECT_EQ(control<QLabel>(editor, "FahrzeugeText")->text(), QStringLiteral("Fahrzeuge: vollständig"));
    // For a complete scenario, both the list and its copy button stay hidden.
    EXPECT_FALSE(control<QPlainTextEdit>(editor, "FehlendeFahrzeuge")->isVisibleTo(&editor));
    EXPECT_FALSE(control<QPushButton>(editor, "FahrzeugeKopieren")->isVisibleTo(&editor));
}

} // namespace
