// What the update run keeps of the simulator's results: the cache replaces the results it lists,
// a route it no longer lists keeps its last known ones, and an empty, missing or damaged cache
// changes nothing. Saves are the scenario's CurrentSave.bin.

#include "TestContext.h"
#include "scan_Fixtures.h"

#include "common/Stamps.h"
#include "content/PathResolver.h"
#include "content/serz/SerzWriter.h"
#include "scan/results/SimulatorResults.h"
#include "store/SimulatorDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef FK_HAVE_SIMGEN
#include "tools/simgen/SimGenerator.h"
#endif

namespace {

using SimulatorDatabase::Eintrag;

ImTsErgebnis ergebnis(
    const QString& route, const QString& scenario, const QString& abschluss, qint64 punkte = 0, qint64 medaillen = 0)
{
    return ImTsErgebnis { route, scenario, abschluss, punkte, medaillen };
}

Eintrag eintrag(const QString& route, const QString& scenario, const QString& abschluss, qint64 punkte = 0,
    qint64 medaillen = 0, const QString& gespeichert = {})
{
    return Eintrag { route, scenario, abschluss, punkte, medaillen, gespeichert };
}

QHash<QString, Eintrag> tabelle(std::initializer_list<Eintrag> eintraege)
{
    QHash<QString, Eintrag> t;
    for (const Eintrag& e : eintraege)
        t.insert(SimulatorDatabase::key(e.RoutenNummer, e.ScenarioNummer), e);
    return t;
}

const QString kErfolg = SimulatorDatabase::completedSuccessfully();
const QString kOffen = SimulatorDatabase::notCompleted();
const QString kNichtBestanden = SimulatorDatabase::completedFailed();

TEST(SimResultsMerge, TheCacheReplacesWhatItListsAndADroppedRouteKeepsItsResults)
{
    const auto vorher = tabelle({
        eintrag(QStringLiteral("R1"), QStringLiteral("S1"), kOffen),
        eintrag(QStringLiteral("R2"), QStringLiteral("S2"), kErfolg, 70, 2, QStringLiteral("2023-01-01 10:00:00")),
    });
    // R2 was moved out of the simulator: the cache no longer mentions it, nor are its folders visited.
    const QList<ImTsErgebnis> cache = { ergebnis(QStringLiteral("r1"), QStringLiteral("s1"), kErfolg, 85, 3),
        ergebnis(QStringLiteral("R1"), QStringLiteral("S3"), kNichtBestanden, 10, 0) };
    const auto nachher = fuehreImTsZusammen(vorher, &cache, { QStringLiteral("R1") }, {});
    EXPECT_EQ(nachher,
        tabelle({
            eintrag(QStringLiteral("R1"), QStringLiteral("S1"), kErfolg, 85, 3),
            eintrag(QStringLiteral("R2"), QStringLiteral("S2"), kErfolg, 70, 2, QStringLiteral("2023-01-01 10:00:00")),
            eintrag(QStringLiteral("R1"), QStringLiteral("S3"), kNichtBestanden, 10, 0),
        }));
    // Without a cache to read, every result stays.
    EXPECT_EQ(fuehreImTsZusammen(vorher, nullptr, {}, {}), vorher);
}

TEST(SimResultsMerge, SavesOfVisitedRoutesAreReplacedThoseOfOthersKept)
{
    const auto vorher = tabelle({
        eintrag(QStringLiteral("R1"), QStringLiteral("S1"), kOffen, 0, 0, QStringLiteral("2023-01-01 10:00:00")),
        eintrag(QStringLiteral("R1"), QStringLiteral("S2"), {}, 0, 0, QStringLiteral("2023-01-01 10:00:00")),
        eintrag(QStringLiteral("R2"), QStringLiteral("S9"), {}, 0, 0, QStringLiteral("2022-02-02 12:00:00")),
    });
    const QHash<QString, ImTsSpeicherstand> saves = {
        { SimulatorDatabase::key(QStringLiteral("R1"), QStringLiteral("S4")),
            { QStringLiteral("R1"), QStringLiteral("S4"), QStringLiteral("2024-05-05 05:05:05") } },
    };
    const auto nachher = fuehreImTsZusammen(vorher, nullptr, { QStringLiteral("r1") }, saves);
    EXPECT_EQ(nachher.value(SimulatorDatabase::key(QStringLiteral("R1"), QStringLiteral("S1"))).ZuletztGespeichert,
        QString());
    EXPECT_EQ(nachher.value(SimulatorDatabase::key(QStringLiteral("R1"), QStringLiteral("S1"))).Abschluss, kOffen);
    EXPECT_EQ(nachher.value(SimulatorDatabase::key(QStringLiteral("R1"), QStringLiteral("S4"))).ZuletztGespeichert,
        QStringLiteral("2024-05-05 05:05:05"));
    EXPECT_EQ(nachher.value(SimulatorDatabase::key(QStringLiteral("R2"), QStringLiteral("S9"))).ZuletztGespeichert,
        QStringLiteral("2022-02-02 12:00:00"));
    // A row left with neither result nor save is removed when stored.
    TestContext t;
    SimulatorDatabase::speichere(t.con, {}, vorher);
    SimulatorDatabase::speichere(t.con, SimulatorDatabase::ladeAlle(t.con), nachher);
    EXPECT_FALSE(SimulatorDatabase::lade(t.con, QStringLiteral("R1"), QStringLiteral("S2")).has_value());
    EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con).size(), 3);
}

class SimResultsRun : public ::testing::Test
{
protected:
    SimResultsRun()
    {
        tree.addRoute(QStringLiteral("R1"));
        tree.addScenario(QStringLiteral("R1"), QStringLiteral("S1"));
        tree.addScenario(QStringLiteral("R1"), QStringLiteral("S2"));
    }

    void aktualisiere() { aktualisiereImTs(t.con, t.programFolder, tree.root(), { QStringLiteral("R1") }, {}); }
    QString cacheDatei() const { return tree.root() + QStringLiteral("/Content/SDBCache.bin"); }
    QString fehlerLog() const
    {
        QFile log(t.programFolder + QStringLiteral("ErrorLog.txt"));
        return log.open(QIODevice::ReadOnly) ? QString::fromLatin1(log.readAll()) : QString();
    }

    TestContext t;
    scanfixtures::SimTree tree { t.folder(QStringLiteral("RailWorks")) };
};

// The simulator rewrites the cache while it runs; an empty file is one being written.
TEST_F(SimResultsRun, MissingEmptyOrDamagedCacheChangesNothingAndOnlyDamageIsLogged)
{
    const auto gespeichert = tabelle({ eintrag(QStringLiteral("R1"), QStringLiteral("S1"), kErfolg, 85, 3) });
    SimulatorDatabase::speichere(t.con, {}, gespeichert);

    aktualisiere(); // no file at all
    EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con), gespeichert);
    tree.write(QStringLiteral("Content/SDBCache.bin"), QByteArray());
    aktualisiere();
    EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con), gespeichert);
    EXPECT_EQ(fehlerLog(), QString());

    // Cut off in the middle of its first record.
    tree.write(QStringLiteral("Content/SDBCache.bin"), QByteArray::fromHex("5345525a00000100ff50ffff0b000000"));
    aktualisiere();
    EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con), gespeichert);
    EXPECT_TRUE(fehlerLog().contains(QStringLiteral("SDBCache.bin des TS ist beschädigt")))
        << fehlerLog().toStdString();
}

TEST_F(SimResultsRun, SaveMomentIsTheModificationTimeOfCurrentSave)
{
    tree.write(QStringLiteral("Content/Routes/R1/Scenarios/S2/CurrentSave.bin"), QByteArray("SERZ"));
    const QString datei = tree.root() + QStringLiteral("/Content/Routes/R1/Scenarios/S2/CurrentSave.bin");
    const QDateTime moment(QDate(2024, 3, 5), QTime(14, 7, 9));
    {
        QFile file(datei);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
    }
    aktualisiere();
    const auto s2 = SimulatorDatabase::lade(t.con, QStringLiteral("R1"), QStringLiteral("S2"));
    ASSERT_TRUE(s2.has_value());
    EXPECT_EQ(s2->ZuletztGespeichert, QStringLiteral("2024-03-05 14:07:09"));
    EXPECT_EQ(s2->Abschluss, QString());
    EXPECT_FALSE(SimulatorDatabase::lade(t.con, QStringLiteral("R1"), QStringLiteral("S1")).has_value());

    // The save is gone (the scenario was finished or restarted): its moment goes too.
    QFile::remove(datei);
    aktualisiere();
    EXPECT_FALSE(SimulatorDatabase::lade(t.con, QStringLiteral("R1"), QStringLiteral("S2")).has_value());
}

// A cache with one entry per (route, scenario, completion, score, medals).
QByteArray sdbCache(const QList<ImTsErgebnis>& eintraege)
{
    SerzWriter w;
    w.open("cSDBCache", 1);
    for (const ImTsErgebnis& e : eintraege) {
        w.open("sSDScenario");
        const std::pair<const char*, QString> ids[] = { { "RouteID", e.routenId }, { "ScenarioID", e.scenarioId } };
        for (const auto& [element, id] : ids) {
            w.open(element);
            w.open("cGUID");
            w.text("DevString", id.toStdString());
            w.close("cGUID");
            w.close(element);
        }
        w.text("Completion", e.abschluss.toStdString());
        w.value("Score", SerzType::Int32, e.punkte.value_or(0));
        w.value("MedalsAwarded", SerzType::Int32, e.medaillen.value_or(0));
        w.close("sSDScenario");
    }
    w.close("cSDBCache");
    return w.finish();
}

// The whole update run, in both modes: a route moved out of the simulator between two runs keeps
// what the simulator last said of its scenarios, and the player's own tables stay as they were.
TEST(SimResultsUpdateRun, ResultsOfARouteMovedOutAreKeptInBothModes)
{
    for (const bool neu : { false, true }) {
        TestContext t;
        scanfixtures::SimTree sim(t.folder(QStringLiteral("RailWorks")));
        scanfixtures::setSimulatorFolder(t.con, sim.root());
        scanfixtures::RecordingView view;
        for (const QString& route : { QStringLiteral("R1"), QStringLiteral("R2") }) {
            sim.addRoute(route);
            sim.addScenario(route, QStringLiteral("S1"));
        }
        sim.addProvider(QStringLiteral("DTG"));
        sim.write(QStringLiteral("Content/SDBCache.bin"),
            sdbCache({ ergebnis(QStringLiteral("R1"), QStringLiteral("S1"), kOffen),
                ergebnis(QStringLiteral("R2"), QStringLiteral("S1"), kErfolg, 85, 3) }));
        ASSERT_EQ(scanfixtures::runScan(t, view, neu), UpdateOutcome::Completed)
            << t.dialogs.texts().join(" | ").toStdString();

        // R2 moved out: the simulator drops its entries; R1's scenario was completed meanwhile.
        QDir(sim.root() + QStringLiteral("/Content/Routes/R2")).removeRecursively();
        sim.write(QStringLiteral("Content/SDBCache.bin"),
            sdbCache({ ergebnis(QStringLiteral("R1"), QStringLiteral("S1"), kErfolg, 60, 1) }));
        ASSERT_EQ(scanfixtures::runScan(t, view, neu), UpdateOutcome::Completed);

        EXPECT_EQ(SimulatorDatabase::ladeAlle(t.con),
            tabelle({ eintrag(QStringLiteral("R1"), QStringLiteral("S1"), kErfolg, 60, 1),
                eintrag(QStringLiteral("R2"), QStringLiteral("S1"), kErfolg, 85, 3) }))
            << (neu ? "Neu" : "Update");
        EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben WHERE AufgabeAbgeschlossen <> '0'")), 0);
        EXPECT_EQ(t.con.count(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE type = 'table'")), 7);
    }
}

#ifdef FK_HAVE_SIMGEN
// The generator's tree, packed content included, read back as the generator says it wrote it.
TEST(SimResultsGenerated, CacheAndSavesOfAGeneratedTreeAreReadAsWritten)
{
    QTemporaryDir dir;
    SimGenOptions options { 4, 8, 3, true };
    options.packedShare = 0.3;
    const GeneratedTree tree = generateSimulatorTree(dir.path(), options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();

    const SdbCacheLesung cache = leseSdbCache(dir.path() + QStringLiteral("/Content/SDBCache.bin"));
    ASSERT_EQ(cache.zustand, SdbCacheLesung::Zustand::Gelesen) << cache.fehler.toStdString();
    QHash<QString, ImTsErgebnis> gelesen;
    for (const ImTsErgebnis& e : cache.ergebnisse)
        gelesen.insert(SimulatorDatabase::key(e.routenId, e.scenarioId), e);
    PathResolver resolver(true);
    const QHash<QString, ImTsSpeicherstand> saves
        = leseSpeicherstaende(resolver, dir.path() + QStringLiteral("/Content/Routes/"), tree.routeFolders, {});
    int mitErgebnis = 0;
    int mitSave = 0;
    for (const GeneratedScenario& s : tree.scenarios) {
        const QString key = SimulatorDatabase::key(s.routeFolder, s.scenarioFolder);
        EXPECT_EQ(gelesen.contains(key), !s.simCompletion.isEmpty()) << key.toStdString();
        if (!s.simCompletion.isEmpty()) {
            ++mitErgebnis;
            EXPECT_EQ(gelesen.value(key).abschluss, s.simCompletion);
            EXPECT_EQ(gelesen.value(key).punkte, s.simScore);
            EXPECT_EQ(gelesen.value(key).medaillen, s.simMedals);
        }
        EXPECT_EQ(saves.contains(key), s.savedAt.isValid()) << key.toStdString();
        if (s.savedAt.isValid()) {
            ++mitSave;
            // The generator's moment in the stored stamp form, written out here, not by the program's helper.
            EXPECT_EQ(saves.value(key).stamp, s.savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
    }
    EXPECT_GT(mitErgebnis, 0);
    EXPECT_GT(mitSave, 0);
    // Besides, the cache lists scenarios of routes the simulator no longer has.
    EXPECT_GT(cache.ergebnisse.size(), mitErgebnis);
}
#endif

} // namespace
