/*
 * Runs playThisScenario on route R1 with scripted dialog answers, against database rows that
 * record missing rolling stock for two of its scenarios. Answering "Nein" to the missing-vehicles
 * question must leave the routes tree untouched. Answering "Ja", then "Nein" to the start
 * question, must move the other route R2 out of the routes folder. After the folders are moved
 * back, scenario S2, which lacks only a wagon, must go straight to the start question.
 */
#include "fileops_Tree.h"
#include "stock_Fixture.h"

#include "content/FileOperations.h"
#include "content/Path.h"
#include "scenarios/EditorActions.h"

using tree::snapshot;
using tree::writeFile;

namespace {

const QString kQuestion = QStringLiteral("Für diese Aufgabe fehlen Fahrzeuge. Trotzdem spielen?");

} // namespace

// "Diese Aufgabe spielen" asks first when the player's own train lacks stock; only "Ja" moves folders.
TEST(StockPlay, AsksBeforePlayingWithoutThePlayersTrain)
{
    StockFixture f;
    const QString routes = f.rw + QStringLiteral("/Content/Routes");
    // Folder the other routes are moved into; the tree is snapshotted before and after each call
    // to see what moved.
    const QString out = f.t.folder(QStringLiteral("Ausgelagert"));
    for (const char* file : { "R1/RouteProperties.xml", "R1/Scenarios/S1/ScenarioProperties.xml",
             "R1/Scenarios/S2/ScenarioProperties.xml", "R2/RouteProperties.xml" })
        writeFile(routes + QLatin1Char('/') + QString::fromLatin1(file), file);
    // The simulator folder and the move target are stored with the target ending in a backslash.
    f.t.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut) VALUES (:RW, :Out)"),
        { { QStringLiteral("RW"), f.rw }, { QStringLiteral("Out"), out + QLatin1Char('\\') } });
    // The last field marks the player's train: the loco has it, the wagon does not.
    const StockNeed loco { "P", "Q", "Loco.xml", true };
    const StockNeed wagon { "P", "Q", "Wagon.xml", false };
    // S1's last list holds the player's loco, while S2's holds only the wagon, so only S1 should
    // raise the question.
    saveScenarioStock(f.t.con, { "R1S1", "R1", "S1", "L", StockStatus::Missing, { loco, wagon }, { loco, wagon } });
    saveScenarioStock(f.t.con, { "R1S2", "R1", "S2", "L", StockStatus::Missing, { loco, wagon }, { wagon } });
    const auto before = snapshot(routes);

    EditorScenario scenario;
    scenario.RoutenNummer = QStringLiteral("R1");
    scenario.ScenarioNummer = QStringLiteral("S1");
    scenario.RWVerzeichnis = f.rw;
    FileOperations operations(f.t.dialogs);

    // Answers are queued before the call and consumed in the order the dialogs appear.
    f.t.dialogs.answer(DialogAnswer::No);
    playThisScenario(f.t.context, scenario, operations);
    ASSERT_EQ(f.t.dialogs.shown().size(), 1);
    EXPECT_EQ(f.t.dialogs.shown()[0].text, kQuestion);
    EXPECT_EQ(f.t.dialogs.shown()[0].buttons, QStringList({ QStringLiteral("Ja"), QStringLiteral("Nein") }));
    EXPECT_EQ(snapshot(routes), before);

    f.t.dialogs.clear();
    f.t.dialogs.answer(DialogAnswer::Yes);
    // Declining the start keeps the test from launching the simulator once the folders are moved.
    f.t.dialogs.answer(DialogAnswer::No); // "Soll ich den TS starten ?"
    playThisScenario(f.t.context, scenario, operations);
    ASSERT_EQ(f.t.dialogs.shown().size(), 2);
    EXPECT_EQ(f.t.dialogs.shown()[1].text, QStringLiteral("Soll ich den TS starten ?"));
    // After "Ja", R2 has been moved out of the routes folder, so its properties file is gone from
    // the snapshot.
    EXPECT_FALSE(snapshot(routes).contains(QStringLiteral("R2/RouteProperties.xml")));

    // Only a wagon of another train missing: no question.
    FileOperations(f.t.dialogs).VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes));
    // Clearing the recorded dialogs makes the next call's first dialog index 0 again.
    f.t.dialogs.clear();
    scenario.ScenarioNummer = QStringLiteral("S2");
    f.t.dialogs.answer(DialogAnswer::No);
    playThisScenario(f.t.context, scenario, operations);
    ASSERT_EQ(f.t.dialogs.shown().size(), 1);
    EXPECT_EQ(f.t.dialogs.shown()[0].text, QStringLiteral("Soll ich den TS starten ?"));
}
