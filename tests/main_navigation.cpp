// The buttons of the main window: the guard on an empty database, the refresh after a window,
// the configuration, the simulator start, the update's view and the end of the program.

#include "ScenarioRows.h"
#include "TestContext.h"
#include "WindowTexts.h"

#include "app/ui/TFrmKonfig.h"
#include "app/ui/TFrmMain.h"
#include "content/SteamStart.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// Every button here must refuse while no scenario is stored. The second test skips StartTS,
// because that button starts a program instead of opening a window.
const char* const kGeschuetzt[] = { "ClrBtnAufgaben", "ClrBtnRoutenAufg", "ColorButton4", "ColorButton1",
    "ColorButton5", "ColorButton7", "ColorButton8", "ColorButton9", "StartTS" };

// The ASSERT returns only from this helper. The streamed name tells which button could not be
// found.
void klicke(QWidget& w, const char* name)
{
    auto* button = w.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

QString text(TFrmMain& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

// Adds one scenario on route R1. The overview counts scenarios, so each call raises the expected
// number by one.
void szenario(Database& con, const char* id)
{
    scenariorows::addScenario(con, QString::fromLatin1(id), QStringLiteral("R1"), std::nullopt,
        { { "Aufgabendauer", QStringLiteral("30") } });
}

} // namespace

TEST(MainNavigation, EveryWindowButtonAndTheSimulatorStartWarnWhileNoScenarioIsStored)
{
    TestContext t;
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) VALUES ('R1')"));
    // A route and system data are stored, so the only thing missing is a scenario. Each warning
    // must come from that guard alone.
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS) VALUES ('C:\\TS', "
                                 "'C:\\TS\\RailWorks.exe')"));
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    for (const char* name : kGeschuetzt) {
        // Cleared for every button, so the counts below belong to that single click.
        t.dialogs.clear();
        klicke(w, name);
        ASSERT_EQ(t.dialogs.shown().size(), 1) << name;
        EXPECT_EQ(t.dialogs.shown().first().kind, QStringLiteral("warning")) << name;
        EXPECT_EQ(t.dialogs.shown().first().text, QStringLiteral("Es wurden noch keine Daten Aktualisiert.")) << name;
        EXPECT_TRUE(t.dialogs.started().isEmpty()) << name;
        // The guard stops each button before anything happens: no program is started and no modal
        // window is opened.
        EXPECT_TRUE(t.dialogs.modalWindows().isEmpty()) << name;
    }
}

TEST(MainNavigation, WithScenariosTheButtonsPassTheGuardAndRefreshTheOverview)
{
    TestContext t;
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) VALUES ('R1')"));
    szenario(t.con, "R1S1");
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    // Counts the R1S1 row already stored. Each pass adds one scenario before the click, and the
    // label must show the new total once the button returns.
    int aufgaben = 1;
    for (const char* name : kGeschuetzt) {
        if (QByteArray(name) == "StartTS")
            continue;
        // Whatever the window changed shows in the overview once it has closed.
        szenario(t.con, QByteArray("R1S").append(QByteArray::number(++aufgaben)).constData());
        klicke(w, name);
        EXPECT_EQ(
            text(w, "Label1"), QStringLiteral("Aktuell werden 1 Strecken und %1 Aufgaben verwaltet !").arg(aufgaben))
            << name;
    }
    // One scenario is enough to pass every guard, so no warning is shown at all.
    EXPECT_TRUE(t.dialogs.shown().isEmpty());
}

TEST(MainNavigation, TsStartenStartsTheSimulatorWithoutAParameter)
{
    // The program file itself is started as on Windows; Linux goes through Steam.
    setSimulatorStartEnvironmentForTesting(SimulatorStartEnvironment { HostPlatform::Windows, {}, {}, false });
    // The destructor resets the start environment even when an ASSERT ends the test early, so
    // later tests do not inherit the Windows setting.
    struct Reset
    {
        ~Reset() { setSimulatorStartEnvironmentForTesting(std::nullopt); }
    } reset;
    TestContext t;
    const QString simulator = t.folder(QStringLiteral("TS"));
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS) VALUES (:rw, :ts)"),
        { { QStringLiteral("rw"), simulator },
            { QStringLiteral("ts"), simulator + QStringLiteral("/RailWorks.exe") } });
    szenario(t.con, "R1S1");
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    klicke(w, "StartTS");
    ASSERT_EQ(t.dialogs.started().size(), 1);
    const StartedProgram& start = t.dialogs.started().first();
    EXPECT_EQ(start.program, simulator + QStringLiteral("/RailWorks.exe"));
    EXPECT_TRUE(start.arguments.isEmpty());
    // The stored executable is started with no arguments, and its folder is the working folder.
    EXPECT_EQ(start.workingFolder, simulator);
}

TEST(MainNavigation, TheConfigurationOpensOnAnEmptyDatabaseAndItsSaveReachesTheOverview)
{
    TestContext t;
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    TFrmKonfig konfig(t.context, &w);
    // The main window is given this instance before the click, so the modal callback below
    // receives this very window.
    w.setzeKonfiguration(&konfig);
    const QString out = t.folder(QStringLiteral("Out"));

    // Runs when the configuration is shown modally, so the fields are filled and saved while the
    // click is still being handled.
    t.dialogs.onNextModal([&](QObject& fenster) {
        auto* k = qobject_cast<TFrmKonfig*>(&fenster);
        ASSERT_NE(k, nullptr);
        k->findChild<QLineEdit*>(QStringLiteral("RailworksPfad"))->setText(QStringLiteral("C:\\TS\\RailWorks.exe"));
        k->findChild<QLineEdit*>(QStringLiteral("RoutesOut"))->setText(out);
        for (const char* name : { "TextEditor", "BildEditor", "PDFReader", "HTMLEditor" })
            k->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QStringLiteral("x.exe"));
        k->BtnSpeichernPfadeClick();
    });
    // Another setting changed behind the window's back stays as it was loaded at start.
    t.settings.TextEditor = QStringLiteral("im Speicher");
    klicke(w, "ColorButton2");
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { QStringLiteral("TFrmKonfig") });
    EXPECT_EQ(t.dialogs.texts(), QStringList { QStringLiteral("Konfiguration wurde gespeichert!") });
    // The folder is taken from the executable path by dropping the file name: C:\TS\RailWorks.exe
    // gives C:\TS.
    EXPECT_EQ(t.settings.RWVerzeichnis, QStringLiteral("C:\\TS"));
    EXPECT_EQ(t.settings.PfadTS, QStringLiteral("C:\\TS\\RailWorks.exe"));
    EXPECT_EQ(t.settings.TextEditor, QStringLiteral("im Speicher"));
    // The main window's path field shows the saved folder once the configuration has closed.
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("C:\\TS"));

    // A click on the path field opens the configuration as well.
    t.dialogs.clear();
    // The field reacts to a left-button release. processEvents then handles anything the event
    // posted before the check runs.
    QMouseEvent druck(
        QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.findChild<QLineEdit*>(QStringLiteral("Edit1")), &druck);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.dialogs.modalWindows(), QStringList { QStringLiteral("TFrmKonfig") });
}

TEST(MainNavigation, UpdateWithoutSimulatorFolderOnlyWarnsAndLeavesTheWindowIdle)
{
    TestContext t;
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    // Both update buttons give the same warning when no paths are configured, and the window never
    // switches to the busy view.
    for (const char* name : { "ColorButton3", "Aktualisieren" }) {
        t.dialogs.clear();
        klicke(w, name);
        EXPECT_EQ(t.dialogs.texts(), QStringList { QStringLiteral("Es wurden noch keine Festplattenpfade angegeben.") })
            << name;
        EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Image6"))->isHidden());
        EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("Image2"))->isHidden());
    }
}

TEST(MainNavigation, TheUpdateViewShowsTheBusyLookAndRestoresTheWindow)
{
    TestContext t;
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    // isHidden rather than isVisible, because this window is never shown and isVisible would be
    // false for every child.
    auto sichtbar = [&](const char* name) {
        return !w.findChild<QWidget*>(QString::fromLatin1(name))->isHidden();
    };

    // The busy view swaps Image6 for Image2 and hides both panels.
    w.zeigeArbeitsansicht();
    EXPECT_TRUE(sichtbar("Image2"));
    EXPECT_FALSE(sichtbar("Image6"));
    EXPECT_FALSE(sichtbar("Panel2"));
    EXPECT_FALSE(sichtbar("Panel4"));
    w.setzeStatus(QStringLiteral("Strecken werden gelesen..."));
    // The progress bar appears only through this call. Setting the status text alone would leave
    // it hidden.
    w.zeigeFortschritt();
    w.setzeFortschritt(33);
    EXPECT_EQ(text(w, "Label1"), QStringLiteral("Strecken werden gelesen..."));
    EXPECT_TRUE(sichtbar("ProgressBar1"));
    EXPECT_EQ(w.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))->value(), 33);

    // Restoring brings back the normal look and hides the progress bar again.
    w.stelleHauptfensterWiederHer();
    EXPECT_FALSE(sichtbar("Image2"));
    EXPECT_TRUE(sichtbar("Image6"));
    EXPECT_TRUE(sichtbar("Panel2"));
    EXPECT_TRUE(sichtbar("Panel4"));
    EXPECT_FALSE(sichtbar("ProgressBar1"));
}

TEST(MainNavigation, OnlyBeendenClosesTheWindow)
{
    TestContext t;
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    w.show();
    // Escape leaves the main window open. Only the ColorButton12 click closes it.
    pressEscape(&w);
    EXPECT_TRUE(w.isVisible());
    klicke(w, "ColorButton12");
    EXPECT_FALSE(w.isVisible());
}

TEST(MainNavigation, EachWindowButtonOpensItsWindowModally)
{
    TestContext t;
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) VALUES ('R1')"));
    szenario(t.con, "R1S1");
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    // Each button is paired with the class of the single modal window it must open.
    const QList<QPair<const char*, const char*>> buttons { { "ClrBtnAufgaben", "TFrmAufgaben" },
        { "ColorButton4", "TFrmFahrplan" }, { "ColorButton5", "TFrmWasNeu" }, { "ColorButton7", "TFrmAbgeschlossene" },
        { "ColorButton8", "TFrmVormerkungen" } };
    for (const auto& [button, window] : buttons) {
        t.dialogs.clear();
        klicke(w, button);
        EXPECT_EQ(t.dialogs.modalWindows(), QStringList { QString::fromLatin1(window) }) << button;
    }
}

TEST(MainNavigation, TheOverviewIsRefreshedAfterTheWindowHasClosed)
{
    TestContext t;
    t.con.execute(QStringLiteral("INSERT INTO TblRouten (RoutenNummer) VALUES ('R1')"));
    szenario(t.con, "R1S1");
    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    const QPair<const char*, const char*> buttons[]
        = { { "ClrBtnAufgaben", "TFrmAufgaben" }, { "ColorButton4", "TFrmFahrplan" }, { "ColorButton5", "TFrmWasNeu" },
              { "ColorButton7", "TFrmAbgeschlossene" }, { "ColorButton8", "TFrmVormerkungen" } };
    int aufgaben = 1;
    for (const auto& [button, window] : buttons) {
        // Ids continue after R1S1, so the n-th button adds R1S(n+1) and expects n+1 scenarios in
        // the label.
        const QString neueId = QStringLiteral("R1S%1").arg(++aufgaben);
        // What changes while the window is open shows once it has closed.
        t.dialogs.onNextModal([&, window = window](QObject& fenster) {
            EXPECT_STREQ(fenster.metaObject()->className(), window);
            szenario(t.con, neueId.toLatin1().constData());
        });
        klicke(w, button);
        EXPECT_EQ(
            text(w, "Label1"), QStringLiteral("Aktuell werden 1 Strecken und %1 Aufgaben verwaltet !").arg(aufgaben))
            << button;
    }
}
