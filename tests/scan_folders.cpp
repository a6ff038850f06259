// The folder names the scan lists: names it cannot store or spell as a path, names that climb out
// of their folder, links that lead out of the simulator, and listings that fail.

#include "scan_Fixtures.h"

#include <QFile>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using namespace scanfixtures;

// Text of the dialog that a completed run shows first, before the count of passed-over folders.
const QString kAlleAktualisiert = QStringLiteral("Alle Strecken wurden aktualisiert !");

// Each test gets its own database and simulator tree with the provider DTG, and the database
// points at that tree before any scan runs.
class ScanFoldersTest : public ::testing::Test
{
protected:
    // sim is built from t's folder, so t must stay declared before sim; member order, not the
    // initializer list, fixes the order of construction.
    ScanFoldersTest()
        : sim(t.folder(QStringLiteral("RailWorks")))
    {
        setSimulatorFolder(t.con, sim.root());
        sim.addProvider(QStringLiteral("DTG"));
    }

    // Runs the query and collects its first column as text, one entry per row.
    QStringList column(const QString& sql)
    {
        QStringList values;
        SqlQuery q = t.con.query(sql);
        while (q.next())
            values << q.value(0);
        return values;
    }
    // The log ends every entry with CRLF; SkipEmptyParts keeps the final CRLF from adding an empty
    // last line.
    QStringList logLines() const { return errorLog(t).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts); }
    // Folders as the log spells them: backslashes and lower-case "content", unlike the real
    // "/Content/Routes/" on disk, so log lines must be compared against this form.
    QString routes() const { return sim.root() + QStringLiteral("\\content\\Routes\\"); }

    TestContext t;
    SimTree sim;
    RecordingView view;
};

// Summary dialog text for a run that passed over count folders.
QString passedOver(int count)
{
    return QStringLiteral("Es wurden %1 Ordner übergangen, deren Name oder Ziel nicht verwendet werden kann! Siehe "
                          "ERRORLOG.TXT")
        .arg(count);
}

// Of the six folders, four cannot be stored: the route "Трасса" and the scenarios "Мир", "Дом" and
// the emoji one. "?" and "ß" can be stored, so "Ok?" and "Straße" keep their rows. The scenario S
// inside the rejected route is neither stored nor counted, which gives passedOver(4).
TEST_F(ScanFoldersTest, NamesTheDatabaseCannotHoldArePassedOverByName)
{
    // Cyrillic names of one length all became "???" in Windows-1252: one id for several folders.
    sim.addRoute(QStringLiteral("R"));
    for (const QString& name : { QStringLiteral("Мир"), QStringLiteral("Дом"), QStringLiteral("Zug\U0001F682"),
             QStringLiteral("Ok?"), QStringLiteral("Straße") })
        sim.addScenario(QStringLiteral("R"), name);
    sim.addRoute(QStringLiteral("Трасса"));
    sim.addScenario(QStringLiteral("Трасса"), QStringLiteral("S"));

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")),
        QStringList({ QStringLiteral("ROk?"), QStringLiteral("RStraße") }));
    EXPECT_EQ(column(QStringLiteral("SELECT RoutenNummer FROM TblRouten")), QStringList({ "R" }));
    // The first two dialogs are skipped, and only the two that follow are compared.
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kAlleAktualisiert, passedOver(4) }));

    const QString reason
        = QStringLiteral(" übergangen: Der Name enthält Zeichen, die die Datenbank nicht speichern kann");
    const QString scenarios = routes() + QStringLiteral("R\\Scenarios\\");
    // The log writes each character it cannot store as <U+hex>. The emoji appears as one code
    // point, 1F682, not as two surrogate halves.
    QStringList expected { routes() + QStringLiteral("<U+0422><U+0440><U+0430><U+0441><U+0441><U+0430>"),
        scenarios + QStringLiteral("<U+041C><U+0438><U+0440>"), scenarios + QStringLiteral("<U+0414><U+043E><U+043C>"),
        scenarios + QStringLiteral("Zug<U+1F682>") };
    QStringList logged;
    for (const QString& line : logLines()) {
        ASSERT_TRUE(line.endsWith(reason)) << line.toStdString();
        // " >Ordner " is 9 characters long, so this keeps only the path between that prefix and
        // the reason.
        logged << line.mid(line.indexOf(QStringLiteral(" >Ordner ")) + 9).chopped(reason.size());
    }
    // Both lists are sorted because the order in which the scan meets the folders is not part of
    // the check.
    std::sort(expected.begin(), expected.end());
    std::sort(logged.begin(), logged.end());
    EXPECT_EQ(logged, expected);
}

#ifdef Q_OS_LINUX
TEST_F(ScanFoldersTest, NamesInvalidInTheFileSystemsEncodingArePassedOverByName)
{
    // Such a name could not be spelled back into a path: its scenarios vanished without a word, and
    // a route was logged as having no RouteProperties.xml.
    const QByteArray routesFolder = QFile::encodeName(sim.root() + QStringLiteral("/Content/Routes/"));
    // Qt cannot spell these names either, so they are removed here before the temporary folder is.
    struct RawNames
    {
        QByteArray routesFolder;
        // Deletes the file before its folder, because rmdir fails on a folder that is not empty.
        // As a local object it also runs when an ASSERT leaves the test early, and it runs before
        // the fixture removes the temporary tree.
        ~RawNames()
        {
            unlink((routesFolder + "Bad\xFF/RouteProperties.xml").constData());
            rmdir((routesFolder + "Bad\xFF").constData());
            rmdir((routesFolder + "R/Scenarios/\xE4\xF6").constData());
        }
    } rawNames { routesFolder };
    // The byte 0xFF cannot occur in UTF-8, so this route name has no QString spelling that maps
    // back to the same bytes.
    ASSERT_EQ(mkdir((routesFolder + "Bad\xFF").constData(), 0700), 0);
    sim.addRoute(QStringLiteral("R"));
    sim.addScenario(QStringLiteral("R"), QStringLiteral("S"));
    FILE* file = fopen((routesFolder + "Bad\xFF/RouteProperties.xml").constData(), "w");
    ASSERT_NE(file, nullptr);
    fputs("<a/>", file);
    fclose(file);
    ASSERT_EQ(mkdir((routesFolder + "R/Scenarios/\xE4\xF6").constData(), 0700), 0);

    // The route Bad\xFF holds a RouteProperties.xml, yet it must be passed over for its name, not
    // logged as a route without properties.
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben")), QStringList({ "RS" }));
    EXPECT_EQ(column(QStringLiteral("SELECT RoutenNummer FROM TblRouten")), QStringList({ "R" }));
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kAlleAktualisiert, passedOver(2) }));
    const QString reason = QStringLiteral(" übergangen: Der Name ist in der Kodierung des Dateisystems ungültig");
    QStringList logged = logLines();
    ASSERT_EQ(logged.size(), 2);
    // Bytes that cannot be decoded are logged as %XX escapes: 0xFF becomes %FF, and 0xE4 0xF6
    // become %E4%F6.
    EXPECT_TRUE(logged[0].endsWith(QStringLiteral(" >Ordner ") + routes() + QStringLiteral("Bad%FF") + reason))
        << logged[0].toStdString();
    EXPECT_TRUE(
        logged[1].endsWith(QStringLiteral(" >Ordner ") + routes() + QStringLiteral("R\\Scenarios\\%E4%F6") + reason))
        << logged[1].toStdString();
}
#endif

// Two kinds of escape are set up: names that contain ".." with backslashes, and symbolic links.
// Each kind depends on what the file system allows, so the expectations below follow the flags
// recorded here.
TEST_F(ScanFoldersTest, NamesAndLinksThatLeaveTheirFolderArePassedOver)
{
    // Outside the simulator: a route and a scenario that folder names or links could reach.
    const QString outside = t.folder(QStringLiteral("Outside"));
    SimTree elsewhere(outside);
    QDir().mkpath(outside + QStringLiteral("/Scenarios"));
    elsewhere.write(QStringLiteral("RouteProperties.xml"), routeXml(QStringLiteral("Fremd"), QString()));
    elsewhere.write(QStringLiteral("Scenarios/S/ScenarioProperties.xml"), scenarioXml({}));

    sim.addRoute(QStringLiteral("R"));
    sim.addScenario(QStringLiteral("R"), QStringLiteral("Inside"));
    const QString routesFolder = sim.root() + QStringLiteral("/Content/Routes/");
    // Legal names on this file system, read as paths on the simulator's.
    const QString climbingRoute = QStringLiteral("..\\..\\..\\Outside");
    const QString climbingScenario = QStringLiteral("..\\..\\..\\..\\..\\Outside\\Scenarios\\S");
    // backslashNames is false where such a name cannot be created. The test then checks only the
    // links.
    const bool backslashNames = QDir().mkpath(routesFolder + climbingRoute)
        && QDir().mkpath(routesFolder + QStringLiteral("R/Scenarios/") + climbingScenario);
    // Links out of the simulator: a route folder, a scenario folder and a properties file.
    const bool links = QFile::link(outside, routesFolder + QStringLiteral("Linked"))
        && QFile::link(outside + QStringLiteral("/Scenarios/S"), routesFolder + QStringLiteral("R/Scenarios/LinkedS"));
    sim.addScenario(QStringLiteral("R"), QStringLiteral("LinkedFile"));
    const QString linkedFile = routesFolder + QStringLiteral("R/Scenarios/LinkedFile/ScenarioProperties.xml");
    QFile::remove(linkedFile);
    const bool fileLink = QFile::link(outside + QStringLiteral("/Scenarios/S/ScenarioProperties.xml"), linkedFile);
    // A link that stays inside the simulator is read.
    sim.addRoute(QStringLiteral("Real"));
    sim.addScenario(QStringLiteral("Real"), QStringLiteral("Mirror"));
    const bool insideLink = QFile::link(
        routesFolder + QStringLiteral("Real/Scenarios/Mirror"), routesFolder + QStringLiteral("R/Scenarios/Mirror"));
    // With neither kind available, nothing here would be passed over, and the test has nothing to
    // show.
    if (!backslashNames && !links)
        GTEST_SKIP() << "neither such names nor links on this file system";

    EXPECT_EQ(runScan(t, view, true), UpdateOutcome::Completed);
    // RInside and RealMirror are always expected. RMirror is expected only if the link inside the
    // simulator could be made, because such a link is read.
    QStringList expectedIds { QStringLiteral("RInside"), QStringLiteral("RealMirror") };
    if (insideLink)
        expectedIds << QStringLiteral("RMirror");
    if (!fileLink)
        expectedIds << QStringLiteral("RLinkedFile");
    std::sort(expectedIds.begin(), expectedIds.end());
    EXPECT_EQ(column(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")), expectedIds);
    EXPECT_EQ(column(QStringLiteral("SELECT RoutenNummer FROM TblRouten ORDER BY RoutenNummer")),
        QStringList({ "R", "Real" }));

    // Each kind of escape adds two passed-over folders: one route and one scenario. With both
    // kinds present the dialog says 4. The linked properties file never counts toward this number.
    const int expectedCount = (backslashNames ? 2 : 0) + (links ? 2 : 0);
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ kAlleAktualisiert, passedOver(expectedCount) }));
    const QString log = errorLog(t);
    if (backslashNames) {
        EXPECT_TRUE(log.contains(QStringLiteral(" >Ordner ") + routes() + climbingRoute
            + QStringLiteral(" übergangen: Der Name ist kein einfacher Ordnername\r\n")));
        EXPECT_TRUE(log.contains(QStringLiteral(" >Ordner ") + routes() + QStringLiteral("R\\Scenarios\\")
            + climbingScenario + QStringLiteral(" übergangen: Der Name ist kein einfacher Ordnername\r\n")));
    }
    if (links) {
        EXPECT_TRUE(log.contains(QStringLiteral(" >Ordner ") + routes()
            + QStringLiteral("Linked übergangen: Der Ordner verweist aus dem Ordner ")));
        EXPECT_TRUE(log.contains(QStringLiteral(" >Ordner ") + routes()
            + QStringLiteral("R\\Scenarios\\LinkedS übergangen: Der Ordner verweist aus dem Ordner ")));
    }
}

// The Scenarios folder of R2 is made unlistable in two ways in turn. Each must fail the run with
// an error dialog that names the folder, not skip the route.
TEST_F(ScanFoldersTest, ScenarioFolderThatCannotBeListedEndsTheRunWithItsReason)
{
    // Once passed over as "no scenarios", so a run in mode "Neu" lost the route's rows in silence.
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));
    // A row already stored for R1, so a run that failed in silence could lose it.
    t.con.execute(QStringLiteral("INSERT INTO TblAufgaben (id) values ('R1A')"));
    // makeUnlistable returns false when the case cannot be produced on this system. That case is
    // then skipped.
    struct Case
    {
        const char* what;
        std::function<bool()> makeUnlistable;
    };
    const QString scenarios = sim.root() + QStringLiteral("/Content/Routes/R2/Scenarios");
    const Case cases[] = {
        { "a file where the folder is expected",
            [&] {
                sim.addRoute(QStringLiteral("R2"));
                sim.write(sim.routeFolder(QStringLiteral("R2")) + QStringLiteral("/Scenarios"), "not a folder");
                return true;
            } },
        { "a folder without the right to list it",
            [&] {
                // Clears what the previous case left, a folder or the plain file named Scenarios,
                // before the real folder is built again.
                QDir(scenarios).removeRecursively();
                QFile::remove(scenarios);
                sim.addScenario(QStringLiteral("R2"), QStringLiteral("B"));
                // Only the write right remains, so listing the folder should fail for its owner.
                QFile::setPermissions(scenarios, QFileDevice::WriteOwner);
                // Where the rights are not enforced (as for an administrator), this case shows nothing.
                return QDir(scenarios).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
            } },
    };
    for (const Case& c : cases) {
        if (!c.makeUnlistable()) {
            // Read, write and execute rights are restored so the next case and the removal of the
            // temporary tree can reach the folder.
            QFile::setPermissions(scenarios, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            continue;
        }
        // Recorded dialogs and view calls are cleared so each case sees only its own run.
        t.dialogs.clear();
        view.calls.clear();
        EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Failed) << c.what;
        const QList<ShownDialog> shown = t.dialogs.shown().mid(2);
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_EQ(shown[0].kind, QStringLiteral("error"));
        EXPECT_TRUE(shown[0].text.startsWith(
            QStringLiteral("Der Ordner ") + routes() + QStringLiteral("R2\\Scenarios\\ kann nicht gelesen werden: ")))
            << shown[0].text.toStdString();
        // Even after the failure, the view's last two calls are "wiederhergestellt" and then
        // "statistik".
        EXPECT_EQ(view.calls.mid(view.calls.size() - 2), QStringList({ "wiederhergestellt", "statistik" }));
        QFile::setPermissions(scenarios, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

} // namespace
