/*
 * Small helpers for the scenario windows: the shared window frame, centring over the opener or the
 * primary screen, and plain-text labels.
 */
#include "scenarios/ui/DialogRahmen.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

void setzeDialogRahmen(QDialog& dialog, const QString& caption)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
}

void zentriereDialog(QDialog& dialog)
{
    QRect area;
    // Without a parent, the active window counts as the opener; the dialog itself never does.
    const QWidget* opener = dialog.parentWidget() ? dialog.parentWidget()->window() : QApplication::activeWindow();
    if (opener && opener != &dialog && opener->isVisible())
        area = opener->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // With no visible opener and no screen the area stays invalid, and the dialog keeps its
    // position.
    if (area.isValid())
        dialog.move(area.center() - dialog.rect().center());
}

QLabel* neuesLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    // Plain text, so that names containing markup characters show as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}
