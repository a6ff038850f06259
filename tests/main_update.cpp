// "Datenbank aktualisieren" from the main window, end to end on a generated simulator folder.

#ifdef FK_HAVE_SIMGEN

#include "TestContext.h"

#include "app/ui/TFrmMain.h"
#include "tools/simgen/SimGenerator.h"

#include <QLabel>
#include <QPushButton>

// Runs the update button end to end on a generated simulator folder of 2 routes with 3 scenarios
// each. It counts as erfasst the scenarios the generator expects to be recorded, and both overview
// labels must show that count. Afterwards Image6 and both panels must be visible and Image2 and
// the progress bar hidden again.
TEST(MainUpdate, AnUpdateRunFillsTheOverviewAndLeavesTheWindowIdle)
{
    TestContext t;
    const QString simulator = t.folder(QStringLiteral("RailWorks"));
    SimGenOptions options;
    options.routes = 2;
    options.scenariosPerRoute = 3;
    options.edgeCases = false;
    const GeneratedTree tree = generateSimulatorTree(simulator, options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
    int erfasst = 0;
    for (const GeneratedScenario& s : tree.scenarios)
        erfasst += s.outcome == ExpectedOutcome::Recorded ? 1 : 0;
    // The settings row exists before starte, so the update finds RWVerzeichnis pointing at the
    // generated folder.
    t.con.execute(QStringLiteral("INSERT INTO Systemdaten (RWVerzeichnis, PfadTS) VALUES (:rw, :ts)"),
        { { QStringLiteral("rw"), simulator },
            { QStringLiteral("ts"), simulator + QStringLiteral("\\RailWorks.exe") } });

    TFrmMain w(t.context);
    ASSERT_TRUE(w.starte());
    // Both answers are queued before the click because the update asks twice while the click is
    // being handled.
    t.dialogs.answer(DialogAnswer::Yes); // "Update"
    t.dialogs.answer(DialogAnswer::Yes); // "Ja"
    w.findChild<QPushButton*>(QStringLiteral("ColorButton3"))->click();

    EXPECT_TRUE(t.dialogs.texts().contains(QStringLiteral("Alle Strecken wurden aktualisiert !")));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral("Aktuell werden 2 Strecken und %1 Aufgaben verwaltet !").arg(erfasst));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
        QStringLiteral("Es ist/sind 2 Routen \nmit %1 Aufgaben \n neu in der Datenbank.").arg(erfasst));
    for (const char* sichtbar : { "Image6", "Panel2", "Panel4" })
        EXPECT_FALSE(w.findChild<QWidget*>(QString::fromLatin1(sichtbar))->isHidden()) << sichtbar;
    for (const char* verborgen : { "Image2", "ProgressBar1" })
        EXPECT_TRUE(w.findChild<QWidget*>(QString::fromLatin1(verborgen))->isHidden()) << verborgen;
}

#endif
