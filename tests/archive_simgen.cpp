/*
 * Runs the simulator tree generator with part of its content packed into .ap archives, then checks
 * that the content lookups find each route's and scenario's properties, and the pictures and
 * descriptions, where the generator says it put them. The generator's result lists which routes,
 * scenarios and loco information folders it packed, and into which archive. The tests build one
 * RouteArchives index per route from the tree's path text and compare every lookup with those
 * lists. They also check that the same options produce byte-identical archives and that a zero
 * share packs nothing. The file compiles only with FK_HAVE_SIMGEN defined.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "content/ContentFile.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"
#include "tools/simgen/SimGenerator.h"

#include <QDirIterator>
#include <QImage>
#include <QTemporaryDir>

using namespace archive_test;

namespace {

using Kind = PropertiesPlace::Kind;

// Every file ending in .ap, in any letter case, below the folder. The list is sorted so that two
// generated trees can be compared archive by archive.
QStringList archivesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(".ap", Qt::CaseInsensitive))
            found << path;
    }
    found.sort();
    return found;
}

} // namespace

TEST(ArchiveSimGen, PackedTreesAreFoundAndReadAsTheGeneratorSays)
{
    QTemporaryDir dir;
    SimGenOptions options;
    // Half of the content goes into archives and the rest stays loose.
    options.packedShare = 0.5;
    const GeneratedTree tree = generateSimulatorTree(dir.path(), options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();

    // Spelt with backslashes, as the scan spells paths; the resolver finds the real folders.
    const QString routes = dir.path() + "\\Content\\Routes\\";
    PathResolver resolver(true);
    // One index per route, built once and shared by the route checks and the scenario checks
    // below.
    QMap<QString, std::shared_ptr<RouteArchives>> indexes;
    for (const QString& folder : tree.routeFolders)
        indexes.insert(folder, std::make_shared<RouteArchives>(resolver, routes + folder));

    for (const QString& folder : tree.routeFolders) {
        const RouteArchives& index = *indexes[folder];
        EXPECT_TRUE(index.problems().isEmpty()) << index.problems().join('\n').toStdString();
        const PropertiesPlace place = index.routeProperties(resolver);
        // The generator's lists decide the expected kind: no properties, packed in a named
        // archive, or loose.
        if (tree.routesWithoutProperties.contains(folder)) {
            EXPECT_EQ(place.kind, Kind::Missing) << folder.toStdString();
        } else if (tree.packedRoutes.contains(folder)) {
            ASSERT_EQ(place.kind, Kind::Packed) << folder.toStdString();
            // resolvePath gives the real path with '/' separators, so it compares with the
            // archive's path relative to the tree.
            EXPECT_EQ(resolvePath(place.pathText), dir.path() + '/' + tree.packedRoutes[folder]);
            EXPECT_TRUE(place.readPacked().contains("<cRouteProperties ")) << folder.toStdString();
        } else {
            EXPECT_EQ(place.kind, Kind::Loose) << folder.toStdString();
        }
    }

    int inRouteArchive = 0;
    int inOwnArchive = 0;
    for (const GeneratedScenario& s : tree.scenarios) {
        const RouteArchives& index = *indexes[s.routeFolder];
        const PropertiesPlace place = index.scenarioProperties(resolver, s.scenarioFolder);
        const std::string name = (s.routeFolder + '/' + s.scenarioFolder).toStdString();
        EXPECT_TRUE(place.problems.isEmpty()) << name;
        if (s.outcome == ExpectedOutcome::NoPropertiesFile) {
            EXPECT_EQ(place.kind, Kind::Missing) << name;
            continue;
        }
        // An empty archive name means the generator left this scenario's properties loose.
        if (s.archive.isEmpty()) {
            EXPECT_EQ(place.kind, Kind::Loose) << name;
            continue;
        }
        ASSERT_EQ(place.kind, Kind::Packed) << name;
        EXPECT_EQ(resolvePath(place.pathText), dir.path() + '/' + s.archive) << name;
        EXPECT_EQ(place.entry->name, s.entry) << name;
        EXPECT_TRUE(place.readPacked().contains("<cScenarioProperties ")) << name;
        // An archive below a Scenarios folder is the scenario's own; any other archive is the
        // route's.
        const bool ownFolder = s.archive.contains("/Scenarios/");
        (ownFolder ? inOwnArchive : inRouteArchive) += 1;
        // A scenario packed with its route has no folder; the index names it instead.
        EXPECT_EQ(QFileInfo::exists(dir.path() + "/Content/Routes/" + s.routeFolder + "/Scenarios/" + s.scenarioFolder),
            ownFolder)
            << name;
        // The index names a scenario folder only when it knows it from a route archive's entries.
        EXPECT_EQ(index.packedScenarioFolders().contains(s.scenarioFolder), !ownFolder) << name;
    }
    // These thresholds ensure that at least one route is packed and that both packing places
    // occur, so the checks above did not pass on empty lists.
    EXPECT_GE(tree.packedRoutes.size(), 1);
    EXPECT_GE(inRouteArchive, 3);
    EXPECT_GE(inOwnArchive, 3);
    // Backslashes and other letter cases among the entry names.
    bool backslash = false;
    bool otherCase = false;
    // The generator varies the entry names; these flags confirm that lookups were tried with
    // backslashes and with spellings other than ScenarioProperties.xml.
    for (const GeneratedScenario& s : tree.scenarios) {
        backslash |= s.entry.contains('\\');
        otherCase |= !s.entry.isEmpty() && !s.entry.contains("ScenarioProperties.xml");
    }
    EXPECT_TRUE(backslash && otherCase);

    // The same seed packs the same files into the same bytes; without a share nothing is packed.
    QTemporaryDir again;
    ASSERT_TRUE(generateSimulatorTree(again.path(), options).error.isEmpty());
    const QStringList first = archivesBelow(dir.path());
    const QStringList second = archivesBelow(again.path());
    ASSERT_EQ(first.size(), second.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        EXPECT_EQ(readFile(first[i]), readFile(second[i])) << first[i].toStdString();
    QTemporaryDir loose;
    // Reset positionally, with a packing share of 0.0 last, so no archive may be written.
    options = { 1, 2, 1, false, 0.0 };
    const GeneratedTree unpacked = generateSimulatorTree(loose.path(), options);
    EXPECT_TRUE(archivesBelow(loose.path()).isEmpty());
    EXPECT_TRUE(unpacked.packedRoutes.isEmpty());
}

// What the windows show of a generated tree: packed route pictures and descriptions with the map
// picture beside them, and packed loco pictures, found where the windows look for them.
TEST(ArchiveSimGen, PackedPicturesAndDescriptionsAreFoundWhereTheWindowsLook)
{
    QTemporaryDir dir;
    SimGenOptions options;
    // Twelve routes with one scenario each; the asserts below stop the test if no route or loco
    // information was packed.
    options.routes = 12;
    options.scenariosPerRoute = 1;
    options.packedShare = 0.5;
    const GeneratedTree tree = generateSimulatorTree(dir.path(), options);
    ASSERT_TRUE(tree.error.isEmpty()) << tree.error.toStdString();
    ASSERT_FALSE(tree.packedRoutes.isEmpty());
    ASSERT_FALSE(tree.packedLocoInformation.isEmpty());

    // Routes come with or without a picture (some defective) and with descriptions in some
    // languages; whatever a packed route has lies packed, and some of it shows.
    int picturesShown = 0;
    int mapsShown = 0;
    for (const QString& route : tree.packedRoutes.keys()) {
        const std::string name = route.toStdString();
        // findRouteFile takes a backslash path inside the route; for a packed route the picture
        // must not come from a loose file.
        const ContentFile picture = findRouteFile(dir.path(), route, "RouteInformation\\image.png");
        EXPECT_NE(picture.kind(), ContentFile::Kind::Loose) << name;
        // A picture counts as shown only if it exists and decodes as an image.
        if (picture.exists() && !QImage::fromData(picture.read()).isNull())
            ++picturesShown;
        for (const char* language : { "De", "En" }) {
            const ContentFile page
                = findRouteFile(dir.path(), route, QString("RouteInformation\\%1\\Description.html").arg(language));
            if (!page.exists())
                continue;
            ASSERT_TRUE(page.isPacked()) << name;
            EXPECT_TRUE(page.read().contains("Streckenkarte.png")) << name;
            // beside opens Streckenkarte.png next to the description, as the page's relative
            // reference would.
            EXPECT_FALSE(QImage::fromData(page.beside("Streckenkarte.png").read()).isNull()) << name;
            ++mapsShown;
        }
    }
    EXPECT_GE(picturesShown, 1);
    EXPECT_GE(mapsShown, 1);
    for (const QString& information : tree.packedLocoInformation.keys()) {
        // Loco information is looked up by its path below the assets, with a leading backslash,
        // and must come packed from the archive the generator lists.
        const ContentFile picture = findAssetFile(dir.path(), '\\' + information + "\\image.png");
        ASSERT_TRUE(picture.isPacked()) << information.toStdString();
        EXPECT_EQ(resolvePath(picture.pathText()), dir.path() + '/' + tree.packedLocoInformation[information]);
        EXPECT_FALSE(QImage::fromData(picture.read()).isNull()) << information.toStdString();
    }
}

#endif
