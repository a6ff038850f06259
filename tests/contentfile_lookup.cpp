/*
 * Tests that a content file is looked up below a route root spelled in other letter cases and
 * separators, where a loose file wins over archive entries, archives in the deepest folder come
 * first, and archives in one folder count in name order. ContentTree builds the temporary route
 * folder, and shown and where turn each found ContentFile into a short text of its kind and place,
 * so that every case compares as plain strings. Further tests cover pictures beside a packed page,
 * damaged and rewritten archives, the separate route and asset lookups, and HtmlView showing
 * packed pictures. Nothing here builds unless FK_HAVE_SIMGEN is defined.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "common/FkError.h"
#include "content/ContentFile.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/ui/HtmlView.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>

using namespace archive_test;

namespace {

// A route folder in other letter cases than the root text spells it, with loose files and archives.
class ContentTree
{
public:
    // Only the real folder is made; each test writes its files and archives below it through at().
    ContentTree() { QDir().mkpath(real); }
    QString at(const QString& relative) const { return real + '/' + relative; }

    // dir has to stay declared before real and root, since members are set in declaration order
    // and both read dir.path().
    QTemporaryDir dir;
    // real spells the folder as it lies on disk; root names the same folder in lower case with
    // backslashes, so every lookup through root has to match components without regard to case.
    QString real = dir.path() + "/Content/Routes/R1";
    QString root = dir.path() + "\\content\\routes\\r1";
};

// The path as the player is shown it, with '/' separators.
QString shown(const QString& pathText)
{
    return QDir::fromNativeSeparators(Path::resolved(pathText).toNative());
}

// "loose <path below the root>", "packed <archive below the root> <entry>" or "missing".
QString where(const ContentTree& tree, const ContentFile& file)
{
    switch (file.kind()) {
    case ContentFile::Kind::Loose:
        // The cut drops real and its following slash, e.g.
        // ".../Routes/R1/RouteInformation/image.png" becomes "RouteInformation/image.png"; it
        // holds only if the resolved path begins with real as spelled on disk.
        return "loose " + shown(file.pathText()).mid(tree.real.size() + 1);
    case ContentFile::Kind::Packed:
        return "packed " + shown(file.pathText()).mid(tree.real.size() + 1) + ' ' + file.entryName();
    case ContentFile::Kind::Missing:
        break;
    }
    // Missing leaves the switch and ends here, so every path of the function returns.
    return "missing";
}

} // namespace

TEST(ContentFileTest, LooseWinsThenTheDeepestFoldersArchivesFirst)
{
    ContentTree tree;
    writeFile(tree.at("RouteInformation/image.png"), "loose");
    makeZip(tree.at("MainContent.ap"),
        { { "RouteInformation\\IMAGE.png", "route archive" }, { "routeinformation/de/description.html", "route de" },
            { "Scenarios/S1/ScenarioProperties.xml", "route s1" } });
    makeZip(tree.at("Scenarios/S1/Packed.AP"), { { "ScenarioProperties.xml", "own s1" } });
    // Archives in one folder count in name order.
    makeZip(tree.at("b.ap"), { { "RouteInformation/En/Description.html", "from b" } });
    makeZip(tree.at("A.ap"), { { "RouteInformation/En/Description.html", "from A" } });

    struct Case
    {
        const char* relative;
        const char* expected;
        QByteArray bytes;
    };
    // The MainContent.ap entry for image.png loses to the loose file, and its S1 entry loses to
    // the archive inside Scenarios/S1; a text that climbs out of the root, or an empty one, is
    // never looked up.
    const Case cases[] = {
        { "RouteInformation\\image.png", "loose RouteInformation/image.png", "loose" },
        { "routeinformation/DE/Description.html", "packed MainContent.ap routeinformation/de/description.html",
            "route de" },
        { "Scenarios\\s1\\ScenarioProperties.xml", "packed Scenarios/S1/Packed.AP ScenarioProperties.xml", "own s1" },
        { "RouteInformation\\En\\Description.html", "packed A.ap RouteInformation/En/Description.html", "from A" },
        { "RouteInformation\\Fr\\Description.html", "missing", {} },
        { "..\\R2\\RouteProperties.xml", "missing", {} },
        { "", "missing", {} },
    };
    for (const Case& c : cases) {
        const ContentFile file = ContentFile::find(tree.root, QString::fromUtf8(c.relative));
        EXPECT_EQ(where(tree, file), QString::fromUtf8(c.expected)) << c.relative;
        // Only a found file can be read; reading a missing one has to throw FkError.
        if (file.exists())
            EXPECT_EQ(file.read(), c.bytes) << c.relative;
        else
            EXPECT_THROW(file.read(), FkError) << c.relative;
    }

    // "De" differs from the entry's "de" and still finds it; the message names the archive with
    // native separators.
    const ContentFile packed = ContentFile::find(tree.root, "RouteInformation\\De\\Description.html");
    EXPECT_EQ(packedFileMessage(packed),
        "Die Datei liegt gepackt in " + QDir::toNativeSeparators(tree.at("MainContent.ap"))
            + " und kann nicht bearbeitet werden.");
}

TEST(ContentFileTest, PicturesBesideAPackedPageStayInsideTheRoot)
{
    ContentTree tree;
    makeZip(tree.at("MainContent.ap"),
        { { "RouteInformation/De/Description.html", "page" }, { "RouteInformation/De/Bilder/Karte.png", "map" },
            { "RouteInformation/image.png", "packed picture" } });
    writeFile(tree.at("RouteInformation/De/Loose.png"), "loose beside");
    const ContentFile page = ContentFile::find(tree.root, "RouteInformation/De/Description.html");
    ASSERT_TRUE(page.isPacked());

    // Names resolve from the page's folder inside the archive, so "../image.png" reaches
    // RouteInformation and "./Loose.png" the loose file on disk beside it.
    EXPECT_EQ(page.beside("bilder/KARTE.png").read(), "map");
    EXPECT_EQ(page.beside("../image.png").read(), "packed picture");
    EXPECT_EQ(page.beside("./Loose.png").read(), "loose beside");
    // Climbing above the root or naming an absolute path finds nothing, whatever lies there.
    EXPECT_FALSE(page.beside("../../../R2/image.png").exists());
    EXPECT_FALSE(page.beside("/etc/passwd").exists());
    EXPECT_FALSE(page.beside("C:\\Windows\\win.ini").exists());
}

TEST(ContentFileTest, DamagedArchiveIsReportedAndOthersStillCount)
{
    ContentTree tree;
    writeFile(tree.at("Broken.ap"), "not a zip at all");
    makeZip(tree.at("Good.ap"), { { "RouteInformation/image.png", "good" } });
    const ContentFile file = ContentFile::find(tree.root, "RouteInformation/image.png");
    EXPECT_EQ(file.read(), "good");
    // Broken.ap yields exactly one problem that names it, while Good.ap still answers.
    ASSERT_EQ(file.problems().size(), 1);
    EXPECT_TRUE(file.problems().first().contains("Broken.ap"));
}

TEST(ContentFileTest, ArchiveRewrittenOnDiskIsReadAfresh)
{
    ContentTree tree;
    makeZip(tree.at("MainContent.ap"), { { "RouteInformation/image.png", "first" } });
    EXPECT_EQ(ContentFile::find(tree.root, "RouteInformation/image.png").read(), "first");
    // Another size, so that the change shows even where time stamps are coarse.
    makeZip(tree.at("MainContent.ap"), { { "RouteInformation/image.png", "second, longer" } });
    // A lookup that kept what it read from the first archive would still give "first" here.
    EXPECT_EQ(ContentFile::find(tree.root, "RouteInformation/image.png").read(), "second, longer");
}

TEST(ContentFileTest, RouteAndAssetFilesLookInTheirOwnArchivesOnly)
{
    QTemporaryDir dir;
    const QString rw = dir.path();
    makeZip(rw + "/Content/Routes/R1/MainContent.ap", { { "RouteProperties.xml", "route" } });
    makeZip(rw + "/Assets/Prov/Prod/Loks.ap", { { "RailVehicles/Lok/LocoInformation/image.png", "in product" } });
    makeZip(rw + "/Assets/Prov/Mehr.ap", { { "Prod2/RailVehicles/Lok/LocoInformation/image.png", "in provider" } });
    // Archives above a provider's folder are not the simulator's places for assets.
    makeZip(rw + "/Assets/Oben.ap", { { "Prov/Prod3/LocoInformation/image.png", "too high" } });
    writeFile(rw + "/Other/LocoInformation/image.png", "loose elsewhere");
    makeZip(rw + "/Other/Packed.ap", { { "LocoInformation/Description.html", "packed elsewhere" } });

    EXPECT_EQ(findRouteFile(rw, "r1", "RouteProperties.xml").read(), "route");
    // A route name that climbs out of Routes is refused before any archive is read.
    EXPECT_FALSE(findRouteFile(rw, "..\\R1", "RouteProperties.xml").exists());
    EXPECT_EQ(
        findAssetFile(rw, "\\Assets\\prov\\PROD\\RailVehicles\\Lok\\LocoInformation\\image.png").read(), "in product");
    // Mehr.ap lies in the provider folder, so its entries carry the product folder Prod2 in front.
    EXPECT_EQ(findAssetFile(rw, "Assets/Prov/Prod2/RailVehicles/Lok/LocoInformation/image.png").read(), "in provider");
    EXPECT_FALSE(findAssetFile(rw, "\\Assets\\Prov\\Prod3\\LocoInformation\\image.png").exists());
    EXPECT_FALSE(findAssetFile(rw, "\\Assets\\..\\Prov\\Prod\\x.png").exists());
    // Outside Assets a loose file is found, but Packed.ap beside it is not searched.
    EXPECT_EQ(findAssetFile(rw, "\\Other\\LocoInformation\\image.png").read(), "loose elsewhere");
    EXPECT_FALSE(findAssetFile(rw, "\\Other\\LocoInformation\\Description.html").exists());
}

TEST(HtmlViewPacked, PackedDescriptionShowsItsPackedPictures)
{
    ContentTree tree;
    // The literal is split after \xFC because the escape would otherwise take "b" as a further hex
    // digit; that byte must come out as ü in the plain text.
    makeZip(tree.at("MainContent.ap"),
        { { "RouteInformation/De/Description.html",
              "<html><body><p>Strecke \xFC"
              "ber Berge</p><img src=\"Bilder/Karte.png\"></body></html>" },
            { "RouteInformation/De/Bilder/Karte.png", pngBytes(QSize(5, 2)) },
            { "RouteInformation/image.png", pngBytes(QSize(3, 3)) } });

    HtmlView view;
    ASSERT_TRUE(view.showContent(ContentFile::find(tree.root, "RouteInformation\\De\\Description.html")));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Strecke \u00fcber Berge")));
    QTextDocument* doc = view.document();
    EXPECT_EQ(
        doc->resource(QTextDocument::ImageResource, QUrl("Bilder/Karte.png")).value<QImage>().size(), QSize(5, 2));
    // The picture above the page's folder is resolved the same way as in beside.
    EXPECT_EQ(doc->resource(QTextDocument::ImageResource, QUrl("../image.png")).value<QImage>().size(), QSize(3, 3));

    // A missing page leaves the view empty, and the next page does not see the old pictures.
    EXPECT_FALSE(view.showContent(ContentFile::find(tree.root, "RouteInformation\\En\\Description.html")));
    EXPECT_TRUE(view.toPlainText().isEmpty());
    // After a failed page, plain HTML must not find the old packed picture as a resource.
    view.showHtml("<p>Keine Information</p>");
    EXPECT_TRUE(doc->resource(QTextDocument::ImageResource, QUrl("Bilder/Karte.png")).isNull());
}

#endif
