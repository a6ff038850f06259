/*
 * Checks the StatusListen row loaders and hebeVormerkungenAuf against a database seeded through
 * the scenariorows helpers. rowsOf passes each loader, taken as a function pointer, a sink that
 * collects every row, and the tests compare complete cell lists. The expected cells include date
 * stamps reformatted from "2024-03-01 10:00:00" to "01.03.2024  10:00:00", empty cells for missing
 * data, and the saved mark shown as Ja or Nein. The last test fixes the clock with
 * setMomentForTesting, so the stamps that clearing a bookmark writes can be compared exactly.
 */
#include "scenarios/StatusListen.h"
#include "tests/statuslists_Fixture.h"

using namespace statuslists;

namespace {

// Collects every row the loader hands to the sink during the call, in the order delivered.
QList<QStringList> rowsOf(void (*lade)(Database&, const StatusListen::RowSink&), Database& con)
{
    QList<QStringList> rows;
    lade(con, [&rows](const QStringList& cells) { rows.append(cells); });
    return rows;
}

} // namespace

TEST(StatusListsCore, TimetableRowsInStampOrderWithRouteNamesAndSavedMark)
{
    TestContext t;
    addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
    addScenario(t.con, QStringLiteral("R1S1"), QStringLiteral("R1"), QStringLiteral("Morgenzug"),
        { { "InFahrplan", QStringLiteral("1") }, { "InFahrplanAufgenommen", QStringLiteral("2024-03-01 10:00:00") },
            { "Gespeichert", QStringLiteral("1") }, { "Lok", QStringLiteral("Ge 4/4 II") },
            { "Aufgabendauer", QStringLiteral("45") }, { "Wetter", QStringLiteral("Sonnig") },
            { "StartZeit", QStringLiteral("08:15") }, { "ScenarioClass", QStringLiteral("Standard") } });
    // A route missing from TblRouten gives an empty route cell.
    addScenario(t.con, QStringLiteral("R9S2"), QStringLiteral("R9"), QStringLiteral("Abendzug"),
        { { "InFahrplan", QStringLiteral("1") }, { "InFahrplanAufgenommen", QStringLiteral("2024-03-04 09:00:00") },
            { "Gespeichert", QStringLiteral("0") } });
    // No stamp: last; a saved mark other than 0 or 1 shows as stored.
    addScenario(t.con, QStringLiteral("R1S3"), QStringLiteral("R1"), QStringLiteral("Ohne Datum"),
        { { "InFahrplan", QStringLiteral("1") }, { "Gespeichert", QStringLiteral("2") } });
    addScenario(t.con, QStringLiteral("R1S4"), QStringLiteral("R1"), QStringLiteral("Nicht im Fahrplan"),
        { { "InFahrplan", QStringLiteral("0") } });

    // R1S4 has InFahrplan '0' and is left out, so three rows remain.
    const QList<QStringList> rows = rowsOf(&StatusListen::ladeFahrplan, t.con);
    ASSERT_EQ(rows.size(), 3);
    // Newest stamp first: 2024-03-04 precedes 2024-03-01. R9 has no TblRouten row, so its route
    // cell is empty, and Gespeichert '0' reads "Nein".
    EXPECT_EQ(rows[0], (QStringList { "R9S2", "", "Abendzug", "", "", "", "", "04.03.2024  09:00:00", "", "Nein" }));
    EXPECT_EQ(rows[1],
        (QStringList { "R1S1", "Albula", "Morgenzug", "Ge 4/4 II", "45", "Sonnig", "08:15", "01.03.2024  10:00:00",
            "Standard", "Ja" }));
    // The row without a stamp comes last, and its date cell is ".. " rather than empty.
    EXPECT_EQ(rows[2], (QStringList { "R1S3", "Albula", "Ohne Datum", "", "", "", "", ".. ", "", "2" }));
}

TEST(StatusListsCore, BookmarkAndCompletedRowsInTheirColumnOrder)
{
    TestContext t;
    addRoute(t.con, QStringLiteral("R1"), QStringLiteral("Albula"));
    addScenario(t.con, QStringLiteral("R1A"), QStringLiteral("R1"), QStringLiteral("Vorgemerkt"),
        { { "Vorgemerkt", QStringLiteral("1") }, { "VorgemerktDatum", QStringLiteral("2023-12-24 18:30:00") },
            { "Lok", QStringLiteral("BR 218") }, { "Aufgabendauer", QStringLiteral("90") },
            { "Wetter", QStringLiteral("Schnee") }, { "StartZeit", QStringLiteral("17:00") },
            { "ScenarioClass", QStringLiteral("Karriere") } });
    addScenario(t.con, QStringLiteral("R1B"), QStringLiteral("R1"), QStringLiteral("Abgeschlossen"),
        { { "AufgabeAbgeschlossen", QStringLiteral("1") }, { "AufgAbgDatum", QStringLiteral("2024-01-02 07:08:09") },
            { "Bewertung", QStringLiteral("8") }, { "Lok", QStringLiteral("BR 103") } });

    // The bookmark list puts the route first and the id fourth, unlike the other two lists.
    EXPECT_EQ(rowsOf(&StatusListen::ladeVormerkungen, t.con),
        (QList<QStringList> { { "Albula", "Vorgemerkt", "BR 218", "R1A", "90", "Schnee", "17:00",
            "24.12.2023  18:30:00", "Karriere" } }));
    // Columns with no stored value stay as empty cells, and Bewertung fills the last column.
    EXPECT_EQ(rowsOf(&StatusListen::ladeAbgeschlossene, t.con),
        (QList<QStringList> {
            { "R1B", "Albula", "Abgeschlossen", "BR 103", "", "", "", "02.01.2024  07:08:09", "", "8" } }));
}

TEST(StatusListsCore, ClearingBookmarksTouchesOnlyTheGivenScenarios)
{
    TestContext t;
    // Fixes the moment the clearing stamps, so the written dates can be compared exactly.
    setMomentForTesting(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    // An id with apostrophes shows that the id reaches the UPDATE unchanged.
    const QString apostroph = QStringLiteral("R1O'Brien's Run");
    for (const QString& id : { apostroph, QStringLiteral("R1Andere") }) {
        addScenario(t.con, id, QStringLiteral("R1"), id,
            { { "Vorgemerkt", QStringLiteral("1") }, { "Neu", QStringLiteral("1") },
                { "VorgemerktDatum", QStringLiteral("2020-01-01 00:00:00") } });
    }

    // Only the apostrophe id is passed; R1Andere must come through untouched.
    StatusListen::hebeVormerkungenAuf(t.con, { apostroph });

    EXPECT_EQ(columnOf(t.con, apostroph, "Vorgemerkt"), "0");
    EXPECT_EQ(columnOf(t.con, apostroph, "Neu"), "0");
    EXPECT_EQ(columnOf(t.con, apostroph, "VorgemerktDatum"), "2024-03-05 14:07:09");
    // DatensatzAktualisiert was never set by the seed, and it receives the same moment as
    // VorgemerktDatum.
    EXPECT_EQ(columnOf(t.con, apostroph, "DatensatzAktualisiert"), "2024-03-05 14:07:09");
    EXPECT_EQ(columnOf(t.con, "R1Andere", "Vorgemerkt"), "1");
    EXPECT_EQ(columnOf(t.con, "R1Andere", "Neu"), "1");
    EXPECT_EQ(columnOf(t.con, "R1Andere", "VorgemerktDatum"), "2020-01-01 00:00:00");
    // Still empty: the other scenario's row was not written at all.
    EXPECT_EQ(columnOf(t.con, "R1Andere", "DatensatzAktualisiert"), "");
}
