/*
 * Tests how the HTML view decodes raw bytes and loads pages from disk. Decoding uses a charset
 * declared in a meta tag if there is one; otherwise valid UTF-8 is read as UTF-8 and anything else
 * as Windows-1252. A file is found even when its path uses backslashes and different letter case.
 * Its pictures resolve relative to the page's folder, and showHtml drops the earlier page's
 * resources.
 */
#include "content/ui/HtmlView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// ASSERT_TRUE returns from this helper when the open fails, not from the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(HtmlViewCharset, DeclaredSetWinsElseUtf8WhenValidElseWindows1252)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QString expected; // the text between the markers
    };
    const QString ae = QStringLiteral("\u00e4");
    // Square brackets mark the text to compare, so the tag before them doesn't matter. ISO-8859-1
    // is read as Windows-1252, which gives the euro sign for 0x80. An unknown charset falls back
    // to the byte rules, and a byte-order mark outweighs the declared set.
    const Case cases[] = {
        { "meta charset utf-8", "<meta charset=\"utf-8\">[L\xC3\xA4nge]", QStringLiteral("L") + ae + "nge" },
        // The declaration wins even over bytes that would read as UTF-8.
        { "http-equiv windows-1252",
            "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; CHARSET=windows-1252'>[\xC3\xA4]",
            QStringLiteral("\u00c3\u00a4") },
        { "iso-8859-1 read as windows-1252",
            "<meta http-equiv=\"content-type\" content=\"text/html;charset=ISO-8859-1\">[\x80]",
            QStringLiteral("\u20ac") },
        { "declared utf-8 late in the tag",
            "<meta content=\"text/html; charset = UTF-8\" http-equiv=\"Content-Type\" />[\xC3\xA4]", ae },
        { "undeclared valid utf-8", "<p>[\xC3\xA4\xE2\x82\xAC]</p>", ae + QStringLiteral("\u20ac") },
        { "undeclared single bytes", "<p>[\x80\xE4\x93]</p>",
            QStringLiteral("\u20ac") + ae + QStringLiteral("\u201c") },
        { "unknown declared set falls back", "<meta charset=\"x-nonsense\">[\xE4]", ae },
        { "charset in the text is no declaration", "<p>charset=utf-8 [\xE4]</p>", ae },
        { "byte-order mark", "\xEF\xBB\xBF<meta charset=\"windows-1252\">[\xC3\xA4]", ae },
    };
    for (const Case& c : cases) {
        const QString text = HtmlView::decodeHtml(c.bytes);
        const qsizetype open = text.indexOf(QLatin1Char('['));
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        ASSERT_TRUE(open >= 0 && close > open) << c.name;
        EXPECT_EQ(text.mid(open + 1, close - open - 1), c.expected) << c.name;
    }
}

TEST(HtmlViewFile, ShowsFileWithItsFolderPicturesAndNothingFromOutside)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/RouteInformation/De");
    QDir().mkpath(folder + QStringLiteral("/Bilder"));
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/Bilder/Karte.png")));
    ASSERT_TRUE(picture.save(dir.path() + QStringLiteral("/RouteInformation/image.png")));
    writeFile(folder + QStringLiteral("/Description.html"),
        "<html><body><p>Strecke \xFC"
        "ber Berge</p><img src=\"bilder/karte.PNG\"></body></html>");

    HtmlView view;
    // Written the Windows way, in other letter cases than on disk.
    const QString pathText = dir.path() + QStringLiteral("\\routeinformation\\DE\\description.html");
    ASSERT_TRUE(view.showFile(pathText));
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Strecke \u00fcber Berge")));

    QTextDocument* doc = view.document();
    // The src is looked up as written in the page, in letter cases other than on disk, and still
    // finds Karte.png.
    const QVariant found = doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("bilder/karte.PNG")));
    ASSERT_TRUE(found.canConvert<QImage>());
    EXPECT_EQ(found.value<QImage>().size(), QSize(4, 3));
    // ../image.png reaches the folder above the page and is served. A web URL and a missing file
    // give no resource.
    EXPECT_FALSE(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("../image.png"))).isNull());
    EXPECT_TRUE(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("http://example.com/x.png"))).isNull());
    EXPECT_TRUE(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("Bilder/fehlt.png"))).isNull());

    // A missing file returns false and clears the view rather than keeping the previous page.
    EXPECT_FALSE(view.showFile(folder + QStringLiteral("/Fehlt.html")));
    EXPECT_TRUE(view.toPlainText().isEmpty());

    view.showHtml(QStringLiteral("<p>Keine Information</p>"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Keine Information"));
    EXPECT_TRUE(doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("Bilder/Karte.png"))).isNull());
}
