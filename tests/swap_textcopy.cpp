#include "content/ScenarioStock.h"
#include "content/serz/SerzCopyRaw.h"
#include "content/serz/SerzError.h"
#include "content/serz/VehicleSwap.h"

#include <QFile>
#include <gtest/gtest.h>

// A swap that changes only texts carries the file's bytes over and puts the new texts in; these
// tests hold it to the file that encoding every record anew gives, and hold the read-back check to
// catching what such a copy could get wrong.

namespace {

const char* const kScenarios[] = {
    "MasterPK__Trat-240/Scenarios/3ec65506-2580-4398-99b1-7aebe23e7561/Scenario.bin",
    "MasterPK__Trat-240/Scenarios/a29bccd1-2ac7-4fa3-a61e-c5ca34fbf121/Scenario.bin",
    "ArcanoxDragon__RailWorks-CTA-Route/Scenarios/f2d21f81-087e-4cbd-bc4d-e5097615998b/Scenario.bin",
    "RobSkip__EVR-WIP-TS/Scenarios/b14becdc-35a4-4538-b0db-a1123466fc88/Scenario.bin",
};

QByteArray sample(const char* relative)
{
    QFile in(QStringLiteral(FK_SAMPLES_DIR "/") + QString::fromUtf8(relative));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << relative;
    return in.readAll();
}

QList<BlueprintId> blueprintsOf(const QByteArray& bin)
{
    QList<BlueprintId> found;
    for (const StockNeed& need : readScenarioStock(bin, QStringLiteral("Scenario.bin")))
        found.append({ need.provider, need.product, need.path });
    return found;
}

// Only texts change: the replacement keeps the tied elements as they are.
VehicleReplacement textsOnly(const BlueprintId& base, const BlueprintId& reskin)
{
    VehicleReplacement replacement;
    replacement.base = base;
    replacement.reskin = reskin;
    replacement.name = QStringLiteral("Neu \u00dc");
    return replacement;
}

} // namespace

// Every blueprint of the real scenarios swapped for each other one of the same file (its texts are
// in the table already, the old ones then first appear further on) and for one the file never
// names, as a base and as a reskin: the copy gives exactly the bytes encoding anew gives, and the
// read-back check finds nothing beyond the swap. With no change the copy is the original.
TEST(SwapTextCopy, GivesTheBytesOfEncodingAnewOnRealScenarios)
{
    const BlueprintId unknown { QStringLiteral("Neu"), QStringLiteral("Paket"),
        QStringLiteral("RailVehicles\\Neu\\neu.xml") };
    for (const char* file : kScenarios) {
        SCOPED_TRACE(file);
        const QByteArray bin = sample(file);
        const QString name = QString::fromUtf8(file);
        EXPECT_TRUE(replaceTexts(bin, name, {}) == bin);
        QList<BlueprintId> blueprints = blueprintsOf(bin);
        ASSERT_FALSE(blueprints.isEmpty());
        int swapped = 0;
        for (const BlueprintId& old : blueprints) {
            SerzRecords records;
            const std::vector<VehicleUse> uses = findVehicleUses(bin, name, old, &records);
            ASSERT_FALSE(uses.empty()) << old.text().toStdString();
            for (const BlueprintId& other : blueprints + QList<BlueprintId> { unknown }) {
                if (other == old)
                    continue;
                for (const VehicleReplacement& replacement :
                    { textsOnly(other, {}), textsOnly(blueprints[0], other) }) {
                    SCOPED_TRACE((old.text() + QStringLiteral(" -> ") + other.text()).toStdString());
                    const QByteArray copied = replaceVehicles(bin, name, uses, replacement);
                    EXPECT_TRUE(copied == encodeReplaced(bin, name, uses, replacement));
                    EXPECT_TRUE(copied == replaceVehicles(bin, name, uses, replacement, &records));
                    EXPECT_EQ(differenceBeyondSwap(bin, copied, name, uses, replacement), QString());
                    EXPECT_EQ(differenceBeyondSwap(bin, copied, name, uses, replacement, &records), QString());
                    EXPECT_FALSE(copied == bin);
                    ++swapped;
                }
            }
        }
        EXPECT_GE(swapped, 2);
    }
}

// Any byte of the copy changed outside the swapped vehicles, as a faulty copy might (a text's place
// in the table, a slot of the history, a number, a text), is caught by the read-back check, whether
// it reads the original again or goes through the records of the first walk.
TEST(SwapTextCopy, ReadBackCatchesEveryChangedByteBeyondTheVehicles)
{
    const QByteArray bin = sample(kScenarios[0]);
    const QString name = QStringLiteral("Scenario.bin");
    const BlueprintId old = blueprintsOf(bin).front();
    SerzRecords records;
    const std::vector<VehicleUse> uses = findVehicleUses(bin, name, old, &records);
    const VehicleReplacement replacement = textsOnly(
        { QStringLiteral("Neu"), QStringLiteral("Paket"), QStringLiteral("RailVehicles\\Neu\\neu.xml") }, {});
    const QByteArray copied = replaceVehicles(bin, name, uses, replacement);
    ASSERT_EQ(differenceBeyondSwap(bin, copied, name, uses, replacement), QString());
    // The vehicles lie in the first half of this file, the scenery after them.
    qsizetype lastVehicleText = 0;
    for (const VehicleUse& use : uses)
        lastVehicleText = std::max(lastVehicleText, use.texts.back().first);
    ASSERT_LT(lastVehicleText, copied.size() / 2);
    int missed = 0;
    for (qsizetype at = copied.size() / 2; at < copied.size(); ++at) {
        for (const char flip : { '\x01', '\x80' }) {
            QByteArray faulty = copied;
            faulty[at] = char(faulty[at] ^ flip);
            if (differenceBeyondSwap(bin, faulty, name, uses, replacement).isEmpty())
                ++missed;
            if (differenceBeyondSwap(bin, faulty, name, uses, replacement, &records).isEmpty())
                ++missed;
        }
    }
    EXPECT_EQ(missed, 0);
}

// A change that names no text value, and a damaged file, are refused rather than copied.
TEST(SwapTextCopy, RefusesChangesOutsideTextValuesAndDamagedFiles)
{
    const QByteArray bin = sample(kScenarios[0]);
    const QString name = QStringLiteral("Scenario.bin");
    const std::vector<VehicleUse> uses = findVehicleUses(bin, name, blueprintsOf(bin).front());
    const qsizetype text = uses.front().texts.front().first;
    struct Case
    {
        const char* what;
        QByteArray bytes;
        std::vector<TextChange> changes;
    };
    const std::vector<Case> cases = {
        { "inside a record", bin, { { text + 1, "x" } } },
        { "the file's first record, a marker", bin, { { 8, "x" } } },
        { "beyond the end", bin, { { bin.size() + 10, "x" } } },
        { "out of order", bin, { { text, "x" }, { 8, "y" } } },
        { "a cut file", bin.left(bin.size() - 3), {} },
        { "a cut file with a change", bin.left(text + 3), { { text, "x" } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(replaceTexts(c.bytes, name, c.changes), SerzError);
    }
}
