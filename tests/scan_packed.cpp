/*
 * Checks that the scan reads route and scenario properties out of .ap zip archives just as it
 * reads loose files. This code is built only when the simulator-tree generator is available. A
 * fixture creates a simulator folder with the DTG provider and points the database at it. Each
 * test lays out loose files and archives, runs a scan and checks the stored rows, the error log
 * and the shown dialogs. Damaged archives should be logged and passed over, an oversized entry
 * should end the run while keeping committed rows, and a generated tree with part of its routes
 * packed should store the same rows as its all-loose twin.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "scan_Fixtures.h"
#include "tools/simgen/SimGenerator.h"

#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;
using archive_test::makeZip;
using archive_test::patchField;

// Builds scenario XML that differs from the fixture default only in its German name, so
// ScenarioName shows which copy of a scenario was stored.
QByteArray scenarioNamed(const QString& name)
{
    ScenarioContent content;
    content.nameGerman = name;
    return scenarioXml(content);
}

class ScanPackedTest : public ::testing::Test
{
protected:
    // sim is built inside t's folder, so t must be constructed first; members are initialised in
    // declaration order, and t is declared before sim. The DTG provider is added so the default
    // scenario's loco finds its provider and writes no missing-provider log line.
    ScanPackedTest()
        : sim(t.folder(QStringLiteral("RailWorks")))
    {
        setSimulatorFolder(t.con, sim.root());
        sim.addProvider(QStringLiteral("DTG"));
    }

    // Absolute path to a file inside a route's folder, used for archives that SimTree has no
    // helper for. For example, route "RP" and "MainContent.ap" give root + "/" + routeFolder("RP")
    // + "/MainContent.ap".
    QString routeFile(const QString& route, const QString& relative) const
    {
        return sim.root() + QLatin1Char('/') + sim.routeFolder(route) + QLatin1Char('/') + relative;
    }
    // id -> ScenarioName of every stored scenario.
    QMap<QString, QString> stored()
    {
        QMap<QString, QString> rows;
        for (SqlQuery q = t.con.query(QStringLiteral("SELECT id, ScenarioName FROM TblAufgaben")); q.next();)
            rows.insert(q.value(0), q.value(1));
        return rows;
    }

    TestContext t;
    SimTree sim;
    RecordingView view;
};

TEST_F(ScanPackedTest, PackedPropertiesAreReadLikeLooseOnesAndLooseWins)
{
    // RP: route properties only packed; its scenarios packed with it, in their own folder's archive,
    // loose and packed at once, and under entry names with "\" and other letter case.
    makeZip(routeFile("RP", "MainContent.ap"),
        {
            { "RouteProperties.xml", routeXml("Gepackte Strecke", "Packed route") },
            { "Scenarios/SA/ScenarioProperties.xml", scenarioNamed("Aus dem Routenarchiv") },
            { "Scenarios/SC/ScenarioProperties.xml", scenarioNamed("Veraltet") },
            { "scenarios\\SD\\scenarioproperties.XML", scenarioNamed("Anders geschrieben") },
        });
    // An archive in the scenario's own folder, whose entry path mixes upper and lower case and
    // uses backslashes, so the entry must be matched with both normalised.
    makeZip(routeFile("RP", "Scenarios/SB/Scenario.ap"),
        { { "SCENARIOS\\sb\\ScenarioProperties.xml", scenarioNamed("Aus dem eigenen Archiv") } });
    // SC now exists both loose and inside the route archive as "Veraltet"; the expected "Lose"
    // shows that the loose copy wins.
    sim.addScenarioBytes("RP", "SC", scenarioNamed("Lose"));
    // RL: route properties loose, one scenario only in the route's archive, whose name differs in case.
    sim.addRoute("RL", "Lose Strecke");
    // The archive is named "content.AP" and its single scenario sits in a route whose properties
    // are loose, so packed and loose sources mix within one route.
    makeZip(routeFile("RL", "content.AP"), { { "Scenarios/SE/ScenarioProperties.xml", scenarioNamed("Gemischt") } });

    // The third argument true runs mode Neu. If the run does not complete, the texts of the shown
    // dialogs are printed to explain why.
    ASSERT_EQ(runScan(t, view, true), UpdateOutcome::Completed) << t.dialogs.texts().join(" | ").toStdString();
    // Five rows are expected: RPSA and RPSD from the route archive, RPSB from its folder's own
    // archive, RPSC from the loose file, and RLSE from the mixed route.
    EXPECT_EQ(stored(),
        (QMap<QString, QString> { { "RPSA", "Aus dem Routenarchiv" }, { "RPSB", "Aus dem eigenen Archiv" },
            { "RPSC", "Lose" }, { "RPSD", "Anders geschrieben" }, { "RLSE", "Gemischt" } }));
    EXPECT_EQ(t.con.scalar("SELECT RoutenName FROM TblRouten WHERE RoutenNummer='RP'"), "Gepackte Strecke");
    // Every scenario uses the fixture's default loco, so exactly one loco row results.
    EXPECT_EQ(t.con.count("SELECT COUNT(*) FROM TblLoks"), 1);
    EXPECT_EQ(errorLog(t), QString());
    // The first two dialogs are the mode question and its confirmation; after them only the
    // closing message may appear, so no archive problem was reported.
    EXPECT_EQ(t.dialogs.texts().mid(2), QStringList({ "Alle Strecken wurden aktualisiert !" }));
}

TEST_F(ScanPackedTest, DamagedArchivesAreLoggedAndPassedOver)
{
    sim.addRoute("R1");
    sim.addScenario("R1", "S1");
    // These bytes are not a zip at all. The scan should log "keine ZIP-Datei" once and carry on,
    // so the loose S1 is still stored.
    sim.write(sim.routeFolder("R1") + "/Broken.ap", "no zip at all");
    makeZip(
        routeFile("R1", "Scenarios/S2/Scenario.ap"), { { "Scenarios/S2/ScenarioProperties.xml", scenarioXml({}) } });
    // Overwriting the entry's CRC field keeps the zip structure readable, but the checksum test
    // then fails. S2 is logged with both the entry name and the archive name, and is not stored.
    patchField(routeFile("R1", "Scenarios/S2/Scenario.ap"), archive_test::Field::Crc, 12345);
    // A route whose only archive is damaged has no properties file at all.
    sim.write(sim.routeFolder("R2") + "/MainContent.ap", "PK garbage");

    ASSERT_EQ(runScan(t, view, true), UpdateOutcome::Completed) << t.dialogs.texts().join(" | ").toStdString();
    // Only R1's loose scenario is stored: S2 failed its checksum, and R2 has no readable route
    // properties.
    EXPECT_EQ(stored().keys(), QStringList({ "R1S1" }));
    const QString log = errorLog(t);
    EXPECT_TRUE(log.contains("Broken.ap\" kann nicht gelesen werden: keine ZIP-Datei")) << log.toStdString();
    EXPECT_TRUE(log.contains("MainContent.ap\" kann nicht gelesen werden: ")) << log.toStdString();
    EXPECT_TRUE(log.contains("In Route R2 existiert keine RouteProperties.xml")) << log.toStdString();
    EXPECT_TRUE(log.contains("Der Eintrag \"Scenarios/S2/ScenarioProperties.xml\" im Archiv \"")
        && log.contains("Scenario.ap\" kann nicht gelesen werden: die Prüfsumme stimmt nicht"))
        << log.toStdString();
    EXPECT_EQ(log.count("Broken.ap"), 1); // opened once in the run, so logged once
}

TEST_F(ScanPackedTest, ZipBombEndsTheRunLikeAnUnreadableFileKeepingWhatWasWritten)
{
    sim.addRoute("R1");
    sim.addScenario("R1", "S1");
    // Packed scenarios without a folder come after the listed ones, so S1 is written first.
    makeZip(routeFile("R1", "MainContent.ap"),
        { { "Scenarios/S2/ScenarioProperties.xml", QByteArray(2 * 1024 * 1024, ' ') } });

    // Two MiB of spaces compress to almost nothing, but the entry is expected to be refused for
    // its unpacked size. Unlike a damaged archive, this ends the run as Failed.
    ASSERT_EQ(runScan(t, view, true), UpdateOutcome::Failed);
    const ShownDialog shown = t.dialogs.shown().last();
    EXPECT_EQ(shown.kind, "error");
    EXPECT_TRUE(shown.text.startsWith("Der Eintrag \"Scenarios/S2/ScenarioProperties.xml\" im Archiv \""))
        << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains("MainContent.ap\" wird nicht entpackt: er ist ")) << shown.text.toStdString();
    // A second connection sees only committed data, so this shows that R1S1 was committed before
    // the failure ended the run.
    Database other;
    other.open(t.programFolder + "FKD.s3db");
    EXPECT_EQ(other.count("SELECT COUNT(*) FROM TblAufgaben WHERE id='R1S1'"), 1);
}

// Every row of the table, time stamps left out, sorted.
QStringList rows(Database& con, const QString& columns, const QString& table)
{
    QStringList result;
    // The column count is derived from the commas: "a,b,c" has two commas, so n is 3. Column lists
    // passed here must therefore contain no expression that itself holds a comma.
    const int n = int(columns.count(',')) + 1;
    for (SqlQuery q = con.query("SELECT " + columns + " FROM " + table); q.next();) {
        QStringList values;
        for (int i = 0; i < n; ++i)
            values << q.value(i);
        // Values are joined with '|' into one string per row, so whole rows compare as plain
        // strings whatever order they were inserted in.
        result << values.join('|');
    }
    result.sort();
    return result;
}

TEST(ScanPacked, GeneratedPackedTreeScansToTheRowsOfItsLooseTwinAndUpdateAddsNothing)
{
    // Only columns the scan fills from the files are compared, so the two runs, made at different
    // moments, can match.
    const QList<std::pair<QString, QString>> tables {
        { "id,RoutenNummer,ScenarioName,ScenarioNummer,Beschreibung,Briefing,Startpunkt,ScenarioClass,StartZeit,"
          "Aufgabendauer,StartDatum,Jahreszeit,Schwierigkeitsgrad,Wetter,Lok,Neu",
            "TblAufgaben" },
        { "RoutenNummer,RoutenName,Neu", "TblRouten" },
        { "Lok,LokProdukt,LokKategorie,LokProvider,LokInformation,LokHandhabung", "TblLoks" },
    };
    // Index 0 collects the loose run's tables and index 1 the packed run's, each in the order of
    // tables.
    QList<QStringList> scanned[2];
    TestContext loose;
    TestContext packed;
    // Share 0 writes every route loose and 0.5 packs part of them. The loose and packed contexts
    // keep the two databases and program folders apart.
    for (const double share : { 0.0, 0.5 }) {
        TestContext& t = share > 0 ? packed : loose;
        const QString simulator = t.folder("RailWorks");
        SimGenOptions options { 4, 6, 7, true };
        options.packedShare = share;
        const GeneratedTree tree = generateSimulatorTree(simulator, options);
        ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
        // Makes sure the packed run really packed something, so the comparison cannot pass
        // trivially.
        ASSERT_TRUE(share == 0 || !tree.packedRoutes.isEmpty());
        setSimulatorFolder(t.con, simulator);
        RecordingView view;
        ASSERT_EQ(runScan(t, view, true), UpdateOutcome::Completed) << t.dialogs.texts().join(" | ").toStdString();
        for (const auto& [columns, table] : tables)
            scanned[share > 0 ? 1 : 0] << rows(t.con, columns, table);
    }
    // Makes sure two empty scans cannot match: the loose run must have stored more than ten
    // scenarios.
    ASSERT_GT(scanned[0][0].size(), 10);
    for (qsizetype i = 0; i < tables.size(); ++i)
        EXPECT_EQ(scanned[1][i], scanned[0][i]) << tables[i].second.toStdString();

    // A following Update (false) over the packed tree must leave TblAufgaben as it was, so packed
    // scenarios are recognised as already stored.
    RecordingView view;
    ASSERT_EQ(runScan(packed, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(rows(packed.con, tables[0].first, "TblAufgaben"), scanned[1][0]);
}

} // namespace

#endif
