/*
 * Draws the main window's two centre pictures as pixmaps with QPainter. landschaft clips to a
 * rounded frame and paints a railway scene in layers: sky, hills and meadow, track, then poles and
 * signal. Each later layer paints over the earlier ones, and all of them share a horizon at 56 %
 * of the height. ruhebild returns that scene as it is. arbeitsbild darkens the scene and lays a
 * notice box with an hourglass and two translated lines on top. Positions are fractions of the
 * given size, while some pieces such as the signal head and the notice's margins use fixed pixels.
 */
#include "app/ui/Hauptbilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

namespace {

// Fills only the band from the top down to the horizon. The hills and meadow cover everything
// below it. The sun sits at 80 % of the width and 26 % of the height.
void zeichneHimmel(QPainter& p, const QRectF& r, qreal horizont)
{
    QLinearGradient himmel(r.topLeft(), QPointF(r.left(), horizont));
    himmel.setColorAt(0.0, QColor(86, 140, 205));
    himmel.setColorAt(0.65, QColor(168, 204, 236));
    himmel.setColorAt(1.0, QColor(250, 228, 190));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), horizont - r.top()), himmel);

    const QPointF sonne(r.left() + r.width() * 0.8, r.top() + r.height() * 0.26);
    // The glow fades to alpha 0 at radius 0.28 × height, so it blends into the sky with no edge. A
    // solid disc of 0.06 × height is drawn on top as the sun itself.
    QRadialGradient schein(sonne, r.height() * 0.28);
    schein.setColorAt(0.0, QColor(255, 246, 200, 230));
    schein.setColorAt(0.25, QColor(255, 236, 170, 160));
    schein.setColorAt(1.0, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(schein);
    p.drawEllipse(sonne, r.height() * 0.28, r.height() * 0.28);
    p.setBrush(QColor(255, 247, 214));
    p.drawEllipse(sonne, r.height() * 0.06, r.height() * 0.06);

    // A few soft clouds.
    p.setBrush(QColor(255, 255, 255, 170));
    // Cloud centres as fractions of width and height. Each cloud is four overlapping ellipses
    // scaled by s = 0.045 × height. For a height of 300, s is 13.5 and the main ellipse has radii
    // 29.7 by 13.5.
    const QPointF wolken[] = { { 0.16, 0.16 }, { 0.42, 0.10 }, { 0.60, 0.22 } };
    for (const QPointF& w : wolken) {
        const QPointF m(r.left() + r.width() * w.x(), r.top() + r.height() * w.y());
        const qreal s = r.height() * 0.045;
        p.drawEllipse(m, s * 2.2, s);
        p.drawEllipse(m + QPointF(-s * 1.4, s * 0.3), s * 1.4, s * 0.8);
        p.drawEllipse(m + QPointF(s * 1.5, s * 0.25), s * 1.6, s * 0.85);
        p.drawEllipse(m + QPointF(s * 0.2, -s * 0.6), s * 1.2, s * 0.9);
    }
}

void zeichneHuegel(QPainter& p, const QRectF& r, qreal horizont)
{
    // Builds one closed ridge from 25 points across the width, from the left edge of the horizon
    // line to the right. t covers about one full turn (6.283) plus the phase. The factor 0.55 +
    // 0.3·sin t + 0.15·sin 2.7t stays between 0.1 and 1.0, so the ridge always lies above the
    // horizon. For hoehe = 60 it rises 6 to 60 pixels.
    auto huegel = [&](qreal hoehe, qreal phase, const QColor& farbe) {
        QPainterPath pfad;
        pfad.moveTo(r.left(), horizont);
        const int schritte = 24;
        for (int i = 0; i <= schritte; ++i) {
            const qreal x = r.left() + r.width() * i / schritte;
            const qreal t = qreal(i) / schritte * 6.283 + phase;
            const qreal y = horizont - hoehe * (0.55 + 0.3 * std::sin(t) + 0.15 * std::sin(t * 2.7));
            pfad.lineTo(x, y);
        }
        pfad.lineTo(r.right(), horizont);
        pfad.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(farbe);
        p.drawPath(pfad);
    };
    // Painted back to front: the tallest ridge first, and each lower ridge covers its foot.
    huegel(r.height() * 0.20, 0.4, QColor(140, 170, 190));
    huegel(r.height() * 0.13, 2.1, QColor(112, 156, 110));
    huegel(r.height() * 0.07, 4.0, QColor(94, 140, 86));

    // The meadow runs from the horizon to the bottom and covers the lower edge of the ridges.
    QLinearGradient wiese(QPointF(r.left(), horizont), r.bottomLeft());
    wiese.setColorAt(0.0, QColor(120, 166, 96));
    wiese.setColorAt(1.0, QColor(78, 128, 62));
    p.fillRect(QRectF(r.left(), horizont, r.width(), r.bottom() - horizont), wiese);
}

// Straight track running towards the horizon; sleepers get closer together with distance.
void zeichneGleis(QPainter& p, const QRectF& r, qreal horizont)
{
    // The track's centre line is at 42 % of the width. The zeichneMasten function uses the same
    // centre, so poles and signal line up with the rails.
    const qreal mitte = r.left() + r.width() * 0.42;
    const qreal fluchtY = horizont - 2;
    const qreal untenHalb = r.width() * 0.19;
    const qreal obenHalb = r.width() * 0.006;
    // Interpolates the half width linearly from obenHalb at the vanishing line to untenHalb at the
    // bottom. For a width of 400 that is 2.4 px at the top and 76 px at the bottom.
    auto halbeBreite = [&](qreal y) {
        const qreal t = (y - fluchtY) / (r.bottom() - fluchtY);
        return obenHalb + (untenHalb - obenHalb) * t;
    };

    // Ballast bed.
    QPolygonF bett;
    bett << QPointF(mitte - obenHalb * 2.4, fluchtY) << QPointF(mitte + obenHalb * 2.4, fluchtY)
         << QPointF(mitte + untenHalb * 1.45, r.bottom()) << QPointF(mitte - untenHalb * 1.45, r.bottom());
    QLinearGradient schotter(QPointF(0, fluchtY), QPointF(0, r.bottom()));
    schotter.setColorAt(0.0, QColor(150, 140, 128));
    schotter.setColorAt(1.0, QColor(118, 104, 92));
    p.setPen(Qt::NoPen);
    p.setBrush(schotter);
    p.drawPolygon(bett);

    // Sleepers: equal steps in depth, which puts them ever closer towards the horizon.
    p.setBrush(QColor(96, 70, 50));
    for (int i = 1; i < 40; ++i) {
        // z = 1/(1 + 0.22·i) puts sleeper 1 at about 82 % of the way down and sleeper 39 at about
        // 10 %. Because of this the gaps shrink towards the horizon. Thickness follows z but never
        // drops below 1 px.
        const qreal z = 1.0 / (1.0 + i * 0.22);
        const qreal y = fluchtY + (r.bottom() - fluchtY) * z;
        const qreal dicke = std::max<qreal>(1.0, 14.0 * z);
        const qreal hb = halbeBreite(y) * 1.3;
        p.drawRect(QRectF(mitte - hb, y - dicke / 2, hb * 2, dicke));
    }
    // The closest sleeper, which the loop skips (z = 1 would sit exactly on the bottom edge). Its
    // lower part reaches past the bottom and is cut off by the clip.
    p.drawRect(QRectF(mitte - untenHalb * 1.3, r.bottom() - 6, untenHalb * 2.6, 10));

    // Rails.
    for (int seite : { -1, 1 }) {
        QPolygonF schiene;
        // Each rail is a quad that is about 0.4 px wide at the vanishing line and 10 px wide at
        // the bottom. The narrower highlight quad over it gives the shine.
        schiene << QPointF(mitte + seite * obenHalb, fluchtY) << QPointF(mitte + seite * (obenHalb + 0.4), fluchtY)
                << QPointF(mitte + seite * (untenHalb + 6), r.bottom())
                << QPointF(mitte + seite * (untenHalb - 4), r.bottom());
        p.setBrush(QColor(70, 72, 78));
        p.drawPolygon(schiene);
        QPolygonF glanz;
        glanz << QPointF(mitte + seite * obenHalb, fluchtY) << QPointF(mitte + seite * (obenHalb + 0.2), fluchtY)
              << QPointF(mitte + seite * (untenHalb + 1), r.bottom())
              << QPointF(mitte + seite * (untenHalb - 3), r.bottom());
        p.setBrush(QColor(214, 218, 226));
        p.drawPolygon(glanz);
    }
}

void zeichneMasten(QPainter& p, const QRectF& r, qreal horizont)
{
    // Telegraph poles along the left side of the line.
    const qreal mitte = r.left() + r.width() * 0.42;
    QPointF letzterKopf;
    // Seven poles at depths z = 1/(1 + 0.7·i). Pole 0 stands at the bottom edge, and each further
    // pole is lower, thinner and closer to the track centre.
    for (int i = 0; i < 7; ++i) {
        const qreal z = 1.0 / (1.0 + i * 0.7);
        const qreal fuss = horizont + (r.bottom() - horizont) * z;
        const qreal x = mitte - r.width() * 0.38 * z - 4;
        const qreal hoehe = r.height() * 0.55 * z;
        p.setPen(QPen(QColor(88, 66, 48), std::max<qreal>(1.0, 5.0 * z)));
        p.drawLine(QPointF(x, fuss), QPointF(x, fuss - hoehe));
        p.drawLine(QPointF(x - 14 * z, fuss - hoehe * 0.92), QPointF(x + 14 * z, fuss - hoehe * 0.92));
        const QPointF kopf(x, fuss - hoehe * 0.92);
        // A wire can only run from the previous pole's crossarm, so the first pole has none.
        // letzterKopf is read only after it has been set.
        if (i > 0) {
            p.setPen(QPen(QColor(60, 60, 60, 150), 1));
            p.drawLine(letzterKopf, kopf);
        }
        letzterKopf = kopf;
    }

    // A light signal to the right of the track, showing green.
    const qreal sx = mitte + r.width() * 0.27;
    const qreal sFuss = r.bottom() - r.height() * 0.12;
    const qreal sHoehe = r.height() * 0.5;
    p.setPen(QPen(QColor(60, 60, 64), 6));
    p.drawLine(QPointF(sx, sFuss), QPointF(sx, sFuss - sHoehe));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    // The signal head is 62 px high, with its top 56 px above the mast top, so it overlaps the
    // mast by 6 px. It holds a dim upper lamp at +16 and the glowing lamp at +44.
    const QRectF schirm(sx - 15, sFuss - sHoehe - 56, 30, 62);
    p.drawRoundedRect(schirm, 7, 7);
    p.setBrush(QColor(70, 20, 20));
    p.drawEllipse(QPointF(sx, schirm.top() + 16), 8, 8);
    QRadialGradient gruen(QPointF(sx, schirm.top() + 44), 16);
    gruen.setColorAt(0.0, QColor(170, 255, 170));
    gruen.setColorAt(0.4, QColor(40, 210, 90));
    gruen.setColorAt(1.0, QColor(40, 210, 90, 0));
    p.setBrush(gruen);
    p.drawEllipse(QPointF(sx, schirm.top() + 44), 16, 16);
}

QPixmap landschaft(QSize groesse)
{
    // Transparent fill keeps the corners outside the rounded frame transparent.
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, groesse.width(), groesse.height());
    QPainterPath rahmen;
    // The frame is inset by 1 px so its 2 px outline, drawn later, stays inside the pixmap.
    rahmen.addRoundedRect(r.adjusted(1, 1, -1, -1), 14, 14);
    p.setClipPath(rahmen);
    const qreal horizont = r.top() + r.height() * 0.56;
    zeichneHimmel(p, r, horizont);
    zeichneHuegel(p, r, horizont);
    zeichneGleis(p, r, horizont);
    zeichneMasten(p, r, horizont);
    // The clip is switched off before the outline is stroked. Otherwise half of the line's width
    // would be cut away.
    p.setClipping(false);
    p.setPen(QPen(QColor(40, 70, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rahmen);
    return bild;
}

} // namespace

QPixmap ruhebild(QSize groesse)
{
    return landschaft(groesse);
}

QPixmap arbeitsbild(QSize groesse)
{
    // The painter used inside landschaft is gone, so the same rounded path is built again. Filling
    // it with a half-transparent dark colour dims only the inside of the frame.
    QPixmap bild = landschaft(groesse);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, groesse.width(), groesse.height());
    QPainterPath rahmen;
    rahmen.addRoundedRect(r.adjusted(1, 1, -1, -1), 14, 14);
    p.fillPath(rahmen, QColor(20, 30, 50, 120));

    // The box spans 14 %–86 % of the width and 28 %–72 % of the height, which centres it.
    const QRectF kasten(r.width() * 0.14, r.height() * 0.28, r.width() * 0.72, r.height() * 0.44);
    p.setPen(QPen(QColor(200, 120, 20), 3));
    p.setBrush(QColor(255, 250, 238, 240));
    p.drawRoundedRect(kasten, 16, 16);

    // An hourglass at the left of the notice.
    const QRectF uhr(kasten.left() + 26, kasten.center().y() - 34, 44, 68);
    // The glass narrows to ±4 px at its waist. The sand is a pile at the bottom plus a 3 px stream
    // from the waist down to 20 px above the bottom, near the pile's tip.
    QPolygonF glas;
    glas << uhr.topLeft() << uhr.topRight() << QPointF(uhr.center().x() + 4, uhr.center().y()) << uhr.bottomRight()
         << uhr.bottomLeft() << QPointF(uhr.center().x() - 4, uhr.center().y());
    p.setPen(QPen(QColor(90, 60, 30), 3));
    p.setBrush(QColor(250, 236, 200));
    p.drawPolygon(glas);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 160, 60));
    QPolygonF sand;
    sand << QPointF(uhr.left() + 10, uhr.bottom() - 3) << QPointF(uhr.right() - 10, uhr.bottom() - 3)
         << QPointF(uhr.center().x(), uhr.bottom() - 22);
    p.drawPolygon(sand);
    p.drawRect(QRectF(uhr.center().x() - 1.5, uhr.center().y(), 3, uhr.height() / 2 - 20));

    // The 92 px left margin keeps the text clear of the hourglass. The title is bottom-aligned in
    // the upper 55 % and the second line is top-aligned in the lower 40 %, which leaves a 5 % gap.
    const QRectF text = kasten.adjusted(92, 14, -20, -14);
    QFont titel = p.font();
    titel.setPointSize(19);
    titel.setBold(true);
    p.setFont(titel);
    p.setPen(QColor(150, 70, 10));
    p.drawText(QRectF(text.left(), text.top(), text.width(), text.height() * 0.55), Qt::AlignLeft | Qt::AlignBottom,
        QCoreApplication::translate("Hauptbilder", "Daten werden aktualisiert"));
    // Copies the bold title font, so bold must be switched off again here.
    QFont zeile = p.font();
    zeile.setPointSize(13);
    zeile.setBold(false);
    p.setFont(zeile);
    p.setPen(QColor(50, 50, 60));
    p.drawText(QRectF(text.left(), text.top() + text.height() * 0.6, text.width(), text.height() * 0.4),
        Qt::AlignLeft | Qt::AlignTop,
        QCoreApplication::translate("Hauptbilder", "Bitte warten, das kann einige Zeit dauern ..."));
    return bild;
}
