#pragma once

#include "content/ContentFile.h"

#include <QByteArray>
#include <QString>
#include <QTextBrowser>

// A read-only view of the simple HTML descriptions that come with routes and locos. It shows a
// local file and the local pictures it names; it never follows a link, loads anything from the
// network or runs anything.
class HtmlView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit HtmlView(QWidget* parent = nullptr);

    // Shows the HTML file at the path text. Pictures with relative addresses are taken from the
    // file's folder. Returns false, leaving the view empty, when the file cannot be read.
    bool showFile(const QString& pathText);
    // Shows a description that may lie packed in an archive; relative pictures are then looked
    // for beside it the same way, loose first, then packed. Returns false, leaving the view empty,
    // when it is missing or cannot be read.
    bool showContent(const ContentFile& file);
    // Shows an HTML text held in memory; relative pictures are taken from the given folder text,
    // if any.
    void showHtml(const QString& html, const QString& folderText = QString());
    // The folder text relative pictures are taken from (empty when none).
    QString folderText() const { return m_folderText; }

    // The text of an HTML file's bytes: in the character set the file declares (a byte-order mark,
    // or a meta charset / http-equiv content charset), else UTF-8 when the bytes are valid UTF-8,
    // else Windows-1252, the simulator's usual encoding.
    static QString decodeHtml(const QByteArray& bytes);
    // The character set name the file declares in a meta tag, lower-cased; empty when none.
    static QByteArray declaredCharset(const QByteArray& bytes);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void showPage(const QString& html, const QString& folderText, const ContentFile& packedPage);
    static QVariant resourceFrom(int type, const QByteArray& data);

    QString m_folderText;
    ContentFile m_packedPage; // the page shown when it came from an archive
};
