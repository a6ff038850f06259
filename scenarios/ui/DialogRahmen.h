#pragma once

#include <QString>

class QDialog;
class QLabel;
class QWidget;

// The frame every scenario window shares: a fixed dialog border without title-bar buttons.
void setzeDialogRahmen(QDialog& dialog, const QString& caption);
// Centres a window that is about to be shown over the window that opened it (the active one), or
// on the screen when there is none.
void zentriereDialog(QDialog& dialog);
// A plain-text label with an object name.
QLabel* neuesLabel(QWidget* parent, const QString& name, const QString& text);
