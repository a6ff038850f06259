#include "content/ScenarioStock.h"
#include "scenarios/BlueprintSwapFiles.h"
#include "scenarios/SwapRun.h"
#include "swap_Fixture.h"
#include "tools/simgen/ScenarioBin.h"

#include <mutex>

namespace {

const QString kTrat = QStringLiteral("MasterPK__Trat-240");
const QString kMixed = QStringLiteral("a29bccd1-2ac7-4fa3-a61e-c5ca34fbf121");
const BlueprintId kBmto
    = *BlueprintId::fromText(QStringLiteral("CS_addon\\Majkl\\RailVehicles\\Passenger\\Bmto\\Bmto.xml"));
const BlueprintId kBmz
    = *BlueprintId::fromText(QStringLiteral("DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml"));

QStringList needsOf(const QByteArray& bin)
{
    QStringList needs;
    for (const StockNeed& need : readScenarioStock(bin, QStringLiteral("Scenario.bin")))
        needs << need.provider + u'\\' + need.product + u'\\' + need.path;
    needs.sort();
    return needs;
}

// The Bmz wagon installed with the sample's cargo and child counts, and the mixed sample loose.
void prepareMixed(SwapFixture& f, const QString& route = QStringLiteral("Trat"))
{
    f.looseScenario(route, kTrat, kMixed);
    f.blueprint(kBmz, SwapFixture::blueprintBin("cWagonBlueprint", "Bmz", "Bmz", { 0, 0, 0, 0 }, 6));
}

QString backupRoot(const SwapFixture& f)
{
    return f.t.programFolder + QStringLiteral("Tauschsicherungen/Trat/") + kMixed;
}

} // namespace

// A reskin is named as ReskinBlueprintID beside its base. Swapping the reskin away gives the vehicle
// the new blueprint without a reskin; swapping a base for a reskin names the reskin's base and the
// reskin, and drops the reskin made for the old base.
TEST(BlueprintSwap, ReskinnedVehicles)
{
    const simgen::BinVehicle reskinned { "Old", "Base", "RailVehicles\\Wagon\\base.xml", "Skins", "Red",
        "RailVehicles\\Wagon\\red.xml" };
    const simgen::BinVehicle plain { "Old", "Base", "RailVehicles\\Wagon\\base.xml", {}, {}, {} };
    const BlueprintId base = *BlueprintId::fromText(QStringLiteral("Old\\Base\\RailVehicles\\Wagon\\base.xml"));
    const BlueprintId red = *BlueprintId::fromText(QStringLiteral("Skins\\Red\\RailVehicles\\Wagon\\red.xml"));
    const BlueprintId newWagon = *BlueprintId::fromText(QStringLiteral("New\\Wagons\\RailVehicles\\W\\w.xml"));
    const BlueprintId blueSkin = *BlueprintId::fromText(QStringLiteral("Skins\\Blue\\RailVehicles\\W\\blue.xml"));
    struct Case
    {
        const char* what;
        BlueprintId oldBlueprint;
        BlueprintId newBlueprint;
        int vehicles;
        QStringList needs;
    };
    const std::vector<Case> cases = {
        { "the reskin for a plain wagon", red, newWagon, 1,
            { "New\\Wagons\\RailVehicles\\W\\w.xml", "Old\\Base\\RailVehicles\\Wagon\\base.xml" } },
        { "the base for another reskin", base, blueSkin, 2,
            { "New\\Wagons\\RailVehicles\\W\\w.xml", "Skins\\Blue\\RailVehicles\\W\\blue.xml" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapFixture f;
        f.scenario(
            QStringLiteral("R"), QStringLiteral("S"), { { simgen::BinConsist::Driver::Ai, { reskinned, plain } } });
        f.blueprint(newWagon, SwapFixture::blueprintBin("cWagonBlueprint", "W", "W"));
        f.blueprint(blueSkin, SwapFixture::blueprintBin("cReskinBlueprint", "Blue", "Blue", {}, 0, newWagon));
        const QList<SwapOutcome> outcomes
            = swapBlueprint(f.setup, { { QStringLiteral("R"), QStringLiteral("S") } }, c.oldBlueprint, c.newBlueprint);
        ASSERT_TRUE(outcomes[0].done) << outcomes[0].failure.toStdString();
        EXPECT_EQ(outcomes[0].vehiclesChanged, c.vehicles);
        EXPECT_EQ(needsOf(f.scenarioFile("R", "S", "Scenario.bin")), c.needs);
    }
}

// A scenario shipped in the route's archive: the simulator reads a loose file first, so the swap
// writes Scenario.bin (and ScenarioProperties.xml) loose beside the archive, which stays as it was;
// undo removes the loose files again.
TEST(BlueprintSwap, PackedScenarioIsWrittenLooseBesideTheArchive)
{
    SwapFixture f;
    const QString dir = SwapFixture::sampleScenario(kTrat, kMixed);
    f.file(QStringLiteral("Content/Routes/Trat/RouteProperties.xml"), "<x/>");
    f.zip(QStringLiteral("Content/Routes/Trat/MainContent.ap"),
        { { QStringLiteral("Scenarios/%1/Scenario.bin").arg(kMixed), SwapFixture::sample(dir + "/Scenario.bin") },
            { QStringLiteral("Scenarios/%1/ScenarioProperties.xml").arg(kMixed),
                SwapFixture::sample(dir + "/ScenarioProperties.xml") } });
    f.blueprint(kBmz, SwapFixture::blueprintBin("cWagonBlueprint", "Bmz", "Bmz", { 0, 0, 0, 0 }, 6));
    QFile archiveFile(f.rw + QStringLiteral("/Content/Routes/Trat/MainContent.ap"));
    ASSERT_TRUE(archiveFile.open(QIODevice::ReadOnly));
    const QByteArray archive = archiveFile.readAll();
    archiveFile.close();
    const ScenarioRef scenario { QStringLiteral("Trat"), kMixed };

    EXPECT_TRUE(previewSwap(f.setup, scenario, kBmto).packed);
    const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { scenario }, kBmto, kBmz);
    ASSERT_TRUE(outcomes[0].done) << outcomes[0].failure.toStdString();
    EXPECT_TRUE(outcomes[0].writtenLoose);
    EXPECT_EQ(outcomes[0].vehiclesChanged, 3);
    EXPECT_TRUE(needsOf(f.scenarioFile("Trat", kMixed, "Scenario.bin"))
                    .contains("DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml"));
    ASSERT_TRUE(archiveFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(archiveFile.readAll() == archive);
    archiveFile.close();

    EXPECT_EQ(undoLastSwap(f.setup, scenario).status, UndoStatus::Restored);
    EXPECT_FALSE(
        QFileInfo::exists(f.rw + QStringLiteral("/Content/Routes/Trat/Scenarios/%1/Scenario.bin").arg(kMixed)));
    EXPECT_FALSE(QFileInfo::exists(
        f.rw + QStringLiteral("/Content/Routes/Trat/Scenarios/%1/ScenarioProperties.xml").arg(kMixed)));
}

// Killed between writing the new file and renaming it into place: the original is whole where it
// was, and so is its copy in the backup folder (flushed before anything else happened).
TEST(BlueprintSwap, KilledBeforeTheRenameLeavesOriginalAndBackupWhole)
{
    SwapFixture f;
    prepareMixed(f);
    const QByteArray bin = f.scenarioFile("Trat", kMixed, "Scenario.bin");
    QStringList flushed;
    std::mutex flushing; // flushes run on several threads at once
    f.setup.flush = [&](FlushTarget, const std::filesystem::path& path, std::string&) {
        const std::lock_guard lock(flushing);
        flushed << QString::fromStdU16String(path.u16string());
        return true;
    };
    f.setup.beforeRename = [](const QString&) {
        return false;
    };

    const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { { QStringLiteral("Trat"), kMixed } }, kBmto, kBmz);
    EXPECT_FALSE(outcomes[0].done);
    EXPECT_TRUE(f.scenarioFile("Trat", kMixed, "Scenario.bin") == bin);
    const QStringList stamps = QDir(backupRoot(f)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(stamps.size(), 1);
    const QString backup = backupRoot(f) + u'/' + stamps[0];
    QFile copy(backup + QStringLiteral("/Scenario.bin"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == bin);
    EXPECT_TRUE(flushed.contains(backup + QStringLiteral("/Scenario.bin")));
    EXPECT_TRUE(flushed.contains(backup + QStringLiteral("/Tausch.txt")));
    // The new file was flushed under its temporary name before the rename would have come.
    EXPECT_TRUE(
        std::any_of(flushed.begin(), flushed.end(), [](const QString& p) { return p.endsWith(".fahrkontor-neu"); }));

    // The next start finds a swap to undo whose files are still the originals: undoing it asks
    // nothing, clears what the cut-short swap left, and keeps the original as it is.
    const ScenarioRef scenario { QStringLiteral("Trat"), kMixed };
    ASSERT_TRUE(hasSwapToUndo(f.setup, scenario));
    f.setup.beforeRename = nullptr;
    EXPECT_EQ(undoLastSwap(f.setup, scenario).status, UndoStatus::Restored);
    EXPECT_TRUE(f.scenarioFile("Trat", kMixed, "Scenario.bin") == bin);
    EXPECT_FALSE(hasSwapToUndo(f.setup, scenario));
    EXPECT_EQ(QDir(f.rw + QStringLiteral("/Content/Routes/Trat/Scenarios/") + kMixed)
                  .entryList({ QStringLiteral("*.fahrkontor-neu") }, QDir::Files | QDir::Hidden),
        QStringList());
}

// A file that is flushed to no avail fails the swap before the original is replaced, says where,
// and leaves the original.
TEST(BlueprintSwap, FailedFlushLeavesTheOriginal)
{
    SwapFixture f;
    prepareMixed(f);
    const QByteArray bin = f.scenarioFile("Trat", kMixed, "Scenario.bin");
    f.setup.flush = [](FlushTarget target, const std::filesystem::path& path, std::string& reason) {
        if (target == FlushTarget::File && path.filename().string().ends_with(".fahrkontor-neu")) {
            reason = "Eingabe-/Ausgabefehler";
            return false;
        }
        return true;
    };
    const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { { QStringLiteral("Trat"), kMixed } }, kBmto, kBmz);
    EXPECT_FALSE(outcomes[0].done);
    EXPECT_TRUE(outcomes[0].failure.contains("Eingabe-/Ausgabefehler")) << outcomes[0].failure.toStdString();
    EXPECT_TRUE(f.scenarioFile("Trat", kMixed, "Scenario.bin") == bin);
    EXPECT_EQ(QDir(f.rw + QStringLiteral("/Content/Routes/Trat/Scenarios/") + kMixed)
                  .entryList(QDir::Files | QDir::Hidden)
                  .size(),
        2);
}

// Undo only replaces what the swap wrote: a file changed since is reported and left alone until the
// caller forces it, and then the original comes back byte for byte.
TEST(BlueprintSwap, UndoAfterTheFileChangedOutsideAsksFirst)
{
    SwapFixture f;
    prepareMixed(f);
    const QByteArray bin = f.scenarioFile("Trat", kMixed, "Scenario.bin");
    const ScenarioRef scenario { QStringLiteral("Trat"), kMixed };
    ASSERT_TRUE(swapBlueprint(f.setup, { scenario }, kBmto, kBmz)[0].done);
    const QByteArray edited = f.scenarioFile("Trat", kMixed, "Scenario.bin") + "x";
    f.file(QStringLiteral("Content/Routes/Trat/Scenarios/%1/Scenario.bin").arg(kMixed), edited);

    const UndoOutcome asked = undoLastSwap(f.setup, scenario);
    EXPECT_EQ(asked.status, UndoStatus::ChangedSince);
    EXPECT_TRUE(asked.message.contains(QStringLiteral("Scenario.bin"))) << asked.message.toStdString();
    EXPECT_TRUE(f.scenarioFile("Trat", kMixed, "Scenario.bin") == edited);
    EXPECT_TRUE(hasSwapToUndo(f.setup, scenario));

    EXPECT_EQ(undoLastSwap(f.setup, scenario, true).status, UndoStatus::Restored);
    EXPECT_TRUE(f.scenarioFile("Trat", kMixed, "Scenario.bin") == bin);
    EXPECT_EQ(undoLastSwap(f.setup, scenario).status, UndoStatus::NothingToUndo);
}

// "In allen Aufgaben": the stored scenarios that need the blueprint, all swapped or none; after the
// swap their stock is checked again and no longer misses it.
TEST(BlueprintSwap, AllScenariosSwapTogetherOrNotAtAll)
{
    SwapFixture f;
    prepareMixed(f, QStringLiteral("A"));
    prepareMixed(f, QStringLiteral("B"));
    f.looseScenario(QStringLiteral("C"), kTrat, kMixed);
    QByteArray damaged = f.scenarioFile("C", kMixed, "Scenario.bin");
    f.check();
    damaged.truncate(damaged.size() / 2);
    f.file(QStringLiteral("Content/Routes/C/Scenarios/%1/Scenario.bin").arg(kMixed), damaged);

    const QList<ScenarioRef> needing = scenariosNeeding(f.t.con, kBmto);
    ASSERT_EQ(needing.size(), 3);
    EXPECT_EQ(needing[0].routenNummer, QStringLiteral("A"));
    const QByteArray bin = f.scenarioFile("A", kMixed, "Scenario.bin");
    const QList<SwapOutcome> refused = swapBlueprint(f.setup, needing, kBmto, kBmz);
    EXPECT_TRUE(std::none_of(refused.begin(), refused.end(), [](const SwapOutcome& o) { return o.done; }));
    EXPECT_TRUE(refused[2].failure.contains(QStringLiteral("beschädigt"))) << refused[2].failure.toStdString();
    EXPECT_TRUE(f.scenarioFile("A", kMixed, "Scenario.bin") == bin);
    EXPECT_TRUE(f.scenarioFile("B", kMixed, "Scenario.bin") == bin);

    // B named twice, as the window names the scenario open in the editor beside all others: swapped once.
    f.setup.recheckStock = true;
    const QList<SwapOutcome> swapped = swapBlueprint(f.setup, { needing[1], needing[0], needing[1] }, kBmto, kBmz);
    ASSERT_EQ(swapped.size(), 3);
    for (const SwapOutcome& outcome : swapped) {
        EXPECT_TRUE(outcome.done) << outcome.failure.toStdString();
        EXPECT_EQ(outcome.vehiclesChanged, 3);
    }
    EXPECT_EQ(QDir(f.t.programFolder + QStringLiteral("Tauschsicherungen/B/") + kMixed)
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                  .size(),
        1);
    for (const QString& route : { QStringLiteral("A"), QStringLiteral("B") }) {
        bool missesOld = false;
        for (const StockNeed& need : f.result(route, kMixed).missing)
            missesOld = missesOld || sameBlueprint({ need.provider, need.product, need.path }, kBmto);
        EXPECT_FALSE(missesOld) << route.toStdString();
    }
    // C, damaged, was checked again too: a file that cannot be read needs nothing the check can name.
    EXPECT_EQ(scenariosNeeding(f.t.con, kBmto).size(), 0);
}

// The kind of an installed blueprint, read from its own file wherever it lies; a reskin counts as
// its base; what is not there or builds no rail vehicle has none, with a reason.
TEST(BlueprintKind, ReadFromTheInstalledFile)
{
    SwapFixture f;
    const BlueprintId engine = *BlueprintId::fromText(QStringLiteral("P\\Locos\\RailVehicles\\E\\e.xml"));
    const BlueprintId packedWagon = *BlueprintId::fromText(QStringLiteral("P\\Packed\\RailVehicles\\W\\w.xml"));
    const BlueprintId tender = *BlueprintId::fromText(QStringLiteral("P\\Steam\\RailVehicles\\T\\t.xml"));
    const BlueprintId skin = *BlueprintId::fromText(QStringLiteral("P\\Skins\\RailVehicles\\E\\blue.xml"));
    const BlueprintId scenery = *BlueprintId::fromText(QStringLiteral("P\\Scenery\\Houses\\h.xml"));
    f.blueprint(engine, SwapFixture::blueprintBin("cEngineBlueprint", "E", "E"));
    f.zip(QStringLiteral("Assets/P/Packed/Packed.ap"),
        { { QStringLiteral("RailVehicles/W/w.bin"), SwapFixture::blueprintBin("cWagonBlueprint", "W", "W") } });
    f.file(QStringLiteral("Assets/P/Steam/RailVehicles/T/t.xml"),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<cBlueprintLoader><Blueprint><cTenderBlueprint>"
        "<Name>T</Name></cTenderBlueprint></Blueprint></cBlueprintLoader>\n");
    f.blueprint(skin, SwapFixture::blueprintBin("cReskinBlueprint", "Blue", "Blue", {}, 0, engine));
    f.blueprint(scenery, SwapFixture::blueprintBin("cSceneryBlueprint", "H", "H"));

    const std::vector<std::pair<BlueprintId, BlueprintKind>> cases
        = { { engine, BlueprintKind::Engine }, { packedWagon, BlueprintKind::Wagon }, { tender, BlueprintKind::Tender },
              { skin, BlueprintKind::Engine }, { scenery, BlueprintKind::Unknown },
              { *BlueprintId::fromText(QStringLiteral("P\\Gone\\RailVehicles\\g.xml")), BlueprintKind::Unknown } };
    for (const auto& [blueprint, kind] : cases) {
        SCOPED_TRACE(blueprint.text().toStdString());
        QString problem;
        EXPECT_EQ(installedBlueprintKind(f.rw, blueprint, &problem), kind);
        EXPECT_EQ(problem.isEmpty(), kind != BlueprintKind::Unknown) << problem.toStdString();
    }

    // A damaged file is named where it really lies, as the player's file manager shows it.
    const BlueprintId damaged = *BlueprintId::fromText(QStringLiteral("P\\Locos\\RailVehicles\\D\\d.xml"));
    f.blueprint(damaged, QByteArray("SERZ\0\0\1\0", 8));
    QString problem;
    EXPECT_EQ(installedBlueprintKind(f.rw, damaged, &problem), BlueprintKind::Unknown);
    const QString real = QDir::toNativeSeparators(f.rw + QStringLiteral("/Assets/P/Locos/RailVehicles/D/d.bin"));
    EXPECT_TRUE(problem.contains(real)) << problem.toStdString();
}

// One scenario failing among many, while the others are still read and changed on several threads:
// the swap ends, refuses all, and leaves neither a changed file nor a backup.
TEST(BlueprintSwap, AFailureAmongManyScenariosEndsTheSwapAndLeavesNoTrace)
{
    SwapFixture f;
    f.setup.threads = 4;
    QList<ScenarioRef> scenarios;
    for (int i = 0; i < 24; ++i) {
        const QString route = QStringLiteral("R%1").arg(i, 2, 10, QLatin1Char('0'));
        prepareMixed(f, route);
        scenarios.append({ route, kMixed });
    }
    const QByteArray bin = f.scenarioFile("R01", kMixed, "Scenario.bin");
    f.file(QStringLiteral("Content/Routes/R00/Scenarios/%1/Scenario.bin").arg(kMixed), bin.left(bin.size() / 2));

    const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, scenarios, kBmto, kBmz);
    ASSERT_EQ(outcomes.size(), scenarios.size());
    EXPECT_TRUE(outcomes[0].failure.contains(QStringLiteral("beschädigt"))) << outcomes[0].failure.toStdString();
    for (const SwapOutcome& outcome : outcomes)
        EXPECT_FALSE(outcome.done);
    for (int i = 1; i < scenarios.size(); ++i) {
        EXPECT_TRUE(f.scenarioFile(scenarios[i].routenNummer, kMixed, "Scenario.bin") == bin) << i;
        EXPECT_EQ(QDir(f.rw + QStringLiteral("/Content/Routes/%1/Scenarios/%2").arg(scenarios[i].routenNummer, kMixed))
                      .entryList(QDir::Files | QDir::Hidden)
                      .size(),
            2);
    }
    EXPECT_EQ(QDir(f.t.programFolder + QStringLiteral("Tauschsicherungen"))
                  .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                  .size(),
        0);
}

// A rename that fails after other scenarios were already replaced: those are put back, and the
// message says what is true afterwards. When every original is back, that the files are unchanged
// where they were, with no backup left to offer an undo of nothing; when one cannot be put back, the
// backup folder that holds its originals, which stays.
TEST(BlueprintSwap, FailedReplacingSaysWhereTheOriginalsAre)
{
    for (const bool restoreFails : { false, true }) {
        SCOPED_TRACE(restoreFails ? "restoring fails" : "restored");
        SwapFixture f;
        prepareMixed(f, QStringLiteral("A"));
        prepareMixed(f, QStringLiteral("B"));
        const QByteArray bin = f.scenarioFile("A", kMixed, "Scenario.bin");
        const ScenarioRef a { QStringLiteral("A"), kMixed };
        const ScenarioRef b { QStringLiteral("B"), kMixed };
        // Taking a new file away just before its rename makes the rename fail: B's always, and A's
        // second one (putting back its original) when restoring is to fail.
        QHash<QString, int> renames;
        f.setup.beforeRename = [&](const QString& target) {
            const int seen = ++renames[target];
            if (target.contains(QStringLiteral("/B/")) || (restoreFails && seen == 2))
                QFile::remove(swapfiles::temporaryOf(target));
            return true;
        };

        const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { a, b }, kBmto, kBmz);
        ASSERT_EQ(outcomes.size(), 2);
        EXPECT_FALSE(outcomes[0].done);
        EXPECT_FALSE(outcomes[1].done);
        EXPECT_TRUE(outcomes[1].failure.contains(QStringLiteral("kann nicht durch die neue Fassung ersetzt werden")))
            << outcomes[1].failure.toStdString();
        EXPECT_TRUE(f.scenarioFile("B", kMixed, "Scenario.bin") == bin);
        EXPECT_FALSE(hasSwapToUndo(f.setup, b));
        if (!restoreFails) {
            EXPECT_TRUE(f.scenarioFile("A", kMixed, "Scenario.bin") == bin);
            EXPECT_FALSE(outcomes[0].changed);
            EXPECT_TRUE(outcomes[1].failure.contains(
                QStringLiteral("Die Dateien der Aufgaben liegen unverändert an ihrem Ort.")))
                << outcomes[1].failure.toStdString();
            EXPECT_FALSE(outcomes[1].failure.contains(QStringLiteral("Tauschsicherungen")))
                << outcomes[1].failure.toStdString();
            EXPECT_FALSE(hasSwapToUndo(f.setup, a));
            continue;
        }
        // A stays swapped; its message and B's name the backup folder, which holds A's original.
        EXPECT_FALSE(f.scenarioFile("A", kMixed, "Scenario.bin") == bin);
        EXPECT_TRUE(outcomes[0].changed);
        const QStringList stamps = QDir(f.t.programFolder + QStringLiteral("Tauschsicherungen/A/") + kMixed)
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        ASSERT_EQ(stamps.size(), 1);
        const QString backup = QDir::toNativeSeparators(
            f.t.programFolder + QStringLiteral("Tauschsicherungen/A/") + kMixed + u'/' + stamps[0]);
        for (const SwapOutcome& outcome : outcomes)
            EXPECT_TRUE(outcome.failure.contains(
                QStringLiteral("Die Originale der Aufgabe A/%1 liegen in %2").arg(kMixed, backup)))
                << outcome.failure.toStdString();
        EXPECT_FALSE(outcomes[1].failure.contains(QStringLiteral("unverändert an ihrem Ort")))
            << outcomes[1].failure.toStdString();
        QFile copy(backup + QStringLiteral("/Scenario.bin"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_TRUE(copy.readAll() == bin);
        const auto seam = f.setup.beforeRename;
        f.setup.beforeRename = nullptr;
        EXPECT_EQ(undoLastSwap(f.setup, a).status, UndoStatus::Restored);
        EXPECT_TRUE(f.scenarioFile("A", kMixed, "Scenario.bin") == bin);

        // The window says so too, instead of that no scenario was changed.
        renames.clear();
        f.setup.beforeRename = seam;
        EXPECT_FALSE(SwapRun::tausche(f.setup, f.t.dialogs, { a, b }, kBmto, kBmz, false));
        ASSERT_FALSE(f.t.dialogs.shown().isEmpty());
        const QString shown = f.t.dialogs.shown().last().text;
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Der Tausch ist fehlgeschlagen.\r\n"))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Die Originale der Aufgabe A/"))) << shown.toStdString();
    }
}
