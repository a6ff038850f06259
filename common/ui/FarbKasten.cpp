/*
 * Turns the box's colour, roundness and top edge into its own style sheet: each setter stores its
 * value and calls gestalte(), which rebuilds the one rule from all of them.
 */
#include "common/ui/FarbKasten.h"

#include "common/ui/Farben.h"

FarbKasten::FarbKasten(QWidget* parent)
    : QFrame(parent)
    , m_farbwert(farben::mittelband)
{
    gestalte();
}

void FarbKasten::setFarbe(const QString& name)
{
    const QColor farbe = farben::namens(name);
    // An unknown name changes nothing but the warning.
    if (!farbe.isValid()) {
        qWarning("FarbKasten %s: unknown colour %s", qPrintable(objectName()), qPrintable(name));
        return;
    }
    m_farbe = name;
    m_farbwert = farbe;
    gestalte();
}

void FarbKasten::setFarbe(const QColor& farbe)
{
    // farbe() then returns the hex form ("#rrggbb"), not a name from the table.
    m_farbe = farbe.name();
    m_farbwert = farbe;
    gestalte();
}

void FarbKasten::setRund(bool rund)
{
    m_rund = rund;
    gestalte();
}

void FarbKasten::setKanteOben(const QString& name)
{
    m_kanteOben = name;
    gestalte();
}

// A rounded box ignores kanteOben, so the top line shows only after setRund(false); a flat box
// with an empty kanteOben gets the darker bottom line.
void FarbKasten::gestalte()
{
    const QColor& farbe = m_farbwert;
    // The selector keeps the rule to the box itself; the labels and buttons inside keep their look.
    const QString regel = m_rund
        ? QStringLiteral("FarbKasten { background-color: %1; border: 1px solid %2; border-radius: 10px; }")
              .arg(farbe.name(), farbe.darker(130).name())
        : !m_kanteOben.isEmpty()
        ? QStringLiteral("FarbKasten { background-color: %1; border: none; border-top: 4px solid %2; }")
              .arg(farbe.name(), farben::namens(m_kanteOben).name())
        : QStringLiteral("FarbKasten { background-color: %1; border: none; border-bottom: 1px solid %2; }")
              .arg(farbe.name(), farbe.darker(125).name());
    setStyleSheet(regel);
}
