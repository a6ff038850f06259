#include "common/ui/FarbKnopf.h"

FarbKnopf::FarbKnopf(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Enter in a list or a field must not press whichever button happens to come first.
    setAutoDefault(false);
}

void FarbKnopf::setFarbe(const QColor& farbe)
{
    m_farbe = farbe;
    const QColor schrift = farbe.lightness() > 170 ? QColor(30, 30, 30) : QColor(Qt::white);
    // The button's own style sheet wins over the window's, so no object name is needed.
    setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                 " border-radius: 6px; font-weight: bold; padding: 4px 6px; }"
                                 "QPushButton:hover { background-color: %4; }"
                                 "QPushButton:pressed { background-color: %3; }"
                                 "QPushButton:focus { border: 2px solid %5; }"
                                 "QPushButton:disabled { background-color: #9aa3ad; color: #e8e8e8; }")
                      .arg(farbe.name(), schrift.name(), farbe.darker(135).name(), farbe.lighter(118).name(),
                          QColor(250, 200, 80).name()));
}

QPushButton* farbKnopf(QWidget* parent, const QString& name, const QString& text, const QColor& farbe)
{
    auto* knopf = new FarbKnopf(parent);
    knopf->setObjectName(name);
    knopf->setText(text);
    knopf->setFarbe(farbe);
    return knopf;
}
