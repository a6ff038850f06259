/*
 * Drives the swap window TFrmTausch and the editor's swap buttons offscreen against a fixture
 * folder, built only with FK_HAVE_SIMGEN. The fixture writes two generated scenarios of route R1
 * whose wagons name a blueprint that is not installed, installs candidates and runs the stock
 * check. Each test then opens a window, waits for its candidate lists, which load in the
 * background, and clicks. Questions are answered from answers queued before the click and every
 * shown dialog is recorded, so the tests compare question texts, then the scenario bytes, the
 * stored swap rules and the stock status.
 */
#ifdef FK_HAVE_SIMGEN
// The swap window and the editor's swap buttons, offscreen and for real: generated scenarios that
// miss a wagon, installed blueprints, the stock check, the swap and its undo on disk.

#include "WindowControls.h"
#include "WindowTexts.h"
#include "swap_Fixture.h"
#include "tools/simgen/TinyPng.h"

#include "scenarios/MissingStockLine.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmTausch.h"
#include "store/Handover.h"
#include "store/SwapRules.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

namespace {

// Missing in both scenarios. kBmz shares its provider and product, kAndererBmto its provider and
// path, kLok its product but is an engine, and kTschechisch shares only the Bmz path.
const BlueprintId kFehlt { "CS", "Majkl", "RailVehicles\\Passenger\\Bmto\\Bmto.xml" };
const BlueprintId kBmz { "CS", "Majkl", "RailVehicles\\Passenger\\Bmz\\Bmz.xml" };
const BlueprintId kAndererBmto { "CS", "Other", "RailVehicles\\Passenger\\Bmto\\Bmto.xml" };
const BlueprintId kLok { "CS", "Majkl", "RailVehicles\\Electric\\Engine\\E1.xml" };
const BlueprintId kTschechisch { "DTG", "CzechCoaches", "RailVehicles\\Passenger\\Bmz\\Bmz.xml" };

// Two scenarios of route R1 miss the wagon: S1 in two vehicles, S2 in one. Installed are two
// wagons of its provider, an engine of its product and a wagon of another provider.
class SwapWindow : public ::testing::Test
{
protected:
    SwapWindow()
    {
        f.setup.recheckStock = true;
        // Stores the fixture's folder as the simulator folder in SystemDaten.
        f.t.con.execute(
            QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis) VALUES (:RW)"), { { QStringLiteral("RW"), f.rw } });
        // Each wagen vehicle names the missing blueprint: S1 gets two, S2 one, so a swap in both
        // changes 3 vehicles in 2 scenarios, the counts the dialogs report.
        const simgen::BinVehicle wagen { kFehlt.provider, kFehlt.product, kFehlt.path, {}, {}, {} };
        f.scenario(
            QStringLiteral("R1"), QStringLiteral("S1"), { { simgen::BinConsist::Driver::Ai, { wagen, wagen } } });
        f.scenario(QStringLiteral("R1"), QStringLiteral("S2"), { { simgen::BinConsist::Driver::Ai, { wagen } } });
        // Three wagons and one engine are installed; the engine never shows among the candidates
        // for this wagon.
        for (const BlueprintId& b : { kBmz, kAndererBmto, kTschechisch })
            f.blueprint(b, SwapFixture::blueprintBin("cWagonBlueprint", QStringLiteral("W"), QStringLiteral("Wagen")));
        f.blueprint(kLok, SwapFixture::blueprintBin("cEngineBlueprint", QStringLiteral("E"), QStringLiteral("Lok")));
        // A picture in the Bmz add-on's LocoInformation folder; the window shows it when Bmz is
        // selected.
        f.file(QStringLiteral("Assets/CS/Majkl/RailVehicles/Passenger/Bmz/LocoInformation/Image.png"),
            simgen::tinyPng(64, 36, 0x3c6e9f));
        // Runs the stock check before original is read, so original is S1 as generated and
        // status() has results to read.
        f.check();
        original = f.scenarioFile(QStringLiteral("R1"), QStringLiteral("S1"), QStringLiteral("Scenario.bin"));
    }

    // Lets the window's events run until the condition holds or ten seconds have passed.
    static bool warteBis(const std::function<bool()>& bedingung)
    {
        // Processes events in slices of at most 50 ms with a 5 ms pause between them; the final
        // call decides, so a condition met just at the deadline still counts.
        QDeadlineTimer frist(10000);
        while (!bedingung() && !frist.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(5);
        }
        return bedingung();
    }

    // Joins each row's cells with '|', so a candidate row reads provider|product|path.
    static QStringList zeilen(const ReportList& liste)
    {
        QStringList z;
        for (int i = 0; i < liste.rowCount(); ++i)
            z << liste.rowTexts(i).join(QLatin1Char('|'));
        return z;
    }
    QByteArray s1() const
    {
        return f.scenarioFile(QStringLiteral("R1"), QStringLiteral("S1"), QStringLiteral("Scenario.bin"));
    }
    // Stock status the fixture holds for the given scenario of R1.
    StockStatus status(const char* id) { return f.result(QStringLiteral("R1"), QString::fromLatin1(id)).status; }

    SwapFixture f;
    QByteArray original;
};

TEST_F(SwapWindow, ShowsTheMissingBlueprintAndCandidatesOfItsKindClosestFirstSearchReachingFurther)
{
    TFrmTausch w(f.t.context, { QStringLiteral("R1"), QStringLiteral("S1") }, kFehlt);
    expectFixedTexts(w,
        { { "Titel", QStringLiteral("Fahrzeug tauschen") }, { "AnbieterLabel", QStringLiteral("Anbieter:") },
            { "ProduktLabel", QStringLiteral("Produkt:") }, { "PfadLabel", QStringLiteral("Pfad:") },
            { "ArtLabel", QStringLiteral("Art:") }, { "VerwendungLabel", QStringLiteral("In dieser Aufgabe:") },
            { "SucheLabel", QStringLiteral("Suchen:") },
            { "AlleAnbieter", QStringLiteral("Alle Anbieter durchsuchen") },
            { "NurDieseAufgabe", QStringLiteral("Nur diese Aufgabe") },
            { "InAllenAufgaben", QStringLiteral("In allen Aufgaben") }, { "Tauschen", QStringLiteral("Tauschen") },
            { "RegelnLabel", QStringLiteral("Tauschregeln:") },
            { "RegelAnwenden", QStringLiteral("Regel auf alle anwenden") },
            { "RegelLoeschen", QStringLiteral("Regel löschen") }, { "Schliessen", QStringLiteral("Schließen") },
            // What the scenario's vehicles say of the missing blueprint.
            { "AnbieterText", QStringLiteral("CS") }, { "ProduktText", QStringLiteral("Majkl") },
            { "PfadText", QStringLiteral("RailVehicles\\Passenger\\Bmto\\Bmto.xml") },
            { "ArtText", QStringLiteral("Wagen") },
            { "VerwendungText", QStringLiteral("2 Fahrzeug(e), keins im Zug des Spielers") },
            { "AufgabenAnzahlText", QStringLiteral("(2 Aufgabe(n) brauchen dieses Fahrzeug)") } });
    expectButtonsNamedByCaption(w);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Fahrzeug tauschen"));

    auto* liste = control<ReportList>(w, "Kandidaten");
    // The nearby candidates load in the background, so the list is read only after naheGeladen.
    // The CS wagons come first, Bmz of the same product ahead of Bmto of the other product; the
    // DTG wagon stays out until the search reaches further.
    ASSERT_TRUE(warteBis([&] { return w.naheGeladen(); }));
    EXPECT_EQ(zeilen(*liste),
        QStringList(
            { "CS|Majkl|RailVehicles\\Passenger\\Bmz\\Bmz.xml", "CS|Other|RailVehicles\\Passenger\\Bmto\\Bmto.xml" }));
    EXPECT_FALSE(w.weitereGeladen());
    // The closest is selected, with the picture its add-on ships.
    EXPECT_EQ(liste->selectedRow(), 0);
    EXPECT_FALSE(control<QLabel>(w, "Bild")->pixmap().isNull());

    // A search looks through the other providers too, off the GUI thread.
    control<QLineEdit>(w, "Suche")->setText(QStringLiteral("bmz"));
    // Typing a search starts the further load; CS / Other's Bmto drops out for not matching "bmz",
    // and DTG's Bmz joins.
    ASSERT_TRUE(warteBis([&] { return w.weitereGeladen(); }));
    EXPECT_EQ(zeilen(*liste),
        QStringList({ "CS|Majkl|RailVehicles\\Passenger\\Bmz\\Bmz.xml",
            "DTG|CzechCoaches|RailVehicles\\Passenger\\Bmz\\Bmz.xml" }));
    EXPECT_EQ(control<QLabel>(w, "KandidatenText")->text(), QStringLiteral("2 passende Fahrzeuge"));
}

TEST_F(SwapWindow, AllProvidersAddTheirCandidatesAndTheChoiceStays)
{
    TFrmTausch w(f.t.context, { QStringLiteral("R1"), QStringLiteral("S1") }, kFehlt);
    auto* liste = control<ReportList>(w, "Kandidaten");
    ASSERT_TRUE(warteBis([&] { return w.naheGeladen(); }));
    // Selects the second candidate before the list grows, to show that added rows go after it and
    // the selection stays on row 1.
    liste->selectRow(1);
    auto* alle = control<QPushButton>(w, "AlleAnbieter");
    alle->click();
    // The button turns off as soon as it is clicked, before the further load ends.
    EXPECT_FALSE(alle->isEnabled());
    ASSERT_TRUE(warteBis([&] { return w.weitereGeladen(); }));
    EXPECT_EQ(zeilen(*liste),
        QStringList(
            { "CS|Majkl|RailVehicles\\Passenger\\Bmz\\Bmz.xml", "CS|Other|RailVehicles\\Passenger\\Bmto\\Bmto.xml",
                "DTG|CzechCoaches|RailVehicles\\Passenger\\Bmz\\Bmz.xml" }));
    EXPECT_EQ(liste->selectedRow(), 1);
    EXPECT_EQ(control<QLabel>(w, "KandidatenText")->text(), QStringLiteral("3 passende Fahrzeuge"));
}

// The done-when: in the editor, a scenario missing a wagon is complete after a swap in the window,
// and "In allen Aufgaben" asks first, naming how many scenarios it writes.
TEST_F(SwapWindow, SwapInAllScenariosFromTheEditorAsksRecordsTheRuleAndTheEditorShowsTheNewState)
{
    // Hands R1S1 over, so the editor opens on that scenario.
    uebergebeId(f.t.con, QStringLiteral("R1S1"));
    TFrmAufgabeBearbeiten editor(f.t.context);
    // S1's two wagons share one blueprint, so the label counts 1.
    EXPECT_EQ(control<QLabel>(editor, "FahrzeugeText")->text(), QStringLiteral("Es fehlt 1 Fahrzeug"));
    auto* tauschen = control<QPushButton>(editor, "FahrzeugTauschen");
    auto* rueckgaengig = control<QPushButton>(editor, "TauschRueckgaengig");
    ASSERT_TRUE(tauschen->isEnabled());
    EXPECT_FALSE(rueckgaengig->isEnabled());
    EXPECT_EQ(tauschen->text(), QStringLiteral("Tauschen..."));
    EXPECT_EQ(rueckgaengig->text(), QStringLiteral("Tausch rückgängig"));

    // The confirmation names both blueprints and the 2 scenarios it writes, with CR LF between
    // lines.
    const QString frage
        = QStringLiteral("CS\\Majkl\\RailVehicles\\Passenger\\Bmto\\Bmto.xml\r\nwird in 2 Aufgabe(n) "
                         "ersetzt durch\r\nCS\\Majkl\\RailVehicles\\Passenger\\Bmz\\Bmz.xml\r\nWirklich?");
    // Runs when the editor opens the swap window modally, inside tauschen->click() below; its
    // checks happen while the editor waits.
    f.t.dialogs.onNextModal([&](QObject& fenster) {
        auto& w = static_cast<TFrmTausch&>(fenster);
        ASSERT_TRUE(warteBis([&] { return w.naheGeladen(); }));
        control<QRadioButton>(w, "InAllenAufgaben")->click();
        // "Nein" writes nothing and leaves the window open.
        f.t.dialogs.answer(DialogAnswer::No);
        control<QPushButton>(w, "Tauschen")->click();
        EXPECT_EQ(f.t.dialogs.shown().last().text, frage);
        EXPECT_EQ(s1(), original);
        EXPECT_TRUE(SwapRules::list(f.t.programFolder).isEmpty());
        EXPECT_FALSE(w.getauscht());

        // With Ja the swap writes S1 and S2, and the window reports it as done.
        f.t.dialogs.answer(DialogAnswer::Yes);
        control<QPushButton>(w, "Tauschen")->click();
        EXPECT_TRUE(w.getauscht());
    });
    tauschen->click();

    // After the two questions comes the information dialog: 3 vehicles, S1's two and S2's one.
    ASSERT_GE(f.t.dialogs.shown().size(), 2);
    EXPECT_EQ(f.t.dialogs.shown().last().kind, QStringLiteral("information"));
    EXPECT_EQ(f.t.dialogs.shown().last().text, QStringLiteral("3 Fahrzeug(e) in 2 Aufgabe(n) getauscht."));
    // The editor shows the new stock as soon as the window closes.
    EXPECT_EQ(control<QLabel>(editor, "FahrzeugeText")->text(), QStringLiteral("Fahrzeuge: vollständig"));
    EXPECT_FALSE(control<QPlainTextEdit>(editor, "FehlendeFahrzeuge")->isVisibleTo(&editor));
    EXPECT_TRUE(rueckgaengig->isEnabled());
    EXPECT_EQ(status("S1"), StockStatus::Complete);
    EXPECT_EQ(status("S2"), StockStatus::Complete);
    const QList<SwapRule> regeln = SwapRules::list(f.t.programFolder);
    ASSERT_EQ(regeln.size(), 1);
    EXPECT_EQ(regeln[0].alt, kFehlt.text());
    EXPECT_EQ(regeln[0].neu, kBmz.text());
}

TEST_F(SwapWindow, UndoAsksWhenTheFileChangedOutsideAndRestoresOnlyWhenTold)
{
    // Swaps S1 alone directly, then appends a byte so the file no longer equals what the swap
    // wrote.
    ASSERT_TRUE(swapBlueprint(f.setup, { { QStringLiteral("R1"), QStringLiteral("S1") } }, kFehlt, kBmz)[0].done);
    QByteArray fremd = s1();
    fremd.append('x');
    f.file(QStringLiteral("Content/Routes/R1/Scenarios/S1/Scenario.bin"), fremd);

    uebergebeId(f.t.con, QStringLiteral("R1S1"));
    TFrmAufgabeBearbeiten editor(f.t.context);
    auto* rueckgaengig = control<QPushButton>(editor, "TauschRueckgaengig");
    ASSERT_TRUE(rueckgaengig->isEnabled());

    // The changed file makes undo ask first; Nein keeps the outside change.
    f.t.dialogs.answer(DialogAnswer::No);
    rueckgaengig->click();
    ASSERT_EQ(f.t.dialogs.shown().size(), 1);
    EXPECT_EQ(f.t.dialogs.shown()[0].kind, QStringLiteral("frage"));
    EXPECT_EQ(f.t.dialogs.shown()[0].title, QStringLiteral("Tausch rückgängig"));
    EXPECT_EQ(s1(), fremd);

    // Ja restores the original bytes although the file had changed; with nothing left to undo, the
    // button then turns off.
    f.t.dialogs.answer(DialogAnswer::Yes);
    rueckgaengig->click();
    EXPECT_EQ(f.t.dialogs.shown().last().text, QStringLiteral("Der Tausch ist rückgängig gemacht."));
    EXPECT_EQ(s1(), original);
    EXPECT_EQ(control<QLabel>(editor, "FahrzeugeText")->text(), QStringLiteral("Es fehlt 1 Fahrzeug"));
    EXPECT_FALSE(rueckgaengig->isEnabled());
}

TEST_F(SwapWindow, ARuleIsAppliedToAllScenariosAfterAskingAndDeleted)
{
    // A rule remembered before the window opens is listed in it, old then new in the first two
    // columns.
    SwapRules::remember(f.t.programFolder, kFehlt.text(), kAndererBmto.text());
    TFrmTausch w(f.t.context, { QStringLiteral("R1"), QStringLiteral("S2") }, kFehlt);
    auto* regeln = control<ReportList>(w, "Regeln");
    ASSERT_EQ(regeln->rowCount(), 1);
    EXPECT_EQ(regeln->rowTexts(0).mid(0, 2), QStringList({ kFehlt.text(), kAndererBmto.text() }));

    f.t.dialogs.answer(DialogAnswer::Yes);
    control<QPushButton>(w, "RegelAnwenden")->click();
    // The rule reaches S1 too, although the window was opened for S2.
    EXPECT_EQ(f.t.dialogs.shown().last().text, QStringLiteral("3 Fahrzeug(e) in 2 Aufgabe(n) getauscht."));
    EXPECT_TRUE(w.getauscht());
    EXPECT_EQ(status("S1"), StockStatus::Complete);

    // Deleting asks as well; Ja removes the rule from the list and from the stored rules.
    f.t.dialogs.answer(DialogAnswer::Yes);
    control<QPushButton>(w, "RegelLoeschen")->click();
    EXPECT_EQ(regeln->rowCount(), 0);
    EXPECT_TRUE(SwapRules::list(f.t.programFolder).isEmpty());
}

// A scenario added after the last stock check, whose player's train uses the blueprint: it counts
// among those that need it, and the window says that the player's train uses it.
TEST_F(SwapWindow, AScenarioTheCheckHasNotSeenCountsAmongThoseThatNeedTheBlueprint)
{
    // S3 comes after the fixture's stock check and puts the missing wagon in the player's train.
    f.scenario(QStringLiteral("R1"), QStringLiteral("S3"),
        { { simgen::BinConsist::Driver::Player, { { kFehlt.provider, kFehlt.product, kFehlt.path, {}, {}, {} } } } });
    TFrmTausch w(f.t.context, { QStringLiteral("R1"), QStringLiteral("S3") }, kFehlt);
    // S3 counts with S1 and S2, making 3, and its one vehicle is in the player's train.
    expectFixedTexts(w,
        { { "AufgabenAnzahlText", QStringLiteral("(3 Aufgabe(n) brauchen dieses Fahrzeug)") },
            { "VerwendungText", QStringLiteral("1 Fahrzeug(e), davon im Zug des Spielers") } });
}

// "Tauschen..." swaps the blueprint on the text cursor's line of the editor's list.
TEST(SwapWindowSelection, TheCursorLineNamesABlueprintOrAProductOfOne)
{
    const StockNeed mk3 { "AP", "Class90", "RailVehicles\\Coaches\\Mk3.xml", false };
    const StockNeed lok { "AP", "Class90", "RailVehicles\\Electric\\Class90.xml", true };
    const StockNeed hha { "DTG", "Freight", "RailVehicles\\Wagons\\HHA.xml", false };
    // AP / Class90, its two blueprints (the loco marked as the player's), DTG / Freight, its one.
    const QList<StockNeed> fehlend { hha, lok, mk3 };
    const struct
    {
        int zeile;
        std::optional<StockNeed> need;
    } faelle[] = {
        { 0, std::nullopt },
        { 1, mk3 },
        { 2, lok },
        { 3, hha },
        { 4, hha },
        { 5, std::nullopt },
        { -1, std::nullopt },
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(missingStockAtLine(fehlend, fall.zeile), fall.need) << fall.zeile;
}

} // namespace
#endif
