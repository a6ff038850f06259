/*
 * Tests the blueprint swap against real sample scenarios. Each case builds a fresh SwapFixture
 * with a loose scenario and the new blueprint installed, then runs previewSwap and swapBlueprint.
 * It checks Scenario.bin, ScenarioProperties.xml and the stored loco against the sample bytes,
 * then calls undoLastSwap and checks again. The helpers compare a file's stock needs, and the
 * lines that differ in serzToXml output, before and after. Refused swaps are caused either by
 * damaging the sample file or by a writer fault set on the fixture's setup.
 */
#include "content/ScenarioStock.h"
#include "content/serz/SerzXml.h"
#include "swap_Fixture.h"

#include <QRegularExpression>

namespace {

// kTrat names the sample route folder passed to looseScenario and sampleScenario; the other two
// are scenario folder names under it.
const QString kTrat = QStringLiteral("MasterPK__Trat-240");
const QString kPlayerEngine = QStringLiteral("3ec65506-2580-4398-99b1-7aebe23e7561"); // 1 engine, 5 wagons
const QString kMixed = QStringLiteral("a29bccd1-2ac7-4fa3-a61e-c5ca34fbf121"); // an AI and a player consist

// The result of fromText is dereferenced unchecked, so this helper is only for blueprint texts
// written in the test.
BlueprintId id(const char* text)
{
    return *BlueprintId::fromText(QString::fromUtf8(text));
}

// Walks the stock needs read from the file and stops at the first one sameBlueprint matches, so
// player gets that need's flag; when nothing matches, player is left untouched.
bool needsBlueprint(const QByteArray& bin, const BlueprintId& blueprint, bool* player = nullptr)
{
    for (const StockNeed& need : readScenarioStock(bin, QStringLiteral("Scenario.bin"))) {
        if (sameBlueprint({ need.provider, need.product, need.path }, blueprint)) {
            if (player)
                *player = need.player;
            return true;
        }
    }
    return false;
}

// The element names of the lines in which our converter's XML of two files differs; empty when the
// files have a different number of lines.
QStringList differingTags(const QByteArray& before, const QByteArray& after)
{
    const QList<QByteArray> a = serzToXml(before, QStringLiteral("a")).split('\n');
    const QList<QByteArray> b = serzToXml(after, QStringLiteral("b")).split('\n');
    if (a.size() != b.size())
        return { QStringLiteral("line count %1 -> %2").arg(a.size()).arg(b.size()) };
    QStringList tags;
    // Captures the first element name on a changed line, e.g. "Provider" from a line starting
    // "<Provider d:type=..."; a line without an opening tag gives an empty capture. It is static,
    // so it is compiled once for all calls.
    static const QRegularExpression tag(QStringLiteral("<([A-Za-z_:-]+)"));
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            tags << tag.match(QString::fromUtf8(a[i])).captured(1);
    }
    return tags;
}

// One swap to run: the scenario, the old and new blueprint texts, and what blueprintBin builds the
// new blueprint from (kind element, cargo, child count). It also holds the expected vehicle count,
// player flag, changed line count and properties line.
struct SwapCase
{
    const char* what;
    QString scenario;
    const char* oldBlueprint;
    const char* newBlueprint;
    const char* kindElement;
    std::vector<double> cargo;
    int children;
    int vehicles;
    bool player;
    int changedLines; // of the converter's XML: Provider, Product, BlueprintID and Name per vehicle
    const char* propertiesLine; // a line the new ScenarioProperties.xml holds
};

} // namespace

// The vehicles of real scenarios swapped: only their blueprint's fields change (our converter's XML
// differs in those lines alone), the scenario then needs the new blueprint with the player's mark as
// before, ScenarioProperties.xml follows, and undo brings back both files byte for byte.
TEST(BlueprintSwap, SwapsTheVehiclesOfRealScenariosAndUndoRestoresThem)
{
    // changedLines is four per changed vehicle: the engine gives 1 × 4 = 4, the three Bmto wagons
    // give 3 × 4 = 12, and the blueprint used twice gives 2 × 4 = 8.
    const std::vector<SwapCase> cases = {
        { "an engine in the player's consist", kPlayerEngine,
            "virtualRailroads\\vR_BR111_VRot_2020\\Elloks\\BR111\\BR111-DynNr4.xml",
            "DTG\\BR111Pack\\RailVehicles\\Electric\\BR111\\BR111.xml", "cEngineBlueprint", {}, 24, 1, true, 4,
            "<BlueprintID d:type=\"cDeltaString\">RailVehicles\\Electric\\BR111\\BR111.xml</BlueprintID>" },
        { "wagons in an AI consist", kMixed, "CS_addon\\Majkl\\RailVehicles\\Passenger\\Bmto\\Bmto.xml",
            "DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml", "cWagonBlueprint", { 0, 0, 0, 0 }, 6, 3, false,
            12, "\t\t\t<Product d:type=\"cDeltaString\">CzechCoaches</Product>\n" },
        { "a blueprint used twice in one consist", kMixed,
            "RWAustria\\Austria_RailVehicles\\Passenger\\OEBB_Eurofima\\OEBB Bmz upgrade.xml",
            "DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml", "cWagonBlueprint", { 0, 0, 0, 0 }, 2, 2, true,
            8, "\t\t\t<Product d:type=\"cDeltaString\">CzechCoaches</Product>\n" },
    };
    for (const SwapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so files written by one case cannot be seen by the next.
        SwapFixture f;
        f.looseScenario(QStringLiteral("Trat"), kTrat, c.scenario);
        const BlueprintId oldBlueprint = id(c.oldBlueprint);
        const BlueprintId newBlueprint = id(c.newBlueprint);
        f.blueprint(newBlueprint,
            SwapFixture::blueprintBin(
                c.kindElement, QStringLiteral("New Name"), QStringLiteral("Neues Fahrzeug"), c.cargo, c.children));
        // The original bytes are read from the sample folder, not from the fixture, so they stay
        // the reference after the swap and after undo.
        const QString dir = SwapFixture::sampleScenario(kTrat, c.scenario);
        const QByteArray bin = SwapFixture::sample(dir + QStringLiteral("/Scenario.bin"));
        const QByteArray properties = SwapFixture::sample(dir + QStringLiteral("/ScenarioProperties.xml"));
        const ScenarioRef scenario { QStringLiteral("Trat"), c.scenario };

        // The preview runs before any file changes and must already count the vehicles and name
        // the player's consist.
        const SwapPreview preview = previewSwap(f.setup, scenario, oldBlueprint);
        EXPECT_EQ(preview.vehicles, c.vehicles);
        EXPECT_EQ(preview.playerConsist, c.player);
        EXPECT_TRUE(preview.problem.isEmpty()) << preview.problem.toStdString();

        const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { scenario }, oldBlueprint, newBlueprint);
        ASSERT_EQ(outcomes.size(), 1);
        ASSERT_TRUE(outcomes[0].done) << outcomes[0].failure.toStdString();
        EXPECT_EQ(outcomes[0].vehiclesChanged, c.vehicles);
        // The scenario is loose, so the swap must not take the path that writes beside an archive.
        EXPECT_FALSE(outcomes[0].writtenLoose);

        const QByteArray newBin = f.scenarioFile(scenario.routenNummer, scenario.scenarioNummer, "Scenario.bin");
        // Starting from the opposite of the expected flag means the check below only passes if
        // needsBlueprint really wrote it.
        bool player = !c.player;
        EXPECT_TRUE(needsBlueprint(newBin, newBlueprint, &player));
        EXPECT_EQ(player, c.player);
        // No need for the old blueprint may remain: every vehicle using it was swapped.
        EXPECT_FALSE(needsBlueprint(newBin, oldBlueprint));
        const QStringList tags = differingTags(bin, newBin);
        EXPECT_EQ(tags.size(), c.changedLines) << tags.join(u' ').toStdString();
        for (const QString& tag : tags)
            EXPECT_TRUE(QStringList({ "Provider", "Product", "BlueprintID", "Name" }).contains(tag))
                << tag.toStdString();
        const QByteArray newProperties
            = f.scenarioFile(scenario.routenNummer, scenario.scenarioNummer, "ScenarioProperties.xml");
        EXPECT_TRUE(newProperties.contains(c.propertiesLine)) << c.propertiesLine;
        // Only the values changed: no line came or went except the new preload entry's four.
        EXPECT_LE(newProperties.count('\n') - properties.count('\n'), 4);

        // Undo must be on offer after the swap and gone once it has restored both files.
        ASSERT_TRUE(hasSwapToUndo(f.setup, scenario));
        const UndoOutcome undone = undoLastSwap(f.setup, scenario);
        EXPECT_EQ(undone.status, UndoStatus::Restored) << undone.message.toStdString();
        EXPECT_TRUE(f.scenarioFile(scenario.routenNummer, scenario.scenarioNummer, "Scenario.bin") == bin);
        EXPECT_TRUE(
            f.scenarioFile(scenario.routenNummer, scenario.scenarioNummer, "ScenarioProperties.xml") == properties);
        EXPECT_FALSE(hasSwapToUndo(f.setup, scenario));
    }
}

// The player's engine swapped: LocoBP, LocoName, author and folder follow in the properties file, and
// the scenario's loco in the database at once (and back on undo).
TEST(BlueprintSwap, PlayerEngineCarriesThePropertiesAndTheStoredLoco)
{
    SwapFixture f;
    f.looseScenario(QStringLiteral("Trat"), kTrat, kPlayerEngine);
    // Every row gets the old loco's name, so the test can see it become the new blueprint's
    // English name and return on undo.
    f.t.con.execute(QStringLiteral("UPDATE TblAufgaben SET Lok='vR BR111 DynNr4 VRot'"));
    const BlueprintId newBlueprint = id("DTG\\BR111Pack\\RailVehicles\\Electric\\BR111\\BR111.xml");
    f.blueprint(newBlueprint,
        SwapFixture::blueprintBin(
            "cEngineBlueprint", QStringLiteral("BR111 DTG"), QStringLiteral("BR 111 Lok"), {}, 24));
    const ScenarioRef scenario { QStringLiteral("Trat"), kPlayerEngine };
    // Reads Lok of the first row only; an empty table gives an empty string.
    const auto storedLoco = [&] {
        SqlQuery query = f.t.con.query(QStringLiteral("SELECT Lok FROM TblAufgaben"));
        return query.next() ? query.value(0) : QString();
    };

    ASSERT_TRUE(swapBlueprint(f.setup, { scenario },
        id("virtualRailroads\\vR_BR111_VRot_2020\\Elloks\\BR111\\BR111-DynNr4.xml"), newBlueprint)[0]
                    .done);
    const QByteArray properties
        = f.scenarioFile(scenario.routenNummer, scenario.scenarioNummer, "ScenarioProperties.xml");
    // FilePath is the blueprint's path without the file name:
    // DTG\BR111Pack\RailVehicles\Electric\BR111\BR111.xml gives
    // DTG\BR111Pack\RailVehicles\Electric\BR111. French is empty because blueprintBin was given no
    // French name.
    for (const char* line :
        { "<Provider d:type=\"cDeltaString\">DTG</Provider>", "<Product d:type=\"cDeltaString\">BR111Pack</Product>",
            "<English d:type=\"cDeltaString\">BR 111 Lok</English>", "<French d:type=\"cDeltaString\"></French>",
            "<LocoAuthor d:type=\"cDeltaString\">DTG</LocoAuthor>",
            "<FilePath d:type=\"cDeltaString\">DTG\\BR111Pack\\RailVehicles\\Electric\\BR111</FilePath>" })
        EXPECT_TRUE(properties.contains(line)) << line;
    // The old engine's English name must be gone, not left beside the new one.
    EXPECT_FALSE(properties.contains("vR BR111 DynNr4 VRot</English>"));
    EXPECT_EQ(storedLoco(), QStringLiteral("BR 111 Lok"));

    ASSERT_EQ(undoLastSwap(f.setup, scenario).status, UndoStatus::Restored);
    EXPECT_EQ(storedLoco(), QStringLiteral("vR BR111 DynNr4 VRot"));
}

// A swap that cannot be done changes no file and leaves no backup: another kind, a blueprint not
// installed, a damaged Scenario.bin, and a fault of our own writer (made on purpose through the seam)
// that the record-by-record check must catch.
TEST(BlueprintSwap, RefusedSwapsLeaveEveryFileAsItWas)
{
    const BlueprintId engine = id("virtualRailroads\\vR_BR111_VRot_2020\\Elloks\\BR111\\BR111-DynNr4.xml");
    const BlueprintId newEngine = id("DTG\\BR111Pack\\RailVehicles\\Electric\\BR111\\BR111.xml");
    const BlueprintId wagon = id("DTG\\CzechCoaches\\RailVehicles\\Passenger\\Bmz\\Bmz.xml");
    // damageFile changes Scenario.bin before the swap. writerFault becomes setup.alterWritten and
    // changes what the swap writes. reason is a fragment the failure message must contain.
    struct Case
    {
        const char* what;
        BlueprintId newBlueprint;
        std::function<void(QByteArray&)> damageFile;
        std::function<void(QByteArray&)> writerFault;
        const char* reason;
    };
    const std::vector<Case> cases = {
        { "a wagon for an engine", wagon, {}, {}, "der Art „Lok“" },
        { "not installed", id("DTG\\Missing\\RailVehicles\\X.xml"), {}, {}, "nicht installiert" },
        { "a cut Scenario.bin", newEngine, [](QByteArray& b) { b.truncate(b.size() / 2); }, {}, "beschädigt" },
        { "the writer changes a value far from the vehicles", newEngine, {},
            [](QByteArray& b) {
                // A digit of the last GUID text, in the scenery after the consists.
                static const QRegularExpression guid(QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-"));
                const QString text = QString::fromLatin1(b);
                // Keeps the start of the last GUID-shaped match, so the changed byte lies as far
                // as possible from the consists.
                qsizetype at = -1;
                for (auto it = guid.globalMatch(text); it.hasNext();)
                    at = it.next().capturedStart();
                // The assertion shows the match lies in the file's second half, past the vehicles.
                ASSERT_GT(at, b.size() / 2);
                // The first character of the match is a hex digit; any digit but '0' becomes '0'
                // and '0' becomes '1', so the byte always changes.
                b[at] = b[at] == '0' ? '1' : '0';
            },
            "weicht bei Byte" },
        { "the writer loses the file's end", newEngine, {}, [](QByteArray& b) { b.chop(1); }, "nicht lesbar" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwapFixture f;
        f.looseScenario(QStringLiteral("Trat"), kTrat, kPlayerEngine);
        // Both blueprints are installed, so each case fails only for its own reason; the wagon
        // case is refused for its kind, not for being missing.
        f.blueprint(newEngine, SwapFixture::blueprintBin("cEngineBlueprint", "N", "N", {}, 24));
        f.blueprint(wagon, SwapFixture::blueprintBin("cWagonBlueprint", "W", "W", { 0, 0, 0, 0 }, 2));
        QByteArray bin = f.scenarioFile("Trat", kPlayerEngine, "Scenario.bin");
        // Only the damaged case writes the file back. bin then holds the damaged bytes, which are
        // what must remain after the refusal.
        if (c.damageFile) {
            c.damageFile(bin);
            f.file(QStringLiteral("Content/Routes/Trat/Scenarios/%1/Scenario.bin").arg(kPlayerEngine), bin);
        }
        const QByteArray properties = f.scenarioFile("Trat", kPlayerEngine, "ScenarioProperties.xml");
        // Cases without a writer fault set an empty function here.
        f.setup.alterWritten = c.writerFault;
        const ScenarioRef scenario { QStringLiteral("Trat"), kPlayerEngine };

        const QList<SwapOutcome> outcomes = swapBlueprint(f.setup, { scenario }, engine, c.newBlueprint);
        ASSERT_EQ(outcomes.size(), 1);
        EXPECT_FALSE(outcomes[0].done);
        EXPECT_TRUE(outcomes[0].failure.contains(QString::fromUtf8(c.reason))) << outcomes[0].failure.toStdString();
        EXPECT_TRUE(f.scenarioFile("Trat", kPlayerEngine, "Scenario.bin") == bin);
        EXPECT_TRUE(f.scenarioFile("Trat", kPlayerEngine, "ScenarioProperties.xml") == properties);
        EXPECT_FALSE(hasSwapToUndo(f.setup, scenario));
        // Counting hidden files too, two entries means nothing was left beside Scenario.bin and
        // ScenarioProperties.xml, such as a temporary file.
        EXPECT_EQ(QDir(f.rw + QStringLiteral("/Content/Routes/Trat/Scenarios/") + kPlayerEngine)
                      .entryList(QDir::Files | QDir::Hidden)
                      .size(),
            2);
    }
}
