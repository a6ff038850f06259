/*
 * Checks how RouteArchives finds a route's properties and each scenario's properties among loose
 * files, the route's .ap archives and a scenario folder's own archive, and which of these wins.
 * Each test lays out a route folder with writeFile and makeZip, builds the index from the route's
 * path text, and asks it for a PropertiesPlace through routeProperties and scenarioProperties.
 * where turns a place into one line of text, so whole tables of expectations can be compared.
 * Broken archives appear in the index's problems or in the place's problems instead of being
 * raised. The file compiles only with FK_HAVE_SIMGEN defined.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"

#include <QTemporaryDir>

using namespace archive_test;

namespace {

using Kind = PropertiesPlace::Kind;

// A route folder below a temporary simulator folder, spelt as the scan spells it.
class RouteFolder
{
public:
    // Creates the real route folder, in the letter case the tests expect, before any file is
    // written into it.
    RouteFolder() { QDir().mkpath(real); }

    QString file(const QString& relative) const { return real + '/' + relative; }

    // Declared first, so it is constructed before real and text, both of which are initialised
    // from its path.
    QTemporaryDir dir;
    QString real = dir.path() + "/Content/Routes/R1";
    // The same folder spelt with backslashes and other letter case. RouteArchives is always given
    // this text, so every test also checks that the resolver finds the real folder.
    QString text = dir.path() + "\\content\\Routes\\r1";
    PathResolver resolver { true };
};

// The path as the player is shown it, with '/' separators.
QString shown(const QString& pathText)
{
    // Resolving first turns the path text into the real spelling on disk, which makes it
    // comparable with RouteFolder::real.
    return QDir::fromNativeSeparators(Path::resolved(pathText).toNative());
}

// What a lookup found, in one line: "loose <relative path>", "packed <archive file> <entry>" or
// "missing", so a table of expectations reads at a glance.
QString where(const RouteFolder& route, const PropertiesPlace& place)
{
    switch (place.kind) {
    case Kind::Loose:
        // Drops the route folder and the separator after it, leaving only the path inside the
        // route.
        return "loose " + shown(place.pathText).mid(route.real.size() + 1);
    case Kind::Packed:
        // The entry name is appended exactly as stored in the archive, backslashes and letter case
        // included.
        return "packed " + shown(place.pathText).mid(route.real.size() + 1) + ' ' + place.entry->name;
    case Kind::Missing:
        break;
    }
    return "missing";
}

} // namespace

// The lookup order: a loose file first, then the scenario folder's own archive, then the route's
// archives. The entries written below cover each step.
TEST(RouteArchives, LooseWinsThenTheScenarioFolderThenTheRoute)
{
    RouteFolder route;
    writeFile(route.file("RouteProperties.xml"), "loose route");
    writeFile(route.file("Scenarios/Loose/ScenarioProperties.xml"), "loose scenario");
    makeZip(route.file("MainContent.ap"),
        { { "RouteProperties.xml", "packed route" }, { "Scenarios\\Loose\\ScenarioProperties.xml", "stale" },
            { "scenarios/PACKED/scenarioproperties.xml", "packed scenario" },
            { "Scenarios/Own/ScenarioProperties.xml", "route copy" } });
    // The own archive spells folder and file name in other cases and with backslashes, and it
    // still wins over the route archive's copy for Own.
    makeZip(route.file("Scenarios/Own/Scenario.AP"), { { "SCENARIOS\\own\\ScenarioProperties.XML", "own archive" } });
    // Another scenario's archive, and the own archive's entry under another scenario's name, count for nothing.
    makeZip(route.file("Scenarios/Other/Scenario.ap"), { { "Scenarios/Packed/ScenarioProperties.xml", "wrong" } });
    makeZip(route.file("Scenarios/Alone/Scenario.ap"), { { "Scenarios/Packed/ScenarioProperties.xml", "wrong" } });

    // Built once; every lookup below reuses this index.
    const RouteArchives archives(route.resolver, route.text);
    EXPECT_TRUE(archives.problems().isEmpty());
    EXPECT_EQ(where(route, archives.routeProperties(route.resolver)), "loose RouteProperties.xml");

    // Loose beats its stale packed copy, scenario names match in any case, and names that climb
    // out of the Scenarios folder find nothing.
    const struct
    {
        const char* scenario;
        const char* where;
        const char* bytes;
    } cases[] = {
        { "Loose", "loose Scenarios/Loose/ScenarioProperties.xml", "loose scenario" },
        { "loose", "loose Scenarios/Loose/ScenarioProperties.xml", "loose scenario" },
        { "Packed", "packed MainContent.ap scenarios/PACKED/scenarioproperties.xml", "packed scenario" },
        { "Own", "packed Scenarios/Own/Scenario.AP SCENARIOS\\own\\ScenarioProperties.XML", "own archive" },
        { "Alone", "missing", "" },
        { "Nowhere", "missing", "" },
        { "..", "missing", "" },
        { "Own\\..\\Loose", "missing", "" },
    };
    for (const auto& c : cases) {
        const PropertiesPlace place = archives.scenarioProperties(route.resolver, c.scenario);
        EXPECT_EQ(where(route, place), c.where) << c.scenario;
        // Only packed places carry an entry that can be read.
        if (place.kind == Kind::Packed) {
            EXPECT_EQ(place.readPacked(), c.bytes) << c.scenario;
        }
        EXPECT_TRUE(place.problems.isEmpty()) << c.scenario;
    }

    // Only the route's archive is a route archive; its scenarios are known without a folder.
    ASSERT_EQ(archives.archives().size(), 1);
    // The scenario folder names come from the route archive's entry names, spelt as stored and in
    // entry order. Loose is included although its loose file wins.
    EXPECT_EQ(archives.packedScenarioFolders(), QStringList({ "Loose", "PACKED", "Own" }));
}

TEST(RouteArchives, FindsTheRouteArchivesInNameOrderAndReportsBrokenOnes)
{
    RouteFolder route;
    makeZip(route.file("b.AP"), { { "RouteProperties.xml", "from b" }, { "Scenarios/S1/ScenarioProperties.xml", "" } });
    makeZip(route.file("A.ap"), { { "routeproperties.xml", "from A" } });
    makeZip(route.file("c.zip"), { { "RouteProperties.xml", "not an .ap file" } });
    makeZip(route.file("RouteInformation/x.ap"), { { "RouteProperties.xml", "not directly in the route" } });
    writeFile(route.file("broken.ap"), "no zip at all");

    // Only .ap files lying directly in the route folder count, with either letter case of the
    // extension; c.zip and the archive below RouteInformation are passed over.
    const RouteArchives archives(route.resolver, route.text);
    QStringList names;
    for (const auto& archive : archives.archives())
        names << archive->pathText().mid(route.text.size() + 1);
    // Ordered by name without regard to case, so A.ap comes before b.AP.
    EXPECT_EQ(names, QStringList({ "A.ap", "b.AP" }));
    // The broken archive is named with the route's path text as given, and it does not stop the
    // other archives from being indexed.
    EXPECT_EQ(archives.problems(),
        QStringList({ QStringLiteral("Das Archiv \"%1\\broken.ap\" kann nicht gelesen werden: keine ZIP-Datei")
                          .arg(route.text) }));

    const PropertiesPlace place = archives.routeProperties(route.resolver);
    // The first archive in that order supplies the route properties, found even though its entry
    // name is in lower case.
    EXPECT_EQ(where(route, place), "packed A.ap routeproperties.xml");
    EXPECT_EQ(place.readPacked(), "from A");
    EXPECT_EQ(archives.packedScenarioFolders(), QStringList({ "S1" }));

    // A broken archive in a scenario's folder is reported with the lookup; the route's copy still counts.
    writeFile(route.file("Scenarios/S1/Scenario.ap"), "no zip either");
    const PropertiesPlace scenario = archives.scenarioProperties(route.resolver, "S1");
    // The route archive's copy is returned, and the broken own archive is reported with this place
    // alone.
    EXPECT_EQ(where(route, scenario), "packed b.AP Scenarios/S1/ScenarioProperties.xml");
    ASSERT_EQ(scenario.problems.size(), 1);
    EXPECT_TRUE(scenario.problems.front().contains("Scenario.ap\" kann nicht gelesen werden: keine ZIP-Datei"));
}

TEST(RouteArchives, ARouteWithoutArchivesOrPropertiesFindsNothing)
{
    RouteFolder route;
    // A scenario folder without any properties file finds nothing.
    QDir().mkpath(route.file("Scenarios/S1"));
    const RouteArchives archives(route.resolver, route.text);
    EXPECT_TRUE(archives.archives().isEmpty());
    EXPECT_TRUE(archives.problems().isEmpty());
    EXPECT_EQ(archives.routeProperties(route.resolver).kind, Kind::Missing);
    EXPECT_EQ(archives.scenarioProperties(route.resolver, "S1").kind, Kind::Missing);

    // A route folder that does not exist gives an empty index instead of an error.
    const RouteArchives gone(route.resolver, route.text + "\\..\\R2");
    EXPECT_TRUE(gone.archives().isEmpty());
    EXPECT_EQ(gone.routeProperties(route.resolver).kind, Kind::Missing);
}

#endif
