/*
 * Draws the numbered pictures and the logo with QPainter instead of loading them from files. draw
 * maps a number to either a difficulty gauge or a grey dashed placeholder with translated text.
 * bild caches each result per installed language, so the text follows the language. The logo
 * carries no translated text and is drawn once per run.
 */
#include "common/ui/TFrmImageList.h"

#include "common/Language.h"

#include <QFont>
#include <QHash>
#include <QPainter>

#include <QCoreApplication>

namespace {

QPixmap gauge(int level)
{
    // Five slots; level 1 fills two green bars, 2 three yellow, 3 four orange, 4 five red.
    static const QColor colours[]
        = { QColor(40, 170, 60), QColor(235, 200, 30), QColor(245, 140, 20), QColor(220, 40, 40) };
    QPixmap pixmap(105, 41);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: level 3 fills slots 0 to 3 and leaves slot 4 grey. Bars grow by 6 pixels, from 10
    // to 34, and all end at y 38, so slot 4 covers x 86 to 100 and y 4 to 38 of the 105 by 41
    // pixmap.
    const int filled = level + 1;
    for (int slot = 0; slot < 5; ++slot) {
        const int height = 10 + slot * 6;
        const QRect bar(6 + slot * 20, 38 - height, 14, height);
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(slot < filled ? colours[level - 1] : QColor(225, 225, 225));
        painter.drawRoundedRect(bar, 2, 2);
    }
    return pixmap;
}

QPixmap placeholder(QSize size, const QString& headline, const QString& sentence)
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(235, 235, 235));
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(150, 150, 150), 2, Qt::DashLine));
    painter.drawRect(pixmap.rect().adjusted(2, 2, -3, -3));
    painter.setPen(QColor(60, 60, 60));
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(sentence.isEmpty() ? 13 : 12);
    painter.setFont(font);
    // Without a sentence, the headline alone is centred and wrapped over the whole picture in 13
    // point. With one, the headline goes red in the top half and the sentence goes below it in 9
    // point.
    if (sentence.isEmpty()) {
        painter.drawText(pixmap.rect(), Qt::AlignCenter | Qt::TextWordWrap, headline);
        return pixmap;
    }
    const QRect top = pixmap.rect().adjusted(8, 8, -8, -pixmap.height() / 2);
    painter.setPen(QColor(200, 30, 30));
    painter.drawText(top, Qt::AlignCenter, headline);
    font.setBold(false);
    font.setPointSize(9);
    painter.setFont(font);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(
        pixmap.rect().adjusted(10, pixmap.height() / 2 - 12, -10, -6), Qt::AlignHCenter | Qt::TextWordWrap, sentence);
    return pixmap;
}

QPixmap draw(int nummer)
{
    switch (nummer) {
    case 1:
    case 2:
    case 3:
    case 4:
        return gauge(nummer);
    case 5:
        return placeholder(
            QSize(289, 137), QCoreApplication::translate("TFrmImageList", "Kein Routenbild vorhanden"), {});
    case 6:
        return placeholder(QSize(321, 185), QCoreApplication::translate("TFrmImageList", "Kein Lokbild vorhanden"), {});
    case 7:
        return placeholder(QSize(337, 137), QCoreApplication::translate("TFrmImageList", "Defekte PNG-Datei !"),
            QCoreApplication::translate("TFrmImageList",
                "Das Routenbild aus dem Ordner RouteInformation kann erst angezeigt werden, "
                "wenn die PNG-Datei repariert ist."));
    case 8:
        return placeholder(QSize(273, 137), QCoreApplication::translate("TFrmImageList", "Defekte PNG-Datei !"), {});
    default:
        // Any other number gives a null pixmap, which bild caches as well.
        return {};
    }
}

} // namespace

QPixmap TFrmImageList::bild(int nummer)
{
    // Some pictures carry text: drawn once per language.
    static QHash<int, QPixmap> cache;
    // The language sits above the low 8 bits that hold the number, so each language gets its own
    // entries while nummer fits in those bits; with a language value of 1, picture 5 is key 261.
    const int key = int(installedLanguage()) << 8 | nummer;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, draw(nummer));
    return it.value();
}

QPixmap TFrmImageList::logo()
{
    static QPixmap pixmap;
    // A null pixmap marks the first call; later calls return the drawn picture unchanged.
    if (pixmap.isNull()) {
        pixmap = QPixmap(220, 70);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 60, 110));
        painter.drawRoundedRect(QRect(2, 10, 120, 44), 8, 8);
        painter.setBrush(QColor(240, 190, 40));
        painter.drawRect(QRect(10, 18, 24, 16));
        painter.drawRect(QRect(42, 18, 24, 16));
        painter.drawRect(QRect(74, 18, 24, 16));
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QRect(14, 48, 16, 16));
        painter.drawEllipse(QRect(90, 48, 16, 16));
        painter.drawRect(QRect(0, 64, 220, 4));
        painter.setPen(QColor(30, 60, 110));
        QFont font = painter.font();
        font.setBold(true);
        font.setPointSize(14);
        painter.setFont(font);
        painter.drawText(QRect(128, 10, 92, 44), Qt::AlignVCenter, QStringLiteral("FK"));
    }
    return pixmap;
}
