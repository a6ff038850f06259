// The scan remembers the scenarios it refused, with the size and moment of change of what decided
// each, and an update reads such a scenario again only once that changed. Whether a file was read is
// seen from the outside: a file rewritten to a valid scenario of the same size under its old moment
// stays refused while it is remembered, and is stored as soon as its moment moves on.

#include "platform_FolderTime.h"
#include "scan_Fixtures.h"

#include "common/Stamps.h"
#include "store/SimulatorDatabase.h"

#include <QDateTime>
#include <QDirIterator>
#include <filesystem>
#include <gtest/gtest.h>

#ifdef FK_HAVE_SIMGEN
#include "tools/simgen/SimGenerator.h"
#endif

namespace {

using namespace scanfixtures;

// Well before any run of a test: a moment the scan trusts not to move on unseen.
const std::filesystem::file_time_type kLongAgo
    = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 30);

void setMoment(const QString& path, std::filesystem::file_time_type moment)
{
    setModifiedTime(std::filesystem::path(path.toStdU16String()), moment);
}

std::filesystem::file_time_type momentOf(const QString& path)
{
    return std::filesystem::last_write_time(std::filesystem::path(path.toStdString()));
}

// Every file and folder below the folder, the folder too, set to a moment long ago.
void backdateTree(const QString& root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        setMoment(it.next(), kLongAgo);
    setMoment(root, kLongAgo);
}

class ScanRefusals : public ::testing::Test
{
protected:
    ScanRefusals()
        : sim(t.folder(QStringLiteral("RailWorks")))
    {
        setSimulatorFolder(t.con, sim.root());
        sim.addProvider(QStringLiteral("DTG"));
        sim.addRoute(QStringLiteral("R"));
    }

    QString path(const QString& relative) const { return sim.root() + QStringLiteral("/Content/Routes/R/") + relative; }
    QStringList stored()
    {
        QStringList ids;
        for (SqlQuery q = t.con.query(QStringLiteral("SELECT id FROM TblAufgaben ORDER BY id")); q.next();)
            ids << q.value(0);
        return ids;
    }
    void update() { ASSERT_EQ(runScan(t, view, false), UpdateOutcome::Completed); }

    TestContext t;
    SimTree sim;
    RecordingView view;
};

// A scenario refused for each reason the file decides, and the same file made valid at the same size.
struct RefusedFile
{
    const char* name;
    void (*refuse)(ScenarioContent&);
    void (*accept)(ScenarioContent&);
};

const RefusedFile kRefusedFiles[] = {
    { "railfan", [](ScenarioContent& s) { s.descriptionGerman = QStringLiteral("Eine Railfan-Fahrt"); },
        [](ScenarioContent& s) {
            s.descriptionGerman = QStringLiteral("Eine Bergbahnfahrt");
        } },
    { "nodriver",
        [](ScenarioContent& s) {
            s.playerDriverLine = QStringLiteral("<PlayerDriver d:type=\"bool\">0</PlayerDriver>");
        },
        [](ScenarioContent&) {
        } },
    { "freeroam", [](ScenarioContent& s) { s.scenarioClass = QStringLiteral("eFreeRoamScenarioClass"); },
        [](ScenarioContent& s) {
            s.scenarioClass = QStringLiteral("eStandardScenarioClass");
        } },
};

TEST_F(ScanRefusals, ARefusedFileIsNotReadAgainUntilItChanges)
{
    for (const RefusedFile& row : kRefusedFiles) {
        SCOPED_TRACE(row.name);
        const QString scenario = QString::fromLatin1(row.name);
        const QString file = path(QStringLiteral("Scenarios/") + scenario + QStringLiteral("/ScenarioProperties.xml"));
        ScenarioContent refused, accepted;
        row.refuse(refused);
        row.accept(accepted);
        sim.addScenario(QStringLiteral("R"), scenario, refused);
        setMoment(file, kLongAgo);
        update();
        EXPECT_FALSE(stored().contains(QStringLiteral("R") + scenario));

        // The valid file of the same size under the old moment: remembered, so not read.
        const QByteArray valid = scenarioXml(accepted);
        ASSERT_EQ(valid.size(), QFileInfo(file).size());
        sim.addScenario(QStringLiteral("R"), scenario, accepted);
        setMoment(file, kLongAgo);
        update();
        EXPECT_FALSE(stored().contains(QStringLiteral("R") + scenario));

        // Saved again: read, and stored.
        setMoment(file, kLongAgo + std::chrono::seconds(1));
        update();
        EXPECT_TRUE(stored().contains(QStringLiteral("R") + scenario));
    }
    // A stored scenario's refusal is no longer kept.
    EXPECT_TRUE(SimulatorDatabase::ladeAblehnungen(t.con).isEmpty());
}

TEST_F(ScanRefusals, AFolderWithoutPropertiesFileIsReadAgainOnceSomethingIsPutIntoIt)
{
    const QString folder = path(QStringLiteral("Scenarios/S"));
    QDir().mkpath(folder);
    setMoment(folder, kLongAgo);
    update();
    EXPECT_EQ(SimulatorDatabase::ladeAblehnungen(t.con).value("RS").withoutFile, true);

    // Spelt otherwise and put back under the folder's old moment: the folder is not looked into.
    sim.write(QStringLiteral("Content/Routes/R/Scenarios/S/scenarioproperties.XML"), scenarioXml({}));
    setMoment(folder, kLongAgo);
    update();
    EXPECT_EQ(stored(), QStringList());

    setMoment(folder, kLongAgo + std::chrono::seconds(1));
    update();
    EXPECT_EQ(stored(), QStringList({ "RS" }));
}

TEST_F(ScanRefusals, AFileChangedJustBeforeTheRunIsNotRemembered)
{
    // Within the file system's tick a second write may keep the moment: such a moment decides nothing.
    ScenarioContent refused;
    refused.playerDriverLine = QStringLiteral("<PlayerDriver d:type=\"bool\">0</PlayerDriver>");
    sim.addScenario(QStringLiteral("R"), QStringLiteral("S"), refused);
    const QString file = path(QStringLiteral("Scenarios/S/ScenarioProperties.xml"));
    const auto justNow = momentOf(file);
    update();
    EXPECT_TRUE(SimulatorDatabase::ladeAblehnungen(t.con).isEmpty());

    sim.addScenario(QStringLiteral("R"), QStringLiteral("S"));
    setMoment(file, justNow);
    update();
    EXPECT_EQ(stored(), QStringList({ "RS" }));
}

TEST_F(ScanRefusals, AMissingProviderIsLoggedOnEveryUpdateUntilItsFolderIsThere)
{
    setMomentForTesting(QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0)));
    ScenarioContent content;
    content.provider = QStringLiteral("Gone");
    sim.addScenario(QStringLiteral("R"), QStringLiteral("S"), content);
    setMoment(path(QStringLiteral("Scenarios/S/ScenarioProperties.xml")), kLongAgo);
    const QString line = QStringLiteral("2024-05-01 08:00:00 >Provider ") + sim.root()
        + QStringLiteral("\\Assets\\Gone existiert nicht. Lok ignoriert !\r\n");
    update();
    update();
    EXPECT_EQ(errorLog(t), line + line);
    EXPECT_EQ(SimulatorDatabase::ladeAblehnungen(t.con).value("RS").provider, QStringLiteral("Gone"));

    sim.addProvider(QStringLiteral("Gone"));
    update();
    EXPECT_EQ(errorLog(t), line + line);
    EXPECT_EQ(stored(), QStringList({ "RS" }));
}

TEST_F(ScanRefusals, ASaveWrittenAgainInPlaceIsSeenThoughItsFolderKeepsItsMoment)
{
    // The simulator may write CurrentSave.bin over the old one: only the file's own moment tells.
    sim.addScenario(QStringLiteral("R"), QStringLiteral("S"));
    ScenarioContent refused;
    refused.scenarioClass = QStringLiteral("eFreeRoamScenarioClass");
    sim.addScenario(QStringLiteral("R"), QStringLiteral("F"), refused);
    for (const char* scenario : { "S", "F" }) {
        const QString folder = path(QStringLiteral("Scenarios/") + QLatin1String(scenario));
        sim.write(QStringLiteral("Content/Routes/R/Scenarios/%1/CurrentSave.bin").arg(QLatin1String(scenario)), "SERZ");
        QFile save(folder + QStringLiteral("/CurrentSave.bin"));
        ASSERT_TRUE(save.open(QIODevice::ReadWrite));
        ASSERT_TRUE(save.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
        setMoment(folder + QStringLiteral("/ScenarioProperties.xml"), kLongAgo);
        setMoment(folder, kLongAgo);
    }
    update();
    const auto saved = [&](const char* scenario) {
        return SimulatorDatabase::lade(t.con, QStringLiteral("R"), QLatin1String(scenario))->ZuletztGespeichert;
    };
    EXPECT_EQ(saved("S"), QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(saved("F"), QStringLiteral("2024-03-05 14:07:09"));

    for (const char* scenario : { "S", "F" }) {
        const QString folder = path(QStringLiteral("Scenarios/") + QLatin1String(scenario));
        QFile save(folder + QStringLiteral("/CurrentSave.bin"));
        ASSERT_TRUE(save.open(QIODevice::WriteOnly | QIODevice::Truncate));
        save.write("SERZ again");
        save.flush();
        ASSERT_TRUE(save.setFileTime(QDateTime(QDate(2024, 4, 6), QTime(9, 1, 2)), QFileDevice::FileModificationTime));
        setMoment(folder, kLongAgo);
    }
    update();
    EXPECT_EQ(saved("S"), QStringLiteral("2024-04-06 09:01:02"));
    EXPECT_EQ(saved("F"), QStringLiteral("2024-04-06 09:01:02"));
}

TEST_F(ScanRefusals, AStoredRouteFileIsReadAgainOnlyOnceItChanged)
{
    const QString file = path(QStringLiteral("RouteProperties.xml"));
    setMoment(file, kLongAgo);
    update();
    EXPECT_EQ(SimulatorDatabase::ladeRoutenDateien(t.con).value(QStringLiteral("R")).size, QFileInfo(file).size());

    // Broken at the same size under the old moment: an update does not read it.
    QByteArray broken = routeXml(QString(), QStringLiteral("Route"));
    broken.replace("</DisplayName>", "</DisplayNomen");
    sim.write(QStringLiteral("Content/Routes/R/RouteProperties.xml"), broken);
    setMoment(file, kLongAgo);
    update();

    setMoment(file, kLongAgo + std::chrono::seconds(1));
    t.dialogs.answer(DialogAnswer::Yes);
    t.dialogs.answer(DialogAnswer::Yes);
    EXPECT_EQ(AktualisiereDatenbank(t.context, view), UpdateOutcome::ParseFailure);
}

#ifdef FK_HAVE_SIMGEN

// Every row the scan writes, for comparing two runs; the route's [Update] is the database's clock.
QStringList rowsOf(Database& con)
{
    QStringList rows;
    for (const char* sql : { "SELECT * FROM TblAufgaben ORDER BY id",
             "SELECT RoutenNummer, RoutenName, Komentar, Neu, LetzteAenderung FROM TblRouten ORDER BY RoutenNummer",
             "SELECT * FROM TblLoks ORDER BY Lok" }) {
        for (SqlQuery q = con.query(QString::fromLatin1(sql)); q.next();) {
            QStringList values;
            for (int column = 0; column < q.columnCount(); ++column)
                values << q.value(column);
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

TEST(ScanRefusalsGenerated, RowsAndLogLinesAreTheSameWithAndWithoutRememberedRefusals)
{
    SimGenOptions options { 4, 20, 3, true };
    options.refusedShare = 0.1;
    TestContext first;
    const QString simulator = first.folder(QStringLiteral("RailWorks"));
    const GeneratedTree tree = generateSimulatorTree(simulator, options);
    ASSERT_TRUE(tree.error.isEmpty());
    int refused = 0, missingProvider = 0;
    for (const GeneratedScenario& scenario : tree.scenarios) {
        refused
            += scenario.outcome != ExpectedOutcome::Recorded && scenario.outcome != ExpectedOutcome::RouteNotScanned;
        missingProvider += scenario.outcome == ExpectedOutcome::MissingProvider;
    }
    ASSERT_GT(missingProvider, 2);
    backdateTree(simulator);
    setMomentForTesting(QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0)));

    // Mode "Neu" twice in one program folder: the second run takes the refusals the first remembered.
    setSimulatorFolder(first.con, simulator);
    RecordingView view;
    ASSERT_EQ(runScan(first, view, true), UpdateOutcome::Completed);
    const QStringList rowsRead = rowsOf(first.con);
    const QString logRead = errorLog(first);
    EXPECT_EQ(SimulatorDatabase::ladeAblehnungen(first.con).size(), refused);
    QFile::remove(first.programFolder + QStringLiteral("ErrorLog.txt"));
    ASSERT_EQ(runScan(first, view, true), UpdateOutcome::Completed);
    EXPECT_EQ(rowsOf(first.con), rowsRead);
    EXPECT_EQ(errorLog(first), logRead);
    EXPECT_EQ(logRead.count(QStringLiteral("existiert nicht. Lok ignoriert !")), missingProvider);

    // Mode "Update" in a program folder of its own, with and without what the first one remembered.
    TestContext second;
    setSimulatorFolder(second.con, simulator);
    ASSERT_EQ(runScan(second, view, false), UpdateOutcome::Completed);
    const QStringList updateRows = rowsOf(second.con);
    TestContext third;
    setSimulatorFolder(third.con, simulator);
    QFile::remove(third.programFolder + SimulatorDatabase::fileName());
    ASSERT_TRUE(QFile::copy(
        first.programFolder + SimulatorDatabase::fileName(), third.programFolder + SimulatorDatabase::fileName()));
    ASSERT_EQ(runScan(third, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(rowsOf(third.con), updateRows);
    EXPECT_EQ(errorLog(third), errorLog(second));
}

#endif

} // namespace
