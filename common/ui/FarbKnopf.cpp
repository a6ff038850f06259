#include "common/ui/FarbKnopf.h"

#include <QPushButton>

QPushButton* farbKnopf(QWidget* parent, const QString& name, const QString& text, const QColor& farbe)
{
    auto* knopf = new QPushButton(text, parent);
    knopf->setObjectName(name);
    knopf->setCursor(Qt::PointingHandCursor);
    // Enter in a list or a field must not press whichever button happens to come first.
    knopf->setAutoDefault(false);
    const QColor schrift = farbe.lightness() > 170 ? QColor(30, 30, 30) : QColor(Qt::white);
    knopf->setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; color: %3; border: 1px solid %4;"
                                        " border-radius: 6px; font-weight: bold; padding: 4px 6px; }"
                                        "QPushButton#%1:hover { background-color: %5; }"
                                        "QPushButton#%1:pressed { background-color: %4; }"
                                        "QPushButton#%1:focus { border: 2px solid %6; }"
                                        "QPushButton#%1:disabled { background-color: #9aa3ad; color: #e8e8e8; }")
                             .arg(name, farbe.name(), schrift.name(), farbe.darker(135).name(),
                                 farbe.lighter(118).name(), QColor(250, 200, 80).name()));
    return knopf;
}
