#include "stock_Fixture.h"

using simgen::BinConsist;
using simgen::ZipEntry;

namespace {

struct Installation
{
    const char* name;
    const char* product; // each case needs RailVehicles\Loco\X.xml of its own product of provider "Prov"
    std::function<void(StockFixture&, const QString& product)> install;
    StockStatus expected;
};

const QByteArray kBlueprint = "SERZ\0\0\1\0";

// Route R with scenarios A, B and C that need the installed loco P/Q/Loco.xml, checked once, every
// file older than that check.
void checkThreeScenarios(StockFixture& f)
{
    f.file("Assets/P/Q/Loco.bin", kBlueprint);
    for (const char* name : { "A", "B", "C" })
        f.scenario("R", name, StockFixture::playerTrain("P", "Q", "Loco.xml"));
    f.age();
    f.check();
}

} // namespace

TEST(StockCheck, WhereStockLiesAndHowItIsSpelt)
{
    StockFixture f;
    const std::vector<Installation> cases {
        { "loose bin", "LooseBin",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/Prov/" + p + "/RailVehicles/Loco/X.bin", kBlueprint);
            },
            StockStatus::Complete },
        { "loose xml", "LooseXml",
            [](StockFixture& f, const QString& p) { f.file("Assets/Prov/" + p + "/RailVehicles/Loco/X.xml", "<x/>"); },
            StockStatus::Complete },
        { "archive in the product folder", "Packed",
            [](StockFixture& f, const QString& p) {
                f.zip("Assets/Prov/" + p + "/Pack.ap", { { "RailVehicles/Loco/X.bin", kBlueprint } });
            },
            StockStatus::Complete },
        { "archive in a sub-folder", "PackedBelow",
            [](StockFixture& f, const QString& p) {
                f.zip("Assets/Prov/" + p + "/RailVehicles/Loco.AP", { { "Loco\\X.bin", kBlueprint } });
            },
            StockStatus::Complete },
        { "other letter case", "Cased",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/prov/" + p.toUpper() + "/railvehicles/LOCO/x.BIN", kBlueprint);
            },
            StockStatus::Complete },
        { "other letter case beyond ASCII", "Öltänk",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/PROV/" + p.toUpper() + "/RailVehicles/LOCO/X.Xml", "<x/>");
            },
            StockStatus::Complete },
        // Two installers spelt the provider and product folders differently (Assets/Kuju/X and
        // Assets/kuju/x): both folders are searched, whichever holds the file.
        { "product folder spelt two ways, file in the second", "TwoWays",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/Prov/" + p + "/RailVehicles/Loco/Y.bin", kBlueprint);
                f.file("Assets/prov/" + p.toLower() + "/RailVehicles/Loco/X.bin", kBlueprint);
            },
            StockStatus::Complete },
        { "product folder spelt two ways, file in the first", "Twice",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/Prov/" + p + "/RailVehicles/Loco/X.bin", kBlueprint);
                f.file("Assets/prov/" + p.toLower() + "/RailVehicles/Loco/Y.bin", kBlueprint);
            },
            StockStatus::Complete },
        { "product folder spelt two ways, packed in the second", "TwoPacked",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/Prov/" + p + "/RailVehicles/Loco/Y.bin", kBlueprint);
                f.zip("Assets/PROV/" + p.toUpper() + "/Pack.ap", { { "RailVehicles/Loco/X.bin", kBlueprint } });
            },
            StockStatus::Complete },
        { "archive entry named from the wrong folder", "WrongFolder",
            [](StockFixture& f, const QString& p) {
                f.zip("Assets/Prov/" + p + "/RailVehicles/Pack.ap", { { "RailVehicles/Loco/X.bin", kBlueprint } });
            },
            StockStatus::Missing },
        { "other blueprint only", "Other",
            [](StockFixture& f, const QString& p) {
                f.file("Assets/Prov/" + p + "/RailVehicles/Loco/Y.bin", kBlueprint);
            },
            StockStatus::Missing },
        { "damaged archive", "Broken",
            [](StockFixture& f, const QString& p) { f.file("Assets/Prov/" + p + "/Broken.ap", "PK\3\4 kein Archiv"); },
            StockStatus::Missing },
    };
    for (const Installation& c : cases) {
        f.scenario("R1", c.product, StockFixture::playerTrain("Prov", c.product, "RailVehicles\\Loco\\X.xml"));
        c.install(f, c.product);
    }
    // A second scenario needing the damaged archive's stock: the archive is still logged once.
    f.scenario("R1", "Broken2", StockFixture::playerTrain("Prov", "Broken", "RailVehicles\\Loco\\Z.xml"));

    const StockCheckFigures figures = f.check();
    EXPECT_EQ(figures.scenarios, int(cases.size()) + 1);
    for (const Installation& c : cases) {
        const ScenarioStockRecord record = f.result("R1", c.product);
        EXPECT_EQ(record.status, c.expected) << c.name;
        if (c.expected == StockStatus::Missing) {
            ASSERT_EQ(record.missing.size(), 1) << c.name;
            EXPECT_EQ(record.missing[0].path, QStringLiteral("RailVehicles\\Loco\\X.xml")) << c.name;
            EXPECT_TRUE(record.playerMissing()) << c.name;
        }
    }
    EXPECT_EQ(f.errorLog().count(QStringLiteral("Broken.ap")), 1) << f.errorLog().toStdString();
}

TEST(StockCheck, ReskinNeedsItsBaseAndOnlyThePlayerConsistMarksThePlayer)
{
    StockFixture f;
    f.file("Assets/Skins/Pack/RailVehicles/Red.bin", kBlueprint);
    f.file("Assets/Base/Pack/RailVehicles/Wagon.bin", kBlueprint);
    f.scenario("R", "Reskin",
        { { BinConsist::Driver::Player,
              { { "Base", "Pack", "RailVehicles\\Loco.xml", "Skins", "Pack", "RailVehicles\\Red.xml" } } },
            { BinConsist::Driver::Ai, { { "Base", "Pack", "RailVehicles\\Wagon.xml", {}, {}, {} } } } });
    // A free roam: no player consist, so nothing missing is the player's.
    f.scenario("R", "FreeRoam",
        { { BinConsist::Driver::None, { { "Base", "Pack", "RailVehicles\\Gone.xml", {}, {}, {} } } },
            { BinConsist::Driver::Ai, { { "Base", "Pack", "RailVehicles\\Wagon.xml", {}, {}, {} } } } });
    f.check();

    const ScenarioStockRecord reskin = f.result("R", "Reskin");
    EXPECT_EQ(reskin.status, StockStatus::Missing);
    ASSERT_EQ(reskin.missing.size(), 1);
    EXPECT_EQ(reskin.missing[0].path, QStringLiteral("RailVehicles\\Loco.xml"));
    EXPECT_TRUE(reskin.playerMissing());
    EXPECT_EQ(reskin.needs.size(), 3);

    const ScenarioStockRecord freeRoam = f.result("R", "FreeRoam");
    EXPECT_EQ(freeRoam.status, StockStatus::Missing);
    ASSERT_EQ(freeRoam.missing.size(), 1);
    EXPECT_FALSE(freeRoam.playerMissing());
}

TEST(StockCheck, WhereTheScenarioBinLies)
{
    StockFixture f;
    f.file("Assets/P/Q/Loco.bin", kBlueprint);
    const QByteArray bin = simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Loco.xml"));
    const QByteArray missingLoco = simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Gone.xml"));
    // Packed in its route's archive, without a folder of its own.
    f.file("Content/Routes/Packed/RouteProperties.xml", "<x/>");
    f.zip("Content/Routes/Packed/MainContent.ap", { { "Scenarios/InRoute/Scenario.bin", bin } });
    f.row("Packed", "InRoute");
    // Packed in an archive of its own folder.
    f.zip("Content/Routes/Packed/Scenarios/InOwn/Own.ap", { { "Scenarios\\InOwn\\Scenario.bin", missingLoco } });
    f.row("Packed", "InOwn");
    // Written in other letter case.
    f.file("Content/Routes/Loose/Scenarios/Cased/scenario.BIN", bin);
    f.row("Loose", "Cased");
    // No Scenario.bin at all, and a damaged one.
    f.file("Content/Routes/Loose/Scenarios/NoBin/ScenarioProperties.xml", "<x/>");
    f.row("Loose", "NoBin");
    f.file("Content/Routes/Loose/Scenarios/Damaged/Scenario.bin", bin.left(bin.size() / 2));
    f.row("Loose", "Damaged");
    // None yet, in its folder or in its route's archives.
    f.file("Content/Routes/Packed/Scenarios/Later/ScenarioProperties.xml", "<x/>");
    f.row("Packed", "Later");
    f.row("Packed", "NoFolder");
    f.age();
    f.check();

    EXPECT_EQ(f.result("Packed", "InRoute").status, StockStatus::Complete);
    EXPECT_EQ(f.result("Packed", "InOwn").status, StockStatus::Missing);
    EXPECT_EQ(f.result("Loose", "Cased").status, StockStatus::Complete);
    EXPECT_EQ(f.result("Loose", "NoBin").status, StockStatus::Unknown);
    EXPECT_EQ(f.result("Loose", "Damaged").status, StockStatus::Unknown);
    const QString log = f.errorLog();
    EXPECT_EQ(log.count(QStringLiteral("Scenario.bin")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Aufgabennummer: Damaged"))) << log.toStdString();

    EXPECT_EQ(f.result("Packed", "Later").status, StockStatus::Unknown);
    EXPECT_EQ(f.result("Packed", "NoFolder").status, StockStatus::Unknown);

    // Found again where it was found, and none where there was none: nothing is read or judged again.
    const StockCheckFigures again = f.check();
    EXPECT_EQ(again.scenariosRead, 0);
    EXPECT_EQ(again.scenariosEvaluated, 0);

    // A Scenario.bin that turns up in the folder, or in a new archive of the route, is found.
    f.file("Content/Routes/Loose/Scenarios/NoBin/Scenario.bin", bin);
    f.zip("Content/Routes/Packed/Later.ap",
        { { "Scenarios/Later/Scenario.bin", bin }, { "Scenarios/NoFolder/Scenario.bin", bin } });
    const StockCheckFigures added = f.check();
    EXPECT_EQ(added.scenariosRead, 3);
    EXPECT_EQ(f.result("Loose", "NoBin").status, StockStatus::Complete);
    EXPECT_EQ(f.result("Packed", "Later").status, StockStatus::Complete);
    EXPECT_EQ(f.result("Packed", "NoFolder").status, StockStatus::Complete);
    EXPECT_EQ(f.check().scenariosRead, 0);
}

TEST(StockCheck, AgainReadsOnlyWhatChanged)
{
    // Also as an update run makes it: what the last check found is read before the check begins.
    for (const bool early : { false, true }) {
        SCOPED_TRACE(early ? "read before" : "read by the check");
        StockFixture f;
        const auto check = [&f, early] {
            return f.check(early);
        };
        for (int i = 0; i < 20; ++i)
            f.file(QStringLiteral("Assets/P/Q/Folder%1/W%1.bin").arg(i), kBlueprint);
        f.zip("Assets/P/Q/Pack.ap", { { "Packed/Loco.bin", kBlueprint } });
        f.scenario("R", "A", StockFixture::playerTrain("P", "Q", "Packed\\Loco.xml"));
        f.scenario("R", "B", StockFixture::playerTrain("P", "Q", "Folder3\\New.xml"));
        f.scenario("R", "C", StockFixture::playerTrain("P", "Q", "Folder4\\W4.xml"));
        // A name beyond ASCII is matched to its stored result as well.
        f.scenario("R", "Öl", StockFixture::playerTrain("P", "Q", "Folder5\\W5.xml"));
        f.age();
        StockCheckFigures first = check();
        EXPECT_EQ(first.scenariosRead, 4);
        EXPECT_EQ(f.result("R", "B").status, StockStatus::Missing);

        const StockCheckFigures unchanged = check();
        EXPECT_EQ(unchanged.scenariosRead, 0);
        EXPECT_EQ(unchanged.foldersListed, 0);
        EXPECT_EQ(unchanged.archivesOpened, 0);
        EXPECT_EQ(unchanged.scenariosEvaluated, 0);
        EXPECT_EQ(f.result("R", "Öl").status, StockStatus::Complete);

        // B's loco gets installed: B is judged again from what it needs, without reading its file.
        f.file("Assets/P/Q/Folder3/New.bin", kBlueprint);
        const StockCheckFigures installed = check();
        EXPECT_EQ(installed.scenariosRead, 0);
        EXPECT_EQ(installed.foldersListed, 1);
        EXPECT_EQ(installed.scenariosEvaluated, 1);
        EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);

        // A's archive loses the loco and C's Scenario.bin names another one: both are found.
        f.zip("Assets/P/Q/Pack.ap", { { "Packed/Other.bin", kBlueprint } });
        f.file("Content/Routes/R/Scenarios/C/Scenario.bin",
            simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Folder4\\Missing.xml")));
        const StockCheckFigures changed = check();
        EXPECT_EQ(changed.scenariosRead, 1);
        EXPECT_EQ(changed.archivesOpened, 1);
        EXPECT_EQ(f.result("R", "A").status, StockStatus::Missing);
        EXPECT_EQ(f.result("R", "C").status, StockStatus::Missing);
        EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);

        // B moved out of the simulator keeps its result; C's folder without its Scenario.bin is unknown.
        ASSERT_TRUE(QDir().rename(f.rw + "/Content/Routes/R/Scenarios/B", f.t.folder("Ausgelagert") + "/B"));
        ASSERT_TRUE(QFile::remove(f.rw + "/Content/Routes/R/Scenarios/C/Scenario.bin"));
        check();
        EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);
        EXPECT_EQ(f.result("R", "C").status, StockStatus::Unknown);

        // A scenario gone from TblAufgaben loses its result.
        f.t.con.execute(QStringLiteral("DELETE FROM TblAufgaben WHERE id = 'RA'"));
        check();
        EXPECT_FALSE(loadScenarioStock(f.t.con, QStringLiteral("RA")).has_value());
    }
}

// Names from TblAufgaben are joined into paths only when they name a folder inside the one they
// are joined to.
TEST(StockCheck, NamesThatLeaveTheirFolderFindNothing)
{
    StockFixture f;
    f.file("Assets/P/Q/Loco.bin", kBlueprint);
    f.scenario("R", "B", StockFixture::playerTrain("P", "Q", "Loco.xml"));
    f.row("R", "../Scenarios/B");
    f.row("../Routes/R", "B");
    f.check();
    EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);
    EXPECT_EQ(f.result("R", "../Scenarios/B").status, StockStatus::Unknown);
    EXPECT_EQ(f.result("../Routes/R", "B").status, StockStatus::Unknown);
}

// Scenery fills most of a player's Assets folder: only the product folders some scenario names are
// walked, a product first named by a new scenario as soon as it turns up.
TEST(StockCheck, OnlyTheProductsScenariosNameAreWalked)
{
    StockFixture f;
    f.file("Assets/P/Q/Loco.bin", kBlueprint);
    for (const char* folder : { "Trees", "Rocks", "Houses" })
        f.file(QStringLiteral("Assets/Scenery/Pack/%1/Object.bin").arg(QLatin1String(folder)), kBlueprint);
    f.file("Assets/Scenery/Pack/Broken.ap", "PK\3\4 kein Archiv");
    f.scenario("R", "A", StockFixture::playerTrain("P", "Q", "Loco.xml"));
    f.age();
    const StockCheckFigures first = f.check();
    EXPECT_EQ(f.result("R", "A").status, StockStatus::Complete);
    EXPECT_EQ(first.foldersListed, 4); // Assets, its two provider folders, P/Q
    EXPECT_EQ(first.archivesOpened, 0);
    EXPECT_FALSE(f.errorLog().contains(QStringLiteral("Broken.ap")));

    f.scenario("R", "B", StockFixture::playerTrain("scenery", "PACK", "Trees\\Object.xml"));
    const StockCheckFigures second = f.check();
    EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);
    EXPECT_EQ(second.foldersListed, 4); // Scenery/Pack and its three folders
    EXPECT_EQ(second.archivesOpened, 1);
    EXPECT_EQ(f.errorLog().count(QStringLiteral("Broken.ap")), 1);

    const StockCheckFigures third = f.check();
    EXPECT_EQ(third.foldersListed, 0);
    EXPECT_EQ(third.archivesOpened, 0);
}

// A blueprint that disappears reaches both the scenario read again and the one whose result is kept,
// whichever of them is judged first.
TEST(StockCheck, AChangeOfStockReachesKeptResultsBesideFreshOnes)
{
    StockFixture f;
    checkThreeScenarios(f);
    ASSERT_EQ(f.result("R", "B").status, StockStatus::Complete);

    ASSERT_TRUE(QFile::remove(f.rw + "/Assets/P/Q/Loco.bin"));
    f.file("Content/Routes/R/Scenarios/A/Scenario.bin",
        simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Loco.xml"), 2000));
    const StockCheckFigures again = f.check();
    EXPECT_EQ(again.scenariosRead, 1);
    for (const char* scenario : { "A", "B", "C" })
        EXPECT_EQ(f.result("R", scenario).status, StockStatus::Missing) << scenario;
}

// A simulator database written by an earlier layout of these tables is made anew by the check, not
// written into with statements it cannot take.
TEST(StockCheck, TablesOfAnEarlierLayoutAreMadeAnew)
{
    StockFixture f;
    for (const char* table : { "StockFolders", "StockArchives", "StockScenarios", "StockVersion" })
        f.t.con.execute(QStringLiteral("DROP TABLE IF EXISTS sim.[%1]").arg(QLatin1String(table)));
    f.t.con.execute(QStringLiteral("CREATE TABLE sim.[StockFolders] ([Folder] TEXT PRIMARY KEY, [Modified] INTEGER, "
                                   "[Folders] TEXT, [Archives] TEXT, [Blueprints] TEXT)"));
    f.t.con.execute(QStringLiteral("CREATE TABLE sim.[StockBlueprints] ([BlueprintKey] TEXT PRIMARY KEY, "
                                   "[Installed] INTEGER)"));
    f.t.con.execute(QStringLiteral("CREATE TABLE sim.[StockScenarios] ([id] TEXT PRIMARY KEY, [RoutenNummer] TEXT, "
                                   "[ScenarioNummer] TEXT, [Source] TEXT, [Status] TEXT, [MissingCount] INTEGER, "
                                   "[PlayerMissing] INTEGER, [Needs] TEXT, [Missing] TEXT)"));
    f.t.con.execute(QStringLiteral("INSERT INTO sim.StockScenarios (id, Source, Status, Needs) VALUES ('RA', "
                                   "'L', 'fehlt', 'P\tQ\tLoco.xml\t1')"));
    f.file("Assets/P/Q/Loco.bin", kBlueprint);
    f.scenario("R", "A", StockFixture::playerTrain("P", "Q", "Loco.xml"));
    f.scenario("R", "B", StockFixture::playerTrain("P", "Q", "Gone.xml"));

    EXPECT_FALSE(StoredStockReader(f.t.con, f.rw).take().has_value());
    StoredStockReader early(f.t.con, f.rw); // finds tables it cannot take, so the check reads them itself
    const StockCheckFigures figures = f.check(early);
    EXPECT_EQ(figures.scenariosRead, 2);
    EXPECT_EQ(f.result("R", "A").status, StockStatus::Complete);
    EXPECT_EQ(f.result("R", "B").status, StockStatus::Missing);
    EXPECT_EQ(
        f.t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.sqlite_master WHERE name = 'StockBlueprints'")), 0);
}

// The table may change between the early reading and the check, as it does when a scan adds
// scenarios: the check judges the scenarios the table holds when it runs, whichever came first.
TEST(StockCheck, ChangesAfterTheEarlyReadingAreChecked)
{
    StockFixture f;
    checkThreeScenarios(f);

    ASSERT_TRUE(StoredStockReader(f.t.con, f.rw).take().has_value());
    StoredStockReader early(f.t.con, f.rw);
    f.t.con.execute(QStringLiteral("DELETE FROM TblAufgaben WHERE id = 'RB'"));
    f.scenario("R", "D", StockFixture::playerTrain("P", "Q", "Other.xml"));
    const StockCheckFigures figures = f.check(early);
    EXPECT_EQ(figures.scenarios, 3);
    EXPECT_EQ(figures.scenariosRead, 1);
    EXPECT_EQ(f.result("R", "A").status, StockStatus::Complete);
    EXPECT_EQ(f.result("R", "D").status, StockStatus::Missing);
    EXPECT_FALSE(loadScenarioStock(f.t.con, QStringLiteral("RB")).has_value());
}

// Results are found by id, but one stands only for the names it was taken under: an id that now
// names another scenario folder has that folder's Scenario.bin read.
TEST(StockCheck, AResultStandsOnlyUnderItsOwnNames)
{
    for (const bool early : { false, true }) {
        SCOPED_TRACE(early ? "read before" : "read by the check");
        StockFixture f;
        checkThreeScenarios(f);
        f.file("Content/Routes/R/Scenarios/Other/Scenario.bin",
            simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Absent.xml")));
        f.t.con.execute(QStringLiteral("UPDATE TblAufgaben SET ScenarioNummer = 'Other' WHERE id = 'RA'"));

        const StockCheckFigures figures = f.check(early);
        EXPECT_EQ(figures.scenariosRead, 1);
        const auto result = loadScenarioStock(f.t.con, QStringLiteral("RA"));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->scenarioNummer, QStringLiteral("Other"));
        EXPECT_EQ(result->status, StockStatus::Missing);
        EXPECT_EQ(f.result("R", "B").status, StockStatus::Complete);
    }
}

// More results than the reading takes at a time, and more routes than it keeps open at once: all
// are read, and a change among them is found.
TEST(StockCheck, ManyResultsAreReadInTurn)
{
    for (const bool early : { false, true }) {
        SCOPED_TRACE(early ? "read before" : "read by the check");
        StockFixture f;
        const auto check = [&f, early] {
            return f.check(early);
        };
        f.file("Assets/P/Q/Loco.bin", kBlueprint);
        f.scenario("R", "A", StockFixture::playerTrain("P", "Q", "Loco.xml"));
        // Scenarios without a folder: their results stand as long as none comes.
        f.t.con.beginTransaction();
        for (int i = 0; i < 1300; ++i)
            f.row(QStringLiteral("R"), QStringLiteral("S%1").arg(i));
        f.t.con.commit();
        for (int i = 0; i < 40; ++i)
            f.scenario(QStringLiteral("Q%1").arg(i), "S", StockFixture::playerTrain("P", "Q", "Loco.xml"));
        f.age();
        EXPECT_EQ(check().scenariosEvaluated, 1341);

        const StockCheckFigures unchanged = check();
        EXPECT_EQ(unchanged.scenarios, 1341);
        EXPECT_EQ(unchanged.scenariosRead, 0);
        EXPECT_EQ(unchanged.scenariosEvaluated, 0);

        f.file("Content/Routes/R/Scenarios/S1100/Scenario.bin",
            simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Loco.xml")));
        for (const char* route : { "Q2", "Q39" }) {
            f.file(QStringLiteral("Content/Routes/%1/Scenarios/S/Scenario.bin").arg(QLatin1String(route)),
                simgen::scenarioBin(StockFixture::playerTrain("P", "Q", "Absent.xml")));
        }
        const StockCheckFigures changed = check();
        EXPECT_EQ(changed.scenariosRead, 3);
        EXPECT_EQ(f.result("R", "S1100").status, StockStatus::Complete);
        EXPECT_EQ(f.result("R", "S7").status, StockStatus::Unknown);
        EXPECT_EQ(f.result("Q2", "S").status, StockStatus::Missing);
        EXPECT_EQ(f.result("Q39", "S").status, StockStatus::Missing);
        EXPECT_EQ(f.result("Q38", "S").status, StockStatus::Complete);
    }
}
