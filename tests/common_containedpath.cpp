#include "content/ContainedPath.h"
#include "content/Path.h"
#include "content/PathResolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ContainedPath, NamesAndRelativeTexts)
{
    struct Case
    {
        const char* text;
        bool plain;
        bool below;
    };
    const Case cases[] = {
        { "Route1", true, true },
        { "", false, false },
        { ".", false, false },
        { "..", false, false },
        { "a\\b", false, true },
        { "a/b", false, true },
        { "..\\..\\elsewhere", false, false },
        { "a\\..\\..\\b", false, false },
        { "\\abs", false, false },
        { "/abs", false, false },
        { "C:\\x", false, false },
        { "C:x", false, false },
        // Windows drops a trailing dot or blank: "R1." and "R1 " would be R1.
        { "R1.", false, false },
        { "R1 ", false, false },
        { "...", false, false },
        { "a\\b.\\c", false, false },
        { ".versteckt", true, true },
        { "R 1.ap", true, true },
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(isPlainName(text), c.plain) << c.text;
        EXPECT_EQ(isRelativeBelow(text), c.below) << c.text;
    }
}

TEST(ContainedPath, ResolvedPathsStayInsideAndLinksAreFollowed)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/Routes");
    QDir().mkpath(base + QStringLiteral("/Inner/Deep"));
    QDir().mkpath(dir.path() + QStringLiteral("/Outside"));

    EXPECT_TRUE(liesInside(base + QStringLiteral("/inner/deep"), base));
    EXPECT_TRUE(liesInside(base + QStringLiteral("\\Missing\\File.txt"), base));
    EXPECT_FALSE(liesInside(base, base));
    EXPECT_FALSE(liesInside(base + QStringLiteral("/../Outside"), base));
    EXPECT_FALSE(liesInside(dir.path() + QStringLiteral("/RoutesX"), base));

    // QFile::link makes a shortcut file on Windows, no link; junctions are told by FileEntry.
#ifndef _WIN32
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/Outside"), base + QStringLiteral("/Link")));
    EXPECT_FALSE(liesInside(base + QStringLiteral("/Link"), base));
    EXPECT_FALSE(liesInside(base + QStringLiteral("/Link/x"), base));
#endif

    EXPECT_EQ(joinInside(base, QStringLiteral("Inner\\Deep")), base + QStringLiteral("\\Inner\\Deep"));
    EXPECT_EQ(joinInside(base + QLatin1Char('/'), QStringLiteral("Inner")), base + QStringLiteral("/Inner"));
    EXPECT_FALSE(joinInside(base, QStringLiteral("..\\Outside")));
#ifndef _WIN32
    EXPECT_FALSE(joinInside(base, QStringLiteral("Link\\x")));
#endif
}

TEST(ContainedPath, AbsolutePathTexts)
{
    const std::pair<const char*, bool> cases[] = {
        { "C:\\TS\\Out\\", true },
        { "d:/Out", true },
        { "C:\\", true },
        { "\\\\server\\share\\Out", true },
#ifdef _WIN32
        { "/home/spieler/Out", false }, // on the drive the program happened to start from
#else
        { "/home/spieler/Out", true },
#endif
        { "C:Out", false },
        { "C:", false },
        { "1:\\Out", false },
        { ".\\", false },
        { "Out", false },
        { "..\\Out", false },
        { "\\Out", false },
        { "", false },
    };
    for (const auto& [text, absolute] : cases)
        EXPECT_EQ(isAbsolutePathText(QString::fromLatin1(text)), absolute) << text;
}

#ifdef _WIN32
// Drive letters and network shares as settings hold them. Windows matches the letters' case
// itself, so a text is only cleaned: one kind of separator, "." and ".." taken out, a share's two
// leading separators kept.
TEST(ContainedPath, DriveAndShareTextsNameTheirPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        { "C:\\TS\\Content\\Routes\\", "C:/TS/Content/Routes" },
        { "c:/ts/content/../Content/./Routes", "c:/ts/Content/Routes" },
        { "D:\\", "D:/" },
        { "\\\\server\\share\\RailWorks\\Content", "//server/share/RailWorks/Content" },
        { "//server/share/RailWorks/", "//server/share/RailWorks" },
    };
    for (const auto& [text, place] : cases)
        EXPECT_EQ(resolvePath(QString::fromLatin1(text)), QString::fromLatin1(place)) << text;

    // A real folder named in other letters is found, and what lies in it too.
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/TS/Content"));
    const QString shouted = QDir::toNativeSeparators(dir.path()).toUpper() + QStringLiteral("\\ts\\CONTENT\\");
    EXPECT_TRUE(folderExists(shouted));
    EXPECT_TRUE(Path::resolved(shouted + QStringLiteral("Routes"))
                    .isInside(Path::resolved(dir.path() + QStringLiteral("/TS"))));
}
#endif

// A path as the file system compares it: on Windows the resolver leaves the letters as written,
// since Windows matches them itself.
static QString asCompared(const QString& path)
{
#ifdef _WIN32
    return path.toLower();
#else
    return path;
#endif
}

TEST(ContainedPath, APlaceResolvedOnceJoinsAndComparesLikeItsTexts)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/TS/Content/Routes/R1/Scenarios"));
    QDir().mkpath(dir.path() + QStringLiteral("/Out"));
    const QString simulatorText = QDir::toNativeSeparators(dir.path()) + QStringLiteral("\\ts\\");

    const Path routes = Path::resolved(simulatorText + QStringLiteral("CONTENT\\routes\\"));
    EXPECT_EQ(asCompared(routes.toString()), asCompared(dir.path() + QStringLiteral("/TS/Content/Routes")));
    // A joined text has its components matched like any other; a missing rest stays as written.
    EXPECT_EQ(asCompared(routes.join(QStringLiteral("r1\\SCENARIOS")).toString()),
        asCompared(dir.path() + QStringLiteral("/TS/Content/Routes/R1/Scenarios")));
    EXPECT_TRUE(routes.join(QStringLiteral("r1\\SCENARIOS")).isFolder());
    EXPECT_EQ(asCompared(routes.join(QStringLiteral("R2\\Neu")).toString()),
        asCompared(dir.path() + QStringLiteral("/TS/Content/Routes/R2/Neu")));

    const Path simulator = Path::resolved(simulatorText);
    const Path out = Path::resolved(dir.path() + QStringLiteral("/out"));
    EXPECT_TRUE(routes.isInside(simulator));
    EXPECT_FALSE(simulator.isInside(simulator));
    EXPECT_TRUE(simulator.isSameOrNested(routes));
    EXPECT_TRUE(routes.isSameOrNested(simulator));
    EXPECT_FALSE(out.isSameOrNested(simulator));
    EXPECT_FALSE(out.isSameOrNested(Path()));

#ifndef _WIN32
    // A link into the simulator counts where it leads.
    ASSERT_TRUE(QFile::link(dir.path() + QStringLiteral("/TS/Content"), dir.path() + QStringLiteral("/Out/Verweis")));
    EXPECT_TRUE(out.join(QStringLiteral("Verweis\\Routes")).isInside(simulator));
    EXPECT_FALSE(out.join(QStringLiteral("Verweis\\Routes")).isInside(out));
#endif
}
