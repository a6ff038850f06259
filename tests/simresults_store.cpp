// The simulator's results file: made beside FKD.s3db, replaced when damaged, and written row by row
// only where something changed.

#include "TestContext.h"

#include "store/SimulatorDatabase.h"

#include <QFile>
#include <QFileInfo>

namespace {

using SimulatorDatabase::Eintrag;

// Builds an Eintrag from its fields in order. Score and medals default to 0, and the stored time
// defaults to empty.
Eintrag ergebnis(const QString& route, const QString& scenario, const QString& abschluss, qint64 punkte = 0,
    qint64 medaillen = 0, const QString& gespeichert = {})
{
    return Eintrag { route, scenario, abschluss, punkte, medaillen, gespeichert };
}

// Keys each entry the same way ladeAlle's result is keyed, so whole tables compare with ==. A
// duplicate key keeps the last entry.
QHash<QString, Eintrag> alsTabelle(std::initializer_list<Eintrag> eintraege)
{
    QHash<QString, Eintrag> tabelle;
    for (const Eintrag& e : eintraege)
        tabelle.insert(SimulatorDatabase::key(e.RoutenNummer, e.ScenarioNummer), e);
    return tabelle;
}

// An ASSERT in a void helper returns only from the helper, so the calling test goes on even if the
// file was not written.
void schreibeDatei(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(SimResultsStore, AttachMakesTheFileBesideTheMainDatabaseAndKeepsTheMainTablesAsTheyAre)
{
    TestContext t;
    const QString datei = t.programFolder + QStringLiteral("FKD_Simulator.s3db");
    EXPECT_FALSE(QFileInfo::exists(datei));
    SimulatorDatabase::attach(t.con);
    // After attach, the sim schema holds an empty TblImTS, and main must hold no table of that
    // name.
    SimulatorDatabase::attach(t.con); // a second call finds it attached
    EXPECT_TRUE(QFileInfo::exists(datei));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = 'TblImTS'")), 0);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS")), 0);
    // fileBeside keeps the folder and the backslashes and changes only the name, so FKD.s3db gives
    // FKD_Simulator.s3db.
    EXPECT_EQ(SimulatorDatabase::fileBeside(QStringLiteral("C:\\Programme\\FK\\FKD.s3db")),
        QStringLiteral("C:\\Programme\\FK\\FKD_Simulator.s3db"));
}

TEST(SimResultsStore, ResultsSurviveReopeningAndFolderNamesWithUmlauts)
{
    TestContext t;
    // A folder name with an umlaut, so the path must survive the conversions on the way to the
    // file.
    const QString ordner = t.folder(QStringLiteral("Jürgens Ordner"));
    const QHash<QString, Eintrag> vorher;
    const auto nachher = alsTabelle({ ergebnis(QStringLiteral("R1"), QStringLiteral("S1"),
        SimulatorDatabase::completedSuccessfully(), 85, 3, QStringLiteral("2024-03-05 14:07:09")) });
    {
        // The inner scope closes the first connection before the second opens, so the reload reads
        // what was stored in the file.
        Database con;
        con.open(ordner + QStringLiteral("/FKD.s3db"));
        // No attach call comes before this, yet the results file must exist afterwards.
        SimulatorDatabase::speichere(con, vorher, nachher);
    }
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral("/FKD_Simulator.s3db")));
    Database con;
    con.open(ordner + QStringLiteral("/FKD.s3db"));
    EXPECT_EQ(SimulatorDatabase::ladeAlle(con), nachher);
    // Folder names are compared as the simulator's file system would: without regard to case.
    const auto eintrag = SimulatorDatabase::lade(con, QStringLiteral("r1"), QStringLiteral("s1"));
    ASSERT_TRUE(eintrag.has_value());
    EXPECT_EQ(eintrag->Punkte, 85);
}

// A file that is no database, or one of another shape, holds nothing that cannot be read again.
TEST(SimResultsStore, DamagedOrForeignFileIsReplacedByAnEmptyOne)
{
    // Repeated text and 4096 zero bytes: two kinds of content that is not a database.
    const QList<QByteArray> inhalte
        = { QByteArray("Das ist keine Datenbank, nur Text.").repeated(200), QByteArray(4096, '\0') };
    for (const QByteArray& inhalt : inhalte) {
        TestContext t;
        schreibeDatei(t.programFolder + QStringLiteral("FKD_Simulator.s3db"), inhalt);
        SimulatorDatabase::attach(t.con);
        EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS")), 0);
        // After it is replaced, the file must take writes again: one new row is counted.
        SimulatorDatabase::speichere(t.con, {},
            alsTabelle({ ergebnis(QStringLiteral("R"), QStringLiteral("S"), SimulatorDatabase::notCompleted()) }));
        EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS")), 1);
    }
    TestContext t;
    {
        // A real SQLite file whose TblImTS has other columns. attach must also leave the table
        // empty, and loading from it must not throw.
        Database fremd;
        fremd.open(t.programFolder + QStringLiteral("FKD_Simulator.s3db"));
        fremd.execute(QStringLiteral("CREATE TABLE TblImTS (RoutenNummer TEXT, Etwas TEXT)"));
        fremd.execute(QStringLiteral("INSERT INTO TblImTS VALUES ('R', 'x')"));
    }
    SimulatorDatabase::attach(t.con);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM sim.TblImTS")), 0);
    EXPECT_NO_THROW(SimulatorDatabase::ladeAlle(t.con));
}

TEST(SimResultsStore, OnlyChangedRowsAreWrittenAndEmptyRowsRemoved)
{
    TestContext t;
    const Eintrag bleibt = ergebnis(QStringLiteral("R1"), QStringLiteral("S1"), SimulatorDatabase::completedFailed());
    const Eintrag aendert = ergebnis(QStringLiteral("R1"), QStringLiteral("S2"), SimulatorDatabase::notCompleted());
    const Eintrag faellt = ergebnis(QStringLiteral("R2"), QStringLiteral("S3"), SimulatorDatabase::notCompleted());
    const auto vorher = alsTabelle({ bleibt, aendert, faellt });
    // speichere returns the number of rows written: three new entries against an empty previous
    // state.
    EXPECT_EQ(SimulatorDatabase::speichere(t.con, {}, vorher), 3);

    Eintrag geaendert = aendert;
    geaendert.Abschluss = SimulatorDatabase::completedSuccessfully();
    geaendert.Punkte = 90;
    // Clearing the completion makes this an empty row, which speichere removes instead of storing.
    Eintrag leer = faellt;
    leer.Abschluss.clear();
    const auto nachher = alsTabelle({ bleibt, geaendert, leer });
    // One updated row and one removed row count as 2. The unchanged row is not written.
    EXPECT_EQ(SimulatorDatabase::speichere(t.con, SimulatorDatabase::ladeAlle(t.con), nachher), 2);
    EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con), alsTabelle({ bleibt, geaendert }));
    // Saving a state equal to what is stored writes nothing.
    EXPECT_EQ(
        SimulatorDatabase::speichere(t.con, SimulatorDatabase::ladeAlle(t.con), alsTabelle({ bleibt, geaendert })), 0);
}

} // namespace
