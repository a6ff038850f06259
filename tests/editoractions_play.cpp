/*
 * Tests the editor's play action and its XML buttons against a real folder tree. Playing moves
 * every other route and scenario out to the RouteOut folder, so only the chosen route and scenario
 * stay in the simulator's Routes folder. It then asks whether to start the simulator, and dialogs
 * and program starts are recorded instead of shown. The fixture writes the route tree and
 * snapshots it as allFiles, saves the settings, and forces a Windows-style start environment.
 * filesInBoth checks after each move that no file was lost or duplicated between the two folders.
 */
#include "ScenarioRows.h"
#include "TestContext.h"
#include "fileops_Tree.h"

#include "app/Relocation.h"
#include "common/WindowOpener.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/SteamStart.h"
#include "scenarios/EditorActions.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

using tree::filesOf;
using tree::snapshot;
using tree::writeFile;

namespace {

// The exact text of the refusal for a route outside the simulator folder. Both XML buttons are
// compared against it.
const QString movedOutMessage
    = QStringLiteral("Diese Route befindet sich nicht im Railworks Routenverzeichnis !\r\nIst die Route ausgelagert ?");

class EditorActions : public testing::Test
{
protected:
    EditorActions()
    {
        // Each file holds its own relative path as content, so after any move its bytes still show
        // where it belongs.
        for (const char* file : { "R1/RouteProperties.xml", "R1/Scenarios/S1/ScenarioProperties.xml",
                 "R1/Scenarios/S2/ScenarioProperties.xml", "R2/RouteProperties.xml",
                 "R2/Scenarios/S3/ScenarioProperties.xml", "R3/RouteProperties.xml" })
            writeFile(routes + QLatin1Char('/') + QString::fromLatin1(file), file);
        // allFiles is the reference: every move and move-back must preserve this exact
        // path-to-content map across both folders.
        allFiles = filesOf(snapshot(routes));
        // RouteOut is stored in Windows form with a trailing backslash.
        // PlayRefusesBeforeAnythingMoves replaces this value case by case.
        saveSettings(out + QLatin1Char('\\'));
        scenario.RoutenNummer = QStringLiteral("R1");
        scenario.ScenarioNummer = QStringLiteral("S1");
        scenario.RWVerzeichnis = rw;
        scenario.PfadTS = rw + QStringLiteral("\\RailWorks.exe");
        // The simulator's program is started as it is, as on Windows (Linux goes through Steam).
        setSimulatorStartEnvironmentForTesting(SimulatorStartEnvironment { HostPlatform::Windows, {}, {}, false });
    }
    // Clears the forced start environment, so later tests see the normal one.
    ~EditorActions() override { setSimulatorStartEnvironmentForTesting(std::nullopt); }

    // Replaces the single SystemDaten row, keeping the same simulator folder and changing RouteOut
    // and the text editor.
    void saveSettings(const QString& routeOut, const QString& textEditor = QStringLiteral("C:\\Editor\\edit.exe"))
    {
        t.con.execute(QStringLiteral("DELETE FROM SystemDaten"));
        t.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut, TextEditor) VALUES (:RW, "
                                     ":Out, :Editor)"),
            { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), routeOut },
                { QStringLiteral("Editor"), textEditor } });
    }

    // Files of both folders together: none lost, none doubled.
    QMap<QString, QByteArray> filesInBoth() const
    {
        // The result is keyed by the path relative to each folder. A key present in both folders
        // fails the test, and the merged map compared with allFiles shows that nothing is missing.
        QMap<QString, QByteArray> files = filesOf(snapshot(routes));
        const auto outside = filesOf(snapshot(out));
        for (auto it = outside.begin(); it != outside.end(); ++it)
            EXPECT_FALSE(files.contains(it.key())) << it.key().toStdString();
        files.insert(outside);
        return files;
    }

    TestContext t;
    QString rw = t.folder(QStringLiteral("RailWorks"));
    QString routes = rw + QStringLiteral("/Content/Routes");
    QString out = t.folder(QStringLiteral("Ausgelagert"));
    QMap<QString, QByteArray> allFiles;
    EditorScenario scenario;
};

TEST_F(EditorActions, PlayLeavesExactlyThisRouteAndScenarioInTheSimulator)
{
    // allOutBefore starts with the whole tree already in RouteOut, so play must bring R1 and S1
    // back in. forceCopy runs the same play on FileOperations' copy path.
    struct Case
    {
        const char* name;
        bool allOutBefore;
        bool forceCopy;
    };
    const QByteArray s1 = "R1/Scenarios/S1/ScenarioProperties.xml";
    for (const Case& c : { Case { "all in the simulator", false, false }, Case { "all moved out", true, false },
             Case { "all in the simulator, copy path", false, true } }) {
        SCOPED_TRACE(c.name);
        FileOperations operations(t.dialogs);
        operations.setForceCopy(c.forceCopy);
        if (c.allOutBefore) {
            ASSERT_TRUE(operations.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out)));
        }
        // Dialogs recorded by the previous case are cleared. The answer No declines the start
        // question, so nothing is launched.
        t.dialogs.clear();
        t.dialogs.answer(DialogAnswer::No);

        playThisScenario(t.context, scenario, operations);
        // Only R1's route file and the S1 scenario stay. S2 and all of R2 and R3 must have gone to
        // RouteOut.
        EXPECT_EQ(filesOf(snapshot(routes)),
            (QMap<QString, QByteArray> { { QStringLiteral("R1/RouteProperties.xml"), "R1/RouteProperties.xml" },
                { QString::fromLatin1(s1), s1 } }));
        EXPECT_EQ(filesInBoth(), allFiles);
        EXPECT_TRUE(snapshot(out).contains(QStringLiteral("R1/Scenarios/S2/ScenarioProperties.xml")));
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Erledigt"));
        EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Soll ich den TS starten ?"));
        EXPECT_EQ(t.dialogs.shown()[0].buttons, QStringList({ QStringLiteral("Ja"), QStringLiteral("Nein") }));
        EXPECT_TRUE(t.dialogs.started().isEmpty());

        // Everything back for the next case.
        ASSERT_TRUE(FileOperations(t.dialogs).VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes)));
        ASSERT_EQ(filesOf(snapshot(routes)), allFiles);
    }

    // Another scenario of a route played before, then Ja starts the simulator.
    FileOperations operations(t.dialogs);
    t.dialogs.answer(DialogAnswer::No);
    playThisScenario(t.context, scenario, operations);
    scenario.ScenarioNummer = QStringLiteral("S2");
    t.dialogs.answer(DialogAnswer::Yes);
    playThisScenario(t.context, scenario, operations);
    EXPECT_EQ(filesOf(snapshot(routes)).keys(),
        QStringList(
            { QStringLiteral("R1/RouteProperties.xml"), QStringLiteral("R1/Scenarios/S2/ScenarioProperties.xml") }));
    EXPECT_EQ(filesInBoth(), allFiles);
    ASSERT_EQ(t.dialogs.started().size(), 1);
    EXPECT_TRUE(t.dialogs.started()[0].program.endsWith(QStringLiteral("RailWorks.exe")));
    // The simulator is started with a single empty-string argument.
    EXPECT_EQ(t.dialogs.started()[0].arguments, QStringList { QString() });
}

TEST_F(EditorActions, PlayRefusesBeforeAnythingMoves)
{
    // Each case must be refused before any file moves. The cases are an empty RouteOut, a RouteOut
    // inside Routes, a RouteOut that contains Routes, a route number with "..", and a route number
    // naming a subfolder.
    const struct
    {
        QString routeOut;
        QString route;
    } cases[] = {
        { QString(), QStringLiteral("R1") },
        { rw + QStringLiteral("\\Content\\Routes\\Aus\\"), QStringLiteral("R1") },
        { rw + QStringLiteral("\\Content\\"), QStringLiteral("R1") },
        { out + QLatin1Char('\\'), QStringLiteral("..\\R1") },
        { out + QLatin1Char('\\'), QStringLiteral("R1\\Scenarios") },
    };
    // One FileOperations serves every case, since no case is allowed to move anything.
    FileOperations operations(t.dialogs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routeOut.toStdString() + " " + c.route.toStdString());
        saveSettings(c.routeOut);
        scenario.RoutenNummer = c.route;
        t.dialogs.clear();
        playThisScenario(t.context, scenario, operations);
        // Exactly one plain message and both trees unchanged: the refusal comes before the first
        // move.
        ASSERT_EQ(t.dialogs.shown().size(), 1);
        EXPECT_EQ(t.dialogs.shown()[0].kind, QStringLiteral("message"));
        EXPECT_EQ(filesOf(snapshot(routes)), allFiles);
        EXPECT_TRUE(snapshot(out).isEmpty());
    }
}

// A different R2 file already waiting in RouteOut raises the replace question. Cancel fails that
// move, and play then reports the failed step, names the file, and points to the move-back command
// instead of asking to start.
TEST_F(EditorActions, PlayStopsAtTheFirstFailedStep)
{
    // A copy of a route lies in RouteOut already; the player cancels at the replace question.
    writeFile(out + QStringLiteral("/R2/RouteProperties.xml"), "andere Fassung");
    FileOperations operations(t.dialogs);
    t.dialogs.answer(DialogAnswer::Cancel);
    playThisScenario(t.context, scenario, operations);
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Datei ersetzen"));
    const QString message = t.dialogs.texts().last();
    EXPECT_EQ(t.dialogs.shown()[1].kind, QStringLiteral("message"));
    EXPECT_TRUE(message.contains(QStringLiteral("Auslagern aller Routen"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("RouteProperties.xml"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Alle Routen Einlagern\""))) << message.toStdString();
    EXPECT_TRUE(t.dialogs.started().isEmpty());
}

// A route the player keeps on another disk, linked into the route folder.
TEST_F(EditorActions, PlayingAScenarioOfALinkedRouteStrandsNothing)
{
    // The route lies outside Routes and is reached only through the R4 link made below.
    const QString elsewhere = t.folder(QStringLiteral("AnderePlatte/R4"));
    for (const char* file :
        { "RouteProperties.xml", "Scenarios/S4/ScenarioProperties.xml", "Scenarios/S5/ScenarioProperties.xml" })
        writeFile(elsewhere + QLatin1Char('/') + QLatin1String(file), file);
    ASSERT_TRUE(QFile::link(elsewhere, routes + QStringLiteral("/R4")));
    // linkedBefore lets the final move-back be checked against the linked folder's original
    // contents.
    const auto linkedBefore = snapshot(elsewhere);
    t.settings.RWVerzeichnis = rw;
    scenario.RoutenNummer = QStringLiteral("R4");
    scenario.ScenarioNummer = QStringLiteral("S4");
    FileOperations operations(t.dialogs);
    operations.setForceCopy(true);

    t.dialogs.answer(DialogAnswer::No);
    playThisScenario(t.context, scenario, operations);
    EXPECT_EQ(t.dialogs.texts(), QStringList { QStringLiteral("Soll ich den TS starten ?") });
    // The link itself stays in Routes. Only the contents of the folder it points to are moved out,
    // leaving the route file and S4.
    EXPECT_TRUE(QFileInfo(routes + QStringLiteral("/R4")).isSymLink());
    EXPECT_EQ(filesOf(snapshot(elsewhere)).keys(),
        QStringList({ QStringLiteral("RouteProperties.xml"), QStringLiteral("Scenarios/S4/ScenarioProperties.xml") }));

    // Another scenario of the same route, without moving back in between.
    scenario.ScenarioNummer = QStringLiteral("S5");
    t.dialogs.answer(DialogAnswer::No);
    playThisScenario(t.context, scenario, operations);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Soll ich den TS starten ?"));
    EXPECT_EQ(filesOf(snapshot(elsewhere)).keys(),
        QStringList({ QStringLiteral("RouteProperties.xml"), QStringLiteral("Scenarios/S5/ScenarioProperties.xml") }));

    // "Alle Routen Einlagern" brings everything back where it was.
    t.dialogs.clear();
    t.dialogs.answer(DialogAnswer::Yes);
    // Yes confirms the move-back question, and relocateAllRoutes brings every route and scenario
    // back from RouteOut.
    relocateAllRoutes(t.context, RelocationDirection::Back, operations);
    EXPECT_EQ(t.dialogs.texts().last(), QStringLiteral("Alle Routen erfolgreich eingelagert !"));
    EXPECT_EQ(snapshot(elsewhere), linkedBefore);
    EXPECT_TRUE(QFileInfo(routes + QStringLiteral("/R4")).isSymLink());
    EXPECT_TRUE(filesOf(snapshot(out)).isEmpty());
    auto inSimulator = filesOf(snapshot(routes));
    // The link appears in the snapshot under the key R4, which allFiles never had, so it is
    // removed before comparing.
    inSimulator.remove(QStringLiteral("R4"));
    EXPECT_EQ(inSimulator, allFiles);
}

// Records the loco name and parent window of each loco card request. The other openers do nothing,
// and swapping reports false.
class RecordingOpener : public WindowOpener
{
public:
    void openScenarioEditor(const QString&, QWidget*) override { }
    void openLocoCard(const QString& locoName, QWidget* parent) override
    {
        locos << locoName;
        parents << parent;
    }
    bool openSwapWindow(const QString&, const QString&, const QString&, QWidget*) override { return false; }
    QStringList locos;
    QList<QWidget*> parents;
};

// Edit XML checks where the route is at click time and uses the current settings. The small button
// relies on what the editor saw when it loaded, including the text editor chosen then.
TEST_F(EditorActions, EditXmlTestsTheFileNowTheSmallButtonTrustsLoading)
{
    scenariorows::addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Musterstrecke"));
    const scenariorows::ScannedScenario zeile;
    scenariorows::addScanned(t.con, zeile);
    FileOperations operations(t.dialogs);
    // The route is moved out before the editor opens, so it loads as ausgelagert.
    ASSERT_TRUE(operations.VerschiebeVerzeichnis(Path::resolved(routes), Path::resolved(out)));
    uebergebeId(t.con, zeile.id());
    TFrmAufgabeBearbeiten editor(t.context);
    ASSERT_TRUE(editor.aufgabe().ausgelagert());
    auto* editXml = editor.findChild<QPushButton*>(QStringLiteral("EditXML"));
    auto* small = editor.findChild<QToolButton*>(QStringLiteral("EditScenario"));
    ASSERT_TRUE(editXml && small);

    editXml->click();
    small->click();
    // While the route is out, both buttons refuse with the same message and nothing starts.
    EXPECT_EQ(t.dialogs.texts(), QStringList({ movedOutMessage, movedOutMessage }));
    EXPECT_TRUE(t.dialogs.started().isEmpty());

    // Moved back after loading, and the editor set anew: "Edit XML" sees both at once.
    ASSERT_TRUE(operations.VerschiebeVerzeichnis(Path::resolved(out), Path::resolved(routes)));
    saveSettings(out, QStringLiteral("C:\\Neu\\notepad.exe"));
    t.dialogs.clear();
    editXml->click();
    ASSERT_EQ(t.dialogs.started().size(), 1);
    EXPECT_TRUE(t.dialogs.started()[0].program.endsWith(QStringLiteral("notepad.exe")));
    // The file argument is the scenario file under the Routes folder, in forward-slash form.
    EXPECT_EQ(t.dialogs.started()[0].arguments,
        QStringList { routes + QStringLiteral("/R1/Scenarios/S1/ScenarioProperties.xml") });
    small->click();
    // The small button still refuses, because it goes by the state at load time, not by where the
    // route is now.
    EXPECT_EQ(t.dialogs.texts(), QStringList { movedOutMessage });
    EXPECT_EQ(t.dialogs.started().size(), 1);

    // Loaded with the route in place, the small button opens the file with the settings of then.
    TFrmAufgabeBearbeiten inPlace(t.context);
    saveSettings(out, QStringLiteral("C:\\Spaeter\\anders.exe"));
    inPlace.findChild<QToolButton*>(QStringLiteral("EditScenario"))->click();
    ASSERT_EQ(t.dialogs.started().size(), 2);
    EXPECT_TRUE(t.dialogs.started()[1].program.endsWith(QStringLiteral("notepad.exe")));

    // "Lok-Information" hands the loco name to the loco card.
    RecordingOpener opener;
    // The opener is swapped after the window was built, and the click still reaches it, so the
    // window reads the opener from the context at click time.
    t.context.opener = &opener;
    inPlace.findChild<QPushButton*>(QStringLiteral("ColorButton2"))->click();
    EXPECT_EQ(opener.locos, QStringList { zeile.lok });
    // The loco card gets the editor window as its parent.
    EXPECT_EQ(opener.parents, QList<QWidget*> { &inPlace });
}

} // namespace
