/*
 * Tests the window TFrmMakeUndelete, which lists the scenarios marked deleted. A double-click on
 * one either restores it and opens the editor, or, after further questions, removes its row from
 * TblAufgaben and its folder under the simulator's Content/Routes. The fixture stores the
 * simulator folder, adds route R1 and four scenario rows, and makes the folders of S1 to S3, each
 * with a Sub folder and an empty ScenarioProperties.xml. Dialog answers are queued before each
 * double-click and taken in order, one per question, so the number of questions shown tells how
 * far a case got.
 */
#include "common/ListSort.h"
#include "scenarios/ui/TFrmMakeUndelete.h"
#include "store/Handover.h"
#include "tests/statuslists_Fixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

using statuslists::addRoute;
using statuslists::addScenario;
using statuslists::columnOf;
using statuslists::columnTexts;
using statuslists::rowWithCell;

namespace {

// Three deleted scenarios (two with folders in the simulator, one of a route that has no row) and
// one that is not deleted.
class DeletedScenarios : public ::testing::Test
{
protected:
    DeletedScenarios()
    {
        // The sort order is kept per window name across windows, so it is reset first to keep one
        // test's header clicks out of the next.
        sortStateOf(QStringLiteral("TFrmMakeUndelete")) = SortState {};
        rw = t.folder(QStringLiteral("RailWorks"));
        t.con.execute(
            QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis) VALUES (:RW)"), { { QStringLiteral("RW"), rw } });
        addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Bergstrecke"));
        // R1S2 has a class, a change date and Neu 0; the restore test expects Neu turned to 1 and
        // the date kept.
        addScenario(t.con, QStringLiteral("R1S2"), QStringLiteral("R1"), QStringLiteral("Bergfahrt"),
            { { "ScenarioNummer", "S2" }, { "ScenarioClass", "Karriere" }, { "Deleted", "1" },
                { "DatensatzAktualisiert", "2024-05-03 14:07:09" }, { "Neu", "0" } });
        addScenario(t.con, QStringLiteral("R1S1"), QStringLiteral("R1"), QStringLiteral("Talfahrt"),
            { { "ScenarioNummer", "S1" }, { "Deleted", "1" } });
        // Route R9 has no row and no folder, so this row shows an empty route.
        addScenario(t.con, QStringLiteral("R9S1"), QStringLiteral("R9"), QStringLiteral("Anderswo"),
            { { "ScenarioNummer", "S1" }, { "Deleted", "1" } });
        // Not deleted, so never listed; its row and folder must outlive every removal.
        addScenario(t.con, QStringLiteral("R1S3"), QStringLiteral("R1"), QStringLiteral("Bleibt"),
            { { "ScenarioNummer", "S3" }, { "Deleted", "0" } });
        for (const char* folder : { "R1/Scenarios/S1", "R1/Scenarios/S2", "R1/Scenarios/S3" }) {
            const QString path = scenarioFolder(QLatin1String(folder));
            QDir().mkpath(path + QStringLiteral("/Sub"));
            // Opening for writing creates the file empty.
            QFile file(path + QStringLiteral("/Sub/ScenarioProperties.xml"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    QString scenarioFolder(const QString& relative) const { return rw + QStringLiteral("/Content/Routes/") + relative; }

    std::unique_ptr<TFrmMakeUndelete> open() { return std::make_unique<TFrmMakeUndelete>(t.context); }

    ReportList& list(TFrmMakeUndelete& window) { return *statuslists::listOf(window); }

    // Selects the row holding id in column 0 and emits rowActivated, as a double-click would; a
    // missing id fails and leaves only this helper.
    void doubleClick(TFrmMakeUndelete& window, const QString& id)
    {
        const int row = rowWithCell(list(window), 0, id);
        ASSERT_GE(row, 0) << id.toStdString();
        list(window).selectRow(row);
        Q_EMIT list(window).rowActivated();
    }

    // Counts the stored rows with this id: 0 once a removal went through.
    int rowsWithId(const QString& id)
    {
        return t.con.count(
            QStringLiteral("select count(*) from TblAufgaben WHERE id = :id"), { { QStringLiteral("id"), id } });
    }

    TestContext t;
    QString rw;
};

} // namespace

TEST_F(DeletedScenarios, ListsDeletedScenariosSortedByTheLastHeaderClicked)
{
    auto window = open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Gelöschte Aufgaben wiederherstellen"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Titel"))->text(),
        QStringLiteral("Gelöschte Aufgaben wiederherstellen"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
        QStringLiteral("Doppelklick auf Aufgabe stellt sie wieder her oder löscht sie vom Datenträger"));
    EXPECT_EQ(window->findChild<QAbstractButton*>(QStringLiteral("ColorButton1"))->text(), QStringLiteral("Schließen"));

    ReportList& rows = list(*window);
    const QStringList captions { "ID", "Route", "Aufgabe", "Aufgabenart", "Gelöscht" };
    const int widths[] = { 1, 400, 400, 150, 150 };
    ASSERT_EQ(rows.columnCount(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(rows.headerItem()->text(i), captions[i]);
        EXPECT_EQ(rows.columnWidth(i), widths[i]);
    }
    // Sorted by ID from the start, while it fills.
    EXPECT_EQ(columnTexts(rows, 0), (QStringList { "R1S1", "R1S2", "R9S1" }));
    EXPECT_EQ(
        rows.rowTexts(1), (QStringList { "R1S2", "Bergstrecke", "Bergfahrt", "Karriere", "03.05.2024  14:07:09" }));
    EXPECT_EQ(rows.rowTexts(2), (QStringList { "R9S1", "", "Anderswo", "", ".. " }));

    // Two clicks on the Aufgabe column leave it descending, and a second window opens in that
    // order too.
    rows.headerClicked(2);
    rows.headerClicked(2);
    EXPECT_EQ(columnTexts(rows, 2), (QStringList { "Talfahrt", "Bergfahrt", "Anderswo" }));
    auto again = open();
    EXPECT_EQ(columnTexts(list(*again), 2), (QStringList { "Talfahrt", "Bergfahrt", "Anderswo" }));

    // Closing; Esc does not close.
    again->show();
    // reject(), which Esc triggers, leaves the window open; only the button closes it.
    again->reject();
    EXPECT_TRUE(again->isVisible());
    again->findChild<QAbstractButton*>(QStringLiteral("ColorButton1"))->click();
    EXPECT_FALSE(again->isVisible());
}

TEST_F(DeletedScenarios, RestoreClearsTheMarkMarksNewAndOpensTheEditor)
{
    auto window = open();
    // Without a selection a double-click asks nothing.
    Q_EMIT list(*window).rowActivated();
    EXPECT_TRUE(t.dialogs.shown().isEmpty());

    // Ja to the first question restores; a second dialog then confirms it.
    t.dialogs.answer(DialogAnswer::Yes);
    doubleClick(*window, QStringLiteral("R1S2"));
    ASSERT_EQ(t.dialogs.shown().size(), 2);
    EXPECT_EQ(t.dialogs.shown()[0].title, QStringLiteral("Aufgabe löschen oder wiederherstellen ?"));
    EXPECT_EQ(t.dialogs.shown()[0].text, QStringLiteral("Aufgabe wiederherstellen ?"));
    EXPECT_EQ(t.dialogs.shown()[0].buttons, (QStringList { "Ja", "Nein" }));
    EXPECT_EQ(t.dialogs.shown()[1].text, QStringLiteral("Aufgabe wurde wieder hergestellt !"));
    EXPECT_EQ(columnOf(t.con, QStringLiteral("R1S2"), QStringLiteral("Deleted")), QStringLiteral("0"));
    EXPECT_EQ(columnOf(t.con, QStringLiteral("R1S2"), QStringLiteral("Neu")), QStringLiteral("1"));
    EXPECT_EQ(columnOf(t.con, QStringLiteral("R1S2"), QStringLiteral("DatensatzAktualisiert")),
        QStringLiteral("2024-05-03 14:07:09"));
    // The id is handed over and the editor opens modally on it; the row leaves the list and the
    // folder stays.
    EXPECT_EQ(leseUebergabeId(t.con), QStringLiteral("R1S2"));
    EXPECT_EQ(t.dialogs.modalWindows(), (QStringList { "TFrmAufgabeBearbeiten" }));
    EXPECT_EQ(columnTexts(list(*window), 0), (QStringList { "R1S1", "R9S1" }));
    EXPECT_TRUE(QDir(scenarioFolder(QStringLiteral("R1/Scenarios/S2"))).exists());
}

TEST_F(DeletedScenarios, RemovalOnlyAfterBothQuestionsLetItGoOn)
{
    struct Case
    {
        const char* name;
        QList<DialogAnswer> answers;
        const char* id;
        const char* folder;
        bool removed;
    };
    // Trace of Ja to both: Nein to "wiederherstellen ?" leads to "vom Datenträger entfernen !", Ja
    // there leads to the final question, and Ja there removes. A Nein or a closed dialog at the
    // final question, or a Nein at the second, stops with nothing removed; closing the second
    // question goes on like Ja. R1S1 survives the first three cases and serves again.
    const Case cases[] = {
        { "second question Nein", { DialogAnswer::No, DialogAnswer::No }, "R1S1", "R1/Scenarios/S1", false },
        { "last question Nein", { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::No }, "R1S1", "R1/Scenarios/S1",
            false },
        { "last question closed", { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Cancel }, "R1S1",
            "R1/Scenarios/S1", false },
        { "second question closed goes on", { DialogAnswer::Cancel, DialogAnswer::Cancel, DialogAnswer::Yes }, "R1S2",
            "R1/Scenarios/S2", true },
        { "Ja to both", { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Yes }, "R1S1", "R1/Scenarios/S1", true },
    };
    for (const Case& c : cases) {
        // Cleared per case so that the counts below are the case's own.
        t.dialogs.clear();
        for (DialogAnswer answer : c.answers)
            t.dialogs.answer(answer);
        auto window = open();
        const QString id = QLatin1String(c.id);
        doubleClick(*window, id);
        // One dialog per queued answer: each case uses up exactly its answers.
        EXPECT_EQ(t.dialogs.texts().size(), c.answers.size()) << c.name;
        EXPECT_EQ(rowsWithId(id), c.removed ? 0 : 1) << c.name;
        EXPECT_EQ(QDir(scenarioFolder(QLatin1String(c.folder))).exists(), !c.removed) << c.name;
        EXPECT_EQ(rowWithCell(list(*window), 0, id) >= 0, !c.removed) << c.name;
        if (c.removed) {
            EXPECT_EQ(t.dialogs.texts().mid(1),
                (QStringList { "Aufgabe vom Datenträger entfernen !", "Aufgabe wirlich löschen ?" }));
            EXPECT_EQ(t.dialogs.shown()[1].title, QStringLiteral("Aufgabe löschen ?"));
            EXPECT_EQ(t.dialogs.shown()[2].title, QStringLiteral("Aufgabe löschen"));
        }
    }
    // Everything else stays: the other rows, the other folder and the route folder.
    for (const char* id : { "R1S3", "R9S1" })
        EXPECT_EQ(rowsWithId(QLatin1String(id)), 1) << id;
    EXPECT_TRUE(QDir(scenarioFolder(QStringLiteral("R1/Scenarios/S3"))).exists());
}

TEST_F(DeletedScenarios, RowWithoutUsableNumbersLosesOnlyItsRow)
{
    // An empty number and the number ".." give no usable folder; R1S3 is marked deleted so that it
    // is listed.
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET ScenarioNummer = '' WHERE id = 'R1S1'"));
    t.con.execute(QStringLiteral("UPDATE TblAufgaben SET ScenarioNummer = '..', Deleted = '1' WHERE id = 'R1S3'"));
    auto window = open();
    for (const char* id : { "R1S1", "R1S3" }) {
        for (DialogAnswer answer : { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Yes })
            t.dialogs.answer(answer);
        doubleClick(*window, QLatin1String(id));
        EXPECT_EQ(rowsWithId(QLatin1String(id)), 0) << id;
    }
    // The three answers removed both rows, yet every folder stays, S1 and S3 included.
    for (const char* folder : { "R1/Scenarios/S1", "R1/Scenarios/S2", "R1/Scenarios/S3" })
        EXPECT_TRUE(QDir(scenarioFolder(QLatin1String(folder))).exists()) << folder;
}

TEST_F(DeletedScenarios, RemovesAScenarioOfALinkedRoute)
{
    // Route R5 lives elsewhere, and its folder under Content/Routes is a symbolic link to it.
    const QString elsewhere = t.folder(QStringLiteral("AnderePlatte/R5"));
    for (const char* folder : { "Scenarios/S1", "Scenarios/S2" })
        QDir().mkpath(elsewhere + QLatin1Char('/') + QLatin1String(folder) + QStringLiteral("/Sub"));
    ASSERT_TRUE(QFile::link(elsewhere, scenarioFolder(QStringLiteral("R5"))));
    addScenario(t.con, QStringLiteral("R5S1"), QStringLiteral("R5"), QStringLiteral("Verlinkt"),
        { { "ScenarioNummer", "S1" }, { "Deleted", "1" } });
    auto window = open();
    for (DialogAnswer answer : { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Yes })
        t.dialogs.answer(answer);
    doubleClick(*window, QStringLiteral("R5S1"));
    EXPECT_EQ(t.dialogs.texts().size(), 3); // the three questions, nothing more
    EXPECT_EQ(rowsWithId(QStringLiteral("R5S1")), 0);
    // The removal goes through the link: S1 under the target is gone, S2 beside it stays, and the
    // link itself is kept.
    EXPECT_FALSE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios/S1")));
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/Scenarios/S2/Sub")));
    EXPECT_TRUE(QFileInfo(scenarioFolder(QStringLiteral("R5"))).isSymLink());
}

TEST_F(DeletedScenarios, ARemovalThatCannotBeDoneKeepsTheRowAndSaysWhy)
{
    // R1S1: its folder is a link to a folder elsewhere. R1S2: its folder lies moved out.
    const QString elsewhere = t.folder(QStringLiteral("Fremd/S1"));
    // S1's folder is replaced by a link to a folder outside the simulator.
    QDir(scenarioFolder(QStringLiteral("R1/Scenarios/S1"))).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere, scenarioFolder(QStringLiteral("R1/Scenarios/S1"))));
    const QString out = t.folder(QStringLiteral("Ausgelagert"));
    // RouteOut, with a trailing backslash, names where R1's S2 folder is moved to, so S2 is no
    // longer under Content/Routes.
    t.con.execute(QStringLiteral("UPDATE SystemDaten SET RouteOut = :Out"),
        { { QStringLiteral("Out"), out + QLatin1Char('\\') } });
    QDir().mkpath(out + QStringLiteral("/R1/Scenarios"));
    ASSERT_TRUE(
        QDir().rename(scenarioFolder(QStringLiteral("R1/Scenarios/S2")), out + QStringLiteral("/R1/Scenarios/S2")));

    const struct
    {
        const char* id;
        const char* reason;
    } cases[] = { { "R1S1", "Verweis" }, { "R1S2", "ausgelagert" } };
    auto window = open();
    for (const auto& c : cases) {
        const QString id = QLatin1String(c.id);
        t.dialogs.clear();
        for (DialogAnswer answer : { DialogAnswer::No, DialogAnswer::Yes, DialogAnswer::Yes })
            t.dialogs.answer(answer);
        doubleClick(*window, id);
        // Three questions and a fourth dialog, a message naming why nothing was removed and that
        // the row stays.
        ASSERT_EQ(t.dialogs.shown().size(), 4) << c.id;
        EXPECT_EQ(t.dialogs.shown()[3].kind, QStringLiteral("message"));
        const QString message = t.dialogs.texts().last();
        EXPECT_TRUE(message.contains(QLatin1String(c.reason))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("bleibt in der Liste"))) << message.toStdString();
        EXPECT_EQ(rowsWithId(id), 1) << c.id;
        EXPECT_GE(rowWithCell(list(*window), 0, id), 0) << c.id;
    }
    // Neither the link's target nor the moved folder was touched.
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/R1/Scenarios/S2/Sub/ScenarioProperties.xml")));
}
