/*
 * Gives each coloured button a style sheet of its own, derived from one base colour and rebuilt on
 * every setFarbe() call; farbKnopf() makes such a button in code.
 */
#include "common/ui/FarbKnopf.h"

#include "common/ui/Farben.h"

#include <QtGlobal>

FarbKnopf::FarbKnopf(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Enter in a list or a field must not press whichever button happens to come first.
    setAutoDefault(false);
    // A button whose form names no colour is still styled, in the main button colour.
    setFarbe(farben::hauptKnopf);
}

void FarbKnopf::setFarbe(const QString& name)
{
    const QColor farbe = farben::namens(name);
    if (!farbe.isValid()) {
        qWarning("FarbKnopf %s: unknown colour %s", qPrintable(objectName()), qPrintable(name));
        return;
    }
    setFarbe(farbe);
    // The colour setter has just stored the hex form; overwriting it afterwards keeps the table
    // name for farbe().
    m_farbe = name;
}

void FarbKnopf::setFarbe(const QColor& farbe)
{
    m_farbe = farbe.name();
    // HSL lightness decides: hauptKnopf gives (140+30)/2 = 85, so white text; hintergrund gives
    // (242+230)/2 = 236, so dark text.
    const QColor schrift = farbe.lightness() > 170 ? QColor(30, 30, 30) : QColor(Qt::white);
    // The button's own sheet: the rules reach only the button itself.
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
    // Screen readers get the caption as the button's name.
    knopf->setAccessibleName(text);
    knopf->setFarbe(farbe);
    return knopf;
}
