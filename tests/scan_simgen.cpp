/*
 * Compiled only when FK_HAVE_SIMGEN is defined, this test generates a simulator tree in which
 * every scenario carries its expected outcome. It scans the tree in mode Neu and compares each
 * scenario row with the generator's expectations. It then checks that an Update scan adds no rows
 * and flags none as new.
 */
#ifdef FK_HAVE_SIMGEN

#include "scan_Fixtures.h"
#include "tools/simgen/SimGenerator.h"

#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;

// A generated tree with one scenario of every rule the scan knows: what it stores must be what the
// generator expects, and a second run in mode "Update" must add nothing.
TEST(ScanSimgen, GeneratedTreeIsScannedAsExpected)
{
    TestContext t;
    const QString simulator = t.folder(QStringLiteral("RailWorks"));
    const GeneratedTree tree = generateSimulatorTree(simulator, SimGenOptions { 4, 6, 7, true });
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
    setSimulatorFolder(t.con, simulator);
    RecordingView view;

    // On failure the dialog texts are joined into the message to show what the scan reported.
    ASSERT_EQ(runScan(t, view, true), UpdateOutcome::Completed) << t.dialogs.texts().join(" | ").toStdString();

    QMap<QString, QString> routes;
    for (SqlQuery q = t.con.query(QStringLiteral("SELECT RoutenNummer, RoutenName FROM TblRouten")); q.next();)
        routes.insert(q.value(0), q.value(1));
    EXPECT_EQ(routes, tree.expectedRouteNames);

    int recorded = 0;
    for (const GeneratedScenario& s : tree.scenarios) {
        // This is the same key the scan stores: route folder then scenario folder, with no
        // separator.
        const QString id = s.routeFolder + s.scenarioFolder;
        SqlQuery q = t.con.query(QStringLiteral("SELECT Lok, Startpunkt, ScenarioName FROM TblAufgaben WHERE id=:id"),
            { { QStringLiteral("id"), id } });
        const bool found = q.next();
        // Presence must match exactly, so a row that was expected but is missing fails, and so
        // does a row stored for a scenario meant to be skipped.
        EXPECT_EQ(found, s.outcome == ExpectedOutcome::Recorded) << id.toStdString() << " " << int(s.outcome);
        if (!found || s.outcome != ExpectedOutcome::Recorded)
            continue;
        ++recorded;
        EXPECT_EQ(q.value(0), s.expectedLok) << id.toStdString();
        EXPECT_EQ(q.value(1), s.expectedStartPoint) << id.toStdString();
        EXPECT_EQ(q.value(2), s.expectedName) << id.toStdString();
    }
    // Together with the loop, this rules out rows that belong to no generated scenario.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), recorded);
    EXPECT_EQ(t.dialogs.texts().last(),
        QStringLiteral("Es wurden %1 Strecken nicht beachtet, da sie keine RoutenProperties.xml enthalten! Siehe "
                       "ERRORLOG.TXT")
            .arg(tree.routesWithoutProperties.size()));

    // Clearing keeps the second run's dialogs apart from the first run's.
    t.dialogs.clear();
    ASSERT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    // An unchanged count means the rescan inserts no second row for scenarios it already knows.
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), recorded);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE Neu='1'")), 0);
}

} // namespace

#endif
