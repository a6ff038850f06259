// One program folder, one writer: the folder lock that the program and the scan tool hold, and a
// run that stays right when another writer slipped in all the same.

#include "scan_Fixtures.h"

#include "common/ProgramFolderLock.h"

#include <gtest/gtest.h>

namespace {

using namespace scanfixtures;

TEST(ProgramFolderLockTest, SecondHolderOfAFolderIsToldFahrkontorRunsThere)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    auto first = std::make_unique<ProgramFolderLock>(folder);
    ASSERT_TRUE(first->tryLock());

    ProgramFolderLock second(folder);
    EXPECT_FALSE(second.tryLock());
    EXPECT_TRUE(second.message().startsWith(QStringLiteral("Fahrkontor läuft bereits in diesem Ordner.")));

    QTemporaryDir otherDir;
    ProgramFolderLock other(otherDir.path() + QLatin1Char('/'));
    EXPECT_TRUE(other.tryLock());

    first.reset(); // the first program ends
    ProgramFolderLock third(folder);
    EXPECT_TRUE(third.tryLock());
}

TEST(ScanWritersTest, ScenarioStoredMeanwhileByAnotherWriterIsNotStoredAgain)
{
    // Another run over the same database commits a new scenario after this run read the stored ids:
    // this run must still store it only once.
    TestContext t;
    SimTree sim(t.folder(QStringLiteral("RailWorks")));
    setSimulatorFolder(t.con, sim.root());
    sim.addProvider(QStringLiteral("DTG"));
    sim.addRoute(QStringLiteral("R1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("S1"));
    sim.addScenario(QStringLiteral("R1"), QStringLiteral("S2"));

    struct SlipInView : RecordingView
    {
        QString databaseFile;
        void setzeStatus(const QString& text) override
        {
            RecordingView::setzeStatus(text);
            if (text != QLatin1String("Strecken werden gelesen..."))
                return;
            Database other;
            other.open(databaseFile);
            other.execute(QStringLiteral("INSERT INTO TblAufgaben (id, Komentar) values ('R1S1', 'other')"));
        }
    } view;
    view.databaseFile = t.programFolder + QStringLiteral("FKD.s3db");

    EXPECT_EQ(runScan(t, view, false), UpdateOutcome::Completed);
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE id='R1S1'")), 1);
    EXPECT_EQ(
        t.con.scalar(QStringLiteral("SELECT Komentar FROM TblAufgaben WHERE id='R1S1'")), QStringLiteral("other"));
    EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE id='R1S2'")), 1);
}

} // namespace
