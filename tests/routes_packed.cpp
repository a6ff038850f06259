/*
 * Tests the route window against route files that lie loose in the route folder, packed in .ap
 * archives built by makeZip, or below the moved-out folder. Each test writes R1's files first and
 * then opens a fresh window through openOnR1. It then checks the pictures the labels show, whether
 * LabelAusgelagert is visible, and what tc.dialogs recorded when the editor buttons are clicked.
 * Packed files must be found for display, but loose files in the route folder take precedence. The
 * editors may only be started on loose files; for packed ones the player gets a message.
 */
#ifdef FK_HAVE_SIMGEN

#include "archive_Fixtures.h"
#include "common/ui/TFrmImageList.h"
#include "content/ui/HtmlView.h"
#include "routes/ui/TFrmRouten.h"
#include "tests/ScenarioRows.h"
#include "tests/TestContext.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTextDocument>
#include <QUrl>

using namespace archive_test;

namespace {

// A simulator folder with route R1 in it (its files written by each test, loose or packed) and a
// moved-out folder.
class PackedRoute : public ::testing::Test
{
protected:
    // The SystemDaten row gives the window both folders and the two editor paths, so editor clicks
    // can be recorded as started programs. R1 is added to the database so ComboBox2 can list it.
    PackedRoute()
    {
        rw = tc.folder(QStringLiteral("RailWorks"));
        // The trailing slash matters because tests join further path parts straight onto out, as
        // in out + "R1/RouteInformation/image.png".
        out = tc.folder(QStringLiteral("Ausgelagert")) + QLatin1Char('/');
        tc.con.execute(QStringLiteral("INSERT INTO SystemDaten (RWVerzeichnis, RouteOut, TextEditor, BildEditor)"
                                      " VALUES (:RW, :Out, '/opt/edit/text', '/opt/edit/bild')"),
            { { QStringLiteral("RW"), rw }, { QStringLiteral("Out"), out } });
        scenariorows::addRoute(tc.con, QStringLiteral("R1"), QStringLiteral("Bergstrecke"));
    }

    QString route(const QString& relative) const { return rw + QStringLiteral("/Content/Routes/R1/") + relative; }

    std::unique_ptr<TFrmRouten> openOnR1()
    {
        auto window = std::make_unique<TFrmRouten>(tc.context);
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("ComboBox2"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("R1")));
        // setCurrentIndex does not emit activated, which Qt emits only on user choice. The signal
        // is emitted by hand so the window loads R1 as if the player had picked it.
        Q_EMIT combo->activated(combo->currentIndex());
        return window;
    }

    // A missing child is recorded as a non-fatal failure carrying its object name, and null is
    // returned to the caller.
    template <typename T> static T* child(TFrmRouten& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QImage shown(TFrmRouten& window, const char* name)
    {
        // The label's pixmap is turned into a QImage so tests can compare its size or its pixels
        // with an expected image.
        return child<QLabel>(window, name)->pixmap().toImage();
    }
    static bool movedOut(TFrmRouten& window) { return !child<QWidget>(window, "LabelAusgelagert")->isHidden(); }
    static void click(TFrmRouten& window, const char* name) { child<QAbstractButton>(window, name)->click(); }

    // The path is converted to native separators, so the expected text matches the message on
    // every platform.
    QString packedMessage(const QString& archive) const
    {
        return QStringLiteral("Die Datei liegt gepackt in ") + QDir::toNativeSeparators(route(archive))
            + QStringLiteral(" und kann nicht bearbeitet werden.");
    }

    TestContext tc;
    QString rw;
    QString out;
};

} // namespace

// The 7x5 packed picture is shown on both Image2 and Image4 rather than the 9x4 loose one below
// the moved-out folder. Properties packed in MainContent.ap keep the route from counting as moved
// out.
TEST_F(PackedRoute, PackedPropertiesAndPictureCountAsInsideAndCannotBeEdited)
{
    makeZip(route("MainContent.ap"),
        { { "RouteProperties.xml", "<cRouteProperties/>" }, { "RouteInformation/Image.PNG", pngBytes(QSize(7, 5)) } });
    // A loose picture below the moved-out folder comes after the packed one.
    writeFile(out + QStringLiteral("R1/RouteInformation/image.png"), pngBytes(QSize(9, 4)));

    auto window = openOnR1();
    EXPECT_FALSE(movedOut(*window));
    EXPECT_EQ(shown(*window, "Image2").size(), QSize(7, 5));
    click(*window, "AufgabenAnzeigen");
    EXPECT_EQ(shown(*window, "Image4").size(), QSize(7, 5));

    // The editors need loose files: the player is told where the packed ones lie instead.
    click(*window, "EditorAufrufen");
    click(*window, "GrafikAufrufen");
    EXPECT_TRUE(tc.dialogs.started().isEmpty());
    // Two identical messages are expected, one per editor button, and no program is started.
    ASSERT_EQ(tc.dialogs.shown().size(), 2);
    for (const ShownDialog& dialog : tc.dialogs.shown()) {
        EXPECT_EQ(dialog.kind, QStringLiteral("message"));
        EXPECT_EQ(dialog.text, packedMessage(QStringLiteral("MainContent.ap")));
    }
}

// Loose properties, picture (6x6) and description ("lose") sit next to an archive holding packed
// versions of all three, and every loose one is the one used.
TEST_F(PackedRoute, LooseFilesWinOverPackedOnes)
{
    makeZip(route("MainContent.ap"),
        { { "RouteProperties.xml", "<packed/>" }, { "RouteInformation/image.png", pngBytes(QSize(7, 5)) },
            { "RouteInformation/De/Description.html", "<p>gepackt</p>" } });
    writeFile(route("RouteProperties.xml"), "<loose/>");
    writeFile(route("RouteInformation/image.png"), pngBytes(QSize(6, 6)));
    writeFile(route("RouteInformation/De/Description.html"), "<p>lose</p>");

    auto window = openOnR1();
    EXPECT_FALSE(movedOut(*window));
    EXPECT_EQ(shown(*window, "Image2").size(), QSize(6, 6));
    click(*window, "HTMLInfo");
    EXPECT_EQ(child<HtmlView>(*window, "WebBrowser1")->toPlainText(), QStringLiteral("lose"));

    click(*window, "EditorAufrufen");
    click(*window, "GrafikAufrufen");
    EXPECT_TRUE(tc.dialogs.shown().isEmpty());
    // Started programs are recorded in click order: first the text editor on RouteProperties.xml,
    // then the picture editor on image.png.
    ASSERT_EQ(tc.dialogs.started().size(), 2);
    EXPECT_EQ(tc.dialogs.started()[0].arguments, QStringList { route("RouteProperties.xml") });
    EXPECT_EQ(tc.dialogs.started()[1].arguments, QStringList { route("RouteInformation/image.png") });
}

// RouteProperties.xml inside Extras/Extras.ap is ignored. With no properties found anywhere, the
// route shows as moved out.
TEST_F(PackedRoute, OnlyAnArchiveDirectlyInTheRouteFolderHoldsItsProperties)
{
    // Not the route's properties: one level too deep.
    makeZip(route("Extras/Extras.ap"), { { "RouteProperties.xml", "<x/>" } });
    auto window = openOnR1();
    EXPECT_TRUE(movedOut(*window));
}

TEST_F(PackedRoute, DefectivePackedPictureShowsTheDefectivePicture)
{
    writeFile(route("RouteProperties.xml"), "<x/>");
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool badCrc;
    };
    const Case cases[] = {
        { "no PNG in the first line", "GIF89a\r\nPNG later", false },
        { "PNG signature, nothing to decode", "\x89PNG\r\n\x1A\n broken", false },
        { "entry that fails its check", pngBytes(QSize(4, 4)), true },
    };
    // Each case rewrites the same archive and opens a new window, so no state carries over from
    // the case before.
    for (const Case& c : cases) {
        // The picture's own archive in its folder.
        const QString archive = route("RouteInformation/Bild.ap");
        makeZip(archive, { { "image.png", c.bytes } });
        if (c.badCrc)
            patchField(archive, Field::Crc, fieldOf(archive, Field::Crc) ^ 1u);
        auto window = openOnR1();
        // For all three defects the labels must show fixed images 7 and 8 from TFrmImageList,
        // compared pixel for pixel.
        EXPECT_EQ(shown(*window, "Image2"), TFrmImageList::bild(7).toImage()) << c.name;
        click(*window, "AufgabenAnzeigen");
        EXPECT_EQ(shown(*window, "Image4"), TFrmImageList::bild(8).toImage()) << c.name;
    }
}

// The German description packed in MainContent.ap wins over the loose English one. Its relative
// img source is resolved inside the same archive.
TEST_F(PackedRoute, PackedDescriptionShownWithItsPackedPicture)
{
    writeFile(route("RouteProperties.xml"), "<x/>");
    // German before English, even when the English one is loose.
    writeFile(route("RouteInformation/en/Description.html"), "<p>English</p>");
    makeZip(route("MainContent.ap"),
        { { "RouteInformation/De/Description.html", "<p>Deutsch \xFC</p><img src=\"Bilder/Karte.png\">" },
            { "RouteInformation/De/Bilder/Karte.png", pngBytes(QSize(5, 2)) } });

    auto window = openOnR1();
    click(*window, "HTMLInfo");
    EXPECT_FALSE(child<QWidget>(*window, "Panel14")->isHidden());
    EXPECT_TRUE(child<QWidget>(*window, "Panel20")->isHidden());
    auto* view = child<HtmlView>(*window, "WebBrowser1");
    EXPECT_TRUE(view->toPlainText().startsWith(QStringLiteral("Deutsch ü")));
    // The image resource is registered under the relative src exactly as written in the HTML. Its
    // 5x2 size proves the packed Karte.png was loaded.
    EXPECT_EQ(view->document()
                  ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("Bilder/Karte.png")))
                  .value<QImage>()
                  .size(),
        QSize(5, 2));
}

#endif
