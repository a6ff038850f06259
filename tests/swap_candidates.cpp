#ifdef FK_HAVE_SIMGEN
// The installed blueprints offered for a missing one: of its kind only, closest first, found loose
// and packed, each once, and only below "RailVehicles".

#include "TestContext.h"

#include "scenarios/SwapCandidates.h"
#include "tools/simgen/ZipWriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

const BlueprintId kFehlt { "DTG", "Class66Pack01", "RailVehicles\\Diesel\\Class66\\GBRf\\Engine\\Class66GBRf.xml" };

class SwapCandidatesTest : public ::testing::Test
{
protected:
    SwapCandidatesTest()
    {
        // The missing blueprint's product: an engine (loose as .bin and .xml, and packed again) and
        // a wagon, which is another kind.
        datei("DTG/Class66Pack01/RailVehicles/Diesel/Class66/EWS/Engine/Class66EWS.bin");
        datei("DTG/Class66Pack01/RailVehicles/Diesel/Class66/EWS/Engine/Class66EWS.xml");
        datei("DTG/Class66Pack01/RailVehicles/Diesel/Class66/EWS/Engine/LocoInformation/Image.png");
        datei("DTG/Class66Pack01/RailVehicles/Freight/HHA/HHA.bin");
        // Its provider: another product loose, scenery that is never read, and a product packed
        // in the provider's archive.
        datei("DTG/OtherPack/RailVehicles/Diesel/Class66/Freightliner/Engine/Class66FL.xml");
        datei("DTG/OtherPack/Scenery/Engine.bin");
        zip("DTG/Packed.ap",
            { { "ZipPack/RailVehicles/Electric/Class90.bin", "x" },
                { "Class66Pack01/RailVehicles/Diesel/Class66/EWS/Engine/Class66EWS.bin", "x" } });
        // Another provider: loose, and packed in its product's folder.
        datei("AP/Class66Enhancement/RailVehicles/Diesel/Class66/Engine/Class66.bin");
        zip("AP/Class66Enhancement/AP.ap", { { "RailVehicles/Electric/X.bin", "x" } });
    }

    void datei(const QString& relativ)
    {
        const QString pfad = assets + relativ;
        QDir().mkpath(QFileInfo(pfad).path());
        QFile out(pfad);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("x");
    }
    void zip(const QString& relativ, const QList<simgen::ZipEntry>& eintraege)
    {
        QDir().mkpath(QFileInfo(assets + relativ).path());
        ASSERT_TRUE(simgen::writeZip(assets + relativ, eintraege).isEmpty());
    }

    // Wagons are named HHA here; everything else asked for is an engine.
    SwapCandidates kandidaten(BlueprintKind art = BlueprintKind::Engine)
    {
        return SwapCandidates(rw, kFehlt, art, [this](const BlueprintId& b) {
            gelesen << b.text();
            return b.path.contains(QStringLiteral("HHA")) ? BlueprintKind::Wagon : BlueprintKind::Engine;
        });
    }

    static QStringList texte(const QList<SwapCandidate>& liste)
    {
        QStringList t;
        for (const SwapCandidate& k : liste)
            t << k.blueprint.text();
        return t;
    }

    TestContext t;
    QString rw = t.folder(QStringLiteral("RailWorks"));
    QString assets = rw + QStringLiteral("/Assets/");
    QStringList gelesen;
};

TEST_F(SwapCandidatesTest, OwnProviderFirstOthersOnDemandClosestFirstOfTheSameKindOnly)
{
    const SwapCandidates k = kandidaten();
    const QList<SwapCandidate> nahe = k.nahe();
    EXPECT_EQ(texte(nahe),
        QStringList({ "DTG\\Class66Pack01\\RailVehicles\\Diesel\\Class66\\EWS\\Engine\\Class66EWS.xml",
            "DTG\\OtherPack\\RailVehicles\\Diesel\\Class66\\Freightliner\\Engine\\Class66FL.xml",
            "DTG\\ZipPack\\RailVehicles\\Electric\\Class90.xml" }));
    // Scenery is not opened, and the other provider is not walked until asked for.
    EXPECT_FALSE(gelesen.join(QLatin1Char('|')).contains(QStringLiteral("Scenery")));
    EXPECT_FALSE(gelesen.join(QLatin1Char('|')).contains(QStringLiteral("AP\\")));

    EXPECT_EQ(texte(k.weitere()),
        QStringList({ "AP\\Class66Enhancement\\RailVehicles\\Diesel\\Class66\\Engine\\Class66.xml",
            "AP\\Class66Enhancement\\RailVehicles\\Electric\\X.xml" }));

    EXPECT_EQ(texte(kandidaten(BlueprintKind::Wagon).nahe()),
        QStringList({ "DTG\\Class66Pack01\\RailVehicles\\Freight\\HHA\\HHA.xml" }));
}

TEST_F(SwapCandidatesTest, SearchNeedsEveryWordAndPictureIsFoundWhereShipped)
{
    const QList<SwapCandidate> nahe = kandidaten().nahe();
    const struct
    {
        const char* suche;
        QStringList treffer;
    } faelle[] = {
        { "", { "Class66EWS.xml", "Class66FL.xml", "Class90.xml" } },
        { "class66", { "Class66EWS.xml", "Class66FL.xml" } },
        { "CLASS66 freightliner", { "Class66FL.xml" } },
        { "zippack", { "Class90.xml" } },
        { "class66 electric", {} },
    };
    for (const auto& fall : faelle) {
        QStringList namen;
        for (const SwapCandidate& k : nahe) {
            if (SwapCandidates::passt(k, QString::fromUtf8(fall.suche)))
                namen << k.blueprint.path.section(QLatin1Char('\\'), -1);
        }
        EXPECT_EQ(namen, fall.treffer) << fall.suche;
    }

    EXPECT_TRUE(SwapCandidates::bild(rw, nahe[0].blueprint).exists());
    EXPECT_FALSE(SwapCandidates::bild(rw, nahe[1].blueprint).exists());
}

} // namespace
#endif
