// A commit that fails must roll back and raise its error: a connection left inside the transaction
// would take every later write into it, report success and lose it when the program ends.

#include "TestContext.h"
#include "scan_Fixtures.h"

#include "scan/WriteBatch.h"

#include <functional>

namespace {

const QString kInsert = QStringLiteral("INSERT INTO TblUebergabe (ID) VALUES (:ID)");

class StoreTransactionTest : public ::testing::Test
{
protected:
    StoreTransactionTest()
    {
        // A commit waits for no lock here, so that it fails at once.
        t.con.setBusyTimeout(0);
        reader.open(t.programFolder + QStringLiteral("FKD.s3db"));
    }

    // Another connection holds a read transaction, so that COMMIT cannot get its exclusive lock.
    void holdReadLock()
    {
        reader.execute(QStringLiteral("BEGIN"));
        reader.count(QStringLiteral("SELECT COUNT(*) FROM TblUebergabe"));
    }
    void releaseReadLock() { reader.execute(QStringLiteral("ROLLBACK")); }
    int committed(const QString& id)
    {
        return reader.count(
            QStringLiteral("SELECT COUNT(*) FROM TblUebergabe WHERE ID=:ID"), { { QStringLiteral("ID"), id } });
    }
    void write(const QString& id) { t.con.execute(kInsert, { { QStringLiteral("ID"), id } }); }

    TestContext t;
    Database reader;
};

TEST_F(StoreTransactionTest, EveryWayOfCommittingRollsBackWhenTheCommitFails)
{
    QStringList reported;
    struct Case
    {
        const char* name;
        std::function<void()> run; // writes "lost" and fails to commit it
        bool raises;
    };
    const std::vector<Case> cases = {
        { "Database::commit",
            [&] {
                t.con.beginTransaction();
                write(QStringLiteral("lost"));
                t.con.commit();
            },
            true },
        { "Transaction::commit",
            [&] {
                Transaction transaction(t.con);
                write(QStringLiteral("lost"));
                transaction.commit();
            },
            true },
        { "WriteBatch::commit",
            [&] {
                WriteBatch batch(t.con, 100);
                batch.begin();
                write(QStringLiteral("lost"));
                batch.commit();
            },
            true },
        { "WriteBatch going out of scope",
            [&] {
                WriteBatch batch(t.con, 100, [&](const QString& text) { reported << text; });
                batch.begin();
                write(QStringLiteral("lost"));
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reported.clear();
        holdReadLock();
        if (c.raises) {
            EXPECT_THROW(c.run(), DatabaseError);
        } else {
            EXPECT_NO_THROW(c.run());
            EXPECT_EQ(reported, QStringList({ QStringLiteral("database is locked") }));
        }
        EXPECT_FALSE(t.con.inTransaction());
        releaseReadLock();

        // The next write commits on its own, and a new transaction can begin.
        write(QStringLiteral("kept"));
        EXPECT_EQ(committed(QStringLiteral("kept")), 1);
        EXPECT_EQ(committed(QStringLiteral("lost")), 0);
        EXPECT_NO_THROW(Transaction(t.con).commit());
        t.con.execute(QStringLiteral("DELETE FROM TblUebergabe"));
    }
}

TEST_F(StoreTransactionTest, ScanWhoseLastCommitFailsReportsItAndLeavesNoTransactionOpen)
{
    using namespace scanfixtures;
    SimTree sim(t.folder(QStringLiteral("RailWorks")));
    setSimulatorFolder(t.con, sim.root());
    sim.addProvider(QStringLiteral("DTG"));
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("A"));
    RecordingView view;

    holdReadLock();
    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Failed);
    EXPECT_FALSE(t.con.inTransaction());
    ASSERT_FALSE(t.dialogs.shown().isEmpty());
    EXPECT_EQ(t.dialogs.shown().last().kind, QStringLiteral("error"));
    EXPECT_EQ(t.dialogs.shown().last().text, QStringLiteral("database is locked"));
    releaseReadLock();

    // What the player saves afterwards is committed.
    write(QStringLiteral("mark"));
    EXPECT_EQ(committed(QStringLiteral("mark")), 1);
    EXPECT_EQ(reader.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")), 0);
}

} // namespace
