/*
 * Decodes the bytes of an HTML description and shows them in a read-only browser that loads only
 * local pictures and style sheets. showFile and showContent read the bytes, decodeHtml picks the
 * character set, and showPage stores where the page came from before setHtml. setHtml then calls
 * loadResource for each picture or style sheet. That call reads from the archive beside a packed
 * page, or else from the stored folder text, and turns the bytes into a value through
 * resourceFrom.
 */
#include "content/ui/HtmlView.h"

#include "common/Cp1252.h"
#include "common/FkError.h"
#include "content/PathResolver.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

namespace {

// The declaration must come early in the file; browsers look at the first kilobyte as well.
constexpr qsizetype kCharsetSearchBytes = 2048;

// Only lower-case letters are listed, as callers pass lower-cased text. A '-' counts as a name
// character, so "data-charset" is not taken for "charset".
bool isAttributeNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}

// The value of "charset=" inside a lower-cased text: up to a quote, blank, semicolon or tag end.
QByteArray charsetValueAfter(const QByteArray& lower, qsizetype from, qsizetype to)
{
    const qsizetype at = lower.indexOf("charset", from);
    if (at < 0 || at >= to)
        return {};
    // 7 is the length of "charset".
    qsizetype i = at + 7;
    while (i < to && (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '\r' || lower[i] == '\n'))
        ++i;
    if (i >= to || lower[i] != '=')
        return charsetValueAfter(lower, at + 7, to);
    ++i;
    while (i < to && (lower[i] == ' ' || lower[i] == '\t' || lower[i] == '"' || lower[i] == '\''))
        ++i;
    const qsizetype start = i;
    // The value ends at '/' as well, so in `charset=utf-8/>` the value is "utf-8".
    while (i < to && lower[i] != '"' && lower[i] != '\'' && lower[i] != ';' && lower[i] != '>' && lower[i] != ' '
        && lower[i] != '/' && lower[i] != '\t' && lower[i] != '\r' && lower[i] != '\n')
        ++i;
    return lower.mid(start, i - start);
}

// Whether the tag between from and to carries an attribute of that name.
bool hasAttribute(const QByteArray& lower, qsizetype from, qsizetype to, const QByteArray& name)
{
    qsizetype at = from;
    while ((at = lower.indexOf(name, at)) >= 0 && at < to) {
        // Both neighbours must be non-name characters, so only the whole attribute name matches.
        const bool startsName = at > 0 && !isAttributeNameChar(lower[at - 1]);
        const qsizetype end = at + name.size();
        if (startsName && end < to && !isAttributeNameChar(lower[end]))
            return true;
        at = end;
    }
    return false;
}

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works only when its result is taken.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

// Sets `known` to false for a label it cannot map, so the caller falls back to guessing instead of
// showing an empty page.
QString decodeAs(const QByteArray& charset, const QByteArray& bytes, bool* known)
{
    *known = true;
    // Browsers read the Latin-1 and ASCII labels as Windows-1252, and so do we.
    static const QByteArrayList westernLabels { "windows-1252", "cp1252", "x-cp1252", "iso-8859-1", "iso8859-1",
        "latin1", "latin-1", "l1", "iso_8859-1", "us-ascii", "ascii", "ansi_x3.4-1968" };
    if (westernLabels.contains(charset))
        return fromCp1252(bytes);
    if (charset == "utf-8" || charset == "utf8")
        return QString::fromUtf8(bytes);
    const auto encoding = QStringConverter::encodingForName(charset.constData());
    // A name that maps to the System encoding counts as unknown, so the result does not depend on
    // the machine's locale.
    if (encoding && *encoding != QStringConverter::System) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(bytes);
    }
    *known = false;
    return {};
}

bool isLocalAddress(const QUrl& url)
{
    return url.isRelative() || url.isLocalFile();
}

} // namespace

HtmlView::HtmlView(QWidget* parent)
    : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
}

QByteArray HtmlView::declaredCharset(const QByteArray& bytes)
{
    // Only the first 2048 bytes are searched, lower-cased so that "<META CharSet=" matches too.
    const QByteArray lower = bytes.left(kCharsetSearchBytes).toLower();
    qsizetype at = 0;
    while ((at = lower.indexOf("<meta", at)) >= 0) {
        qsizetype end = lower.indexOf('>', at);
        if (end < 0)
            end = lower.size();
        // <meta charset="..."> or <meta http-equiv="Content-Type" content="text/html; charset=...">
        if (hasAttribute(lower, at + 5, end, "charset") || hasAttribute(lower, at + 5, end, "http-equiv")) {
            const QByteArray value = charsetValueAfter(lower, at + 5, end);
            if (!value.isEmpty())
                return value;
        }
        // Continues behind this tag. When it had no '>', end is the text's length and the next
        // search ends the loop.
        at = end;
    }
    return {};
}

QString HtmlView::decodeHtml(const QByteArray& bytes)
{
    // The UTF-8 mark is dropped so it does not show up as a character.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        // The UTF-16 decoder reads the byte order from the mark itself.
        QStringDecoder decoder(QStringDecoder::Utf16);
        return decoder.decode(bytes);
    }
    const QByteArray charset = declaredCharset(bytes);
    if (!charset.isEmpty()) {
        bool known = false;
        QString text = decodeAs(charset, bytes, &known);
        if (known)
            return text;
    }
    // Valid UTF-8 wins over Windows-1252. Pure ASCII reads the same either way.
    return isValidUtf8(bytes) ? QString::fromUtf8(bytes) : fromCp1252(bytes);
}

bool HtmlView::showFile(const QString& pathText)
{
    QFile file(resolvePath(pathText));
    if (!file.open(QIODevice::ReadOnly)) {
        showHtml(QString());
        return false;
    }
    // The folder part of the path text becomes the base for the page's relative pictures.
    showHtml(decodeHtml(file.readAll()), folderPartOf(pathText));
    return true;
}

bool HtmlView::showContent(const ContentFile& file)
{
    // Loose files go the plain path way. Packed ones have no folder text and keep the ContentFile
    // instead.
    if (file.kind() == ContentFile::Kind::Loose)
        return showFile(file.pathText());
    QByteArray bytes;
    try {
        bytes = file.read();
    } catch (const FkError&) {
        showHtml(QString());
        return false;
    }
    showPage(decodeHtml(bytes), QString(), file);
    return true;
}

void HtmlView::showHtml(const QString& html, const QString& folderText)
{
    showPage(html, folderText, ContentFile());
}

void HtmlView::showPage(const QString& html, const QString& folderText, const ContentFile& packedPage)
{
    // Both are needed while the page loads its pictures, so they are set before the page.
    m_folderText = folderText;
    m_packedPage = packedPage;
    // Clearing the document drops the pictures it cached for the last page, so a picture name used
    // again is loaded anew.
    document()->setBaseUrl(QUrl());
    // Pictures of the last page must not be offered for this one.
    document()->clear();
    setHtml(html);
}

QVariant HtmlView::loadResource(int type, const QUrl& name)
{
    // Only local files next to the page: no network, no other schemes.
    if (!isLocalAddress(name) || (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource))
        return {};
    // For a packed page only relative names count. They are looked for beside the page, and a read
    // error means no picture.
    if (m_packedPage.exists()) {
        if (!name.isRelative())
            return {};
        QByteArray data;
        try {
            data = m_packedPage.beside(name.path(QUrl::FullyDecoded)).read();
        } catch (const FkError&) {
            return {};
        }
        return resourceFrom(type, data);
    }
    QString pathText;
    if (name.isLocalFile()) {
        pathText = name.toLocalFile();
    } else {
        if (m_folderText.isEmpty())
            return {};
        const QString relative = name.path(QUrl::FullyDecoded);
        // An absolute path would leave the page's folder, so it is refused.
        if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
            return {};
        pathText = m_folderText + QLatin1Char('/') + relative;
    }
    QFile file(resolvePath(pathText));
    // The isFile check keeps folders and missing paths from being read.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return resourceFrom(type, file.readAll());
}

QVariant HtmlView::resourceFrom(int type, const QByteArray& data)
{
    // Style sheets are text and are decoded with the same rules as pages. Anything else must load
    // as an image.
    if (type == QTextDocument::StyleSheetResource)
        return decodeHtml(data);
    QImage image;
    if (!image.loadFromData(data))
        return {};
    return image;
}
