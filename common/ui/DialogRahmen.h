#pragma once

#include <QList>
#include <QString>
#include <Qt>
#include <utility>

class QBoxLayout;
class QColor;
class QDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSize;
class QVBoxLayout;
class QWidget;

// The frame every scenario window shares: a fixed dialog border without title-bar buttons.
// Windows give these flags to their QDialog constructor, before their form builds the controls:
// changing a window's flags afterwards has Qt set up the style of every control once more.
Qt::WindowFlags dialogRahmen();
// That frame (set only when the window was built without it), the caption, and modal.
void setzeDialogRahmen(QDialog& dialog, const QString& caption);
// Esc does nothing in the window: a window that closes only through its own button, or only
// through "Beenden", is not closed by a key.
void ignoriereEsc(QDialog& dialog);
// Centres a window that is about to be shown over the window that opened it (the active one), or
// on the screen when there is none.
void zentriereDialog(QDialog& dialog);
// The light background of the scenario windows, with the style sheet for the whole window.
void setzeHintergrund(QDialog& dialog, const QString& styleSheet);
// Style sheet of the editing windows: fields that only show something look different from the ones
// the player can change.
QString nurLeseStil();

// Lays the window out as every scenario window is: the band across the top and below it the body,
// with the common margins, taking the rest of the height. Returns the window's main layout.
QVBoxLayout* setzeFensterAufbau(QDialog& dialog, QWidget* band, QBoxLayout* body);
// The band across the top of every scenario window: a light gradient over a dark-blue line. The
// caller lays out what the band shows.
QFrame* titelBand(QWidget* parent, const QString& name);
// The title in the band of an editing window, dark blue and bold in the given point size.
QLabel* bandTitel(QWidget* band, const QString& text, int punkte);
// The dark bar along the bottom of an editing window, added to the window's main layout. Returns
// the layout that takes its buttons.
QHBoxLayout* fussBand(QVBoxLayout& haupt, const QString& name);
// A box with rounded corners in the given colour that holds one group of fields.
QFrame* kasten(QWidget* parent, const QString& name, const QColor& farbe);

// A plain-text label with an object name.
QLabel* neuesLabel(QWidget* parent, const QString& name, const QString& text);
// A one-line field that only shows its text.
QLineEdit* anzeigeFeld(QWidget* parent, const QString& name, Qt::FocusPolicy fokus = Qt::StrongFocus);
// A white frame of the given size for a picture, which is shown centred.
QLabel* bildFeld(QWidget* parent, const QString& name, const QSize& groesse);
// A field followed by its unit ("45 Minuten"), kept together on the left.
QWidget* mitEinheit(QWidget* parent, QWidget* feld, const QString& einheit);
// One row per caption and field in the first two columns of the grid, from its first row on.
// Returns the first free row.
int beschrifteteZeilen(QGridLayout& grid, const QList<std::pair<QString, QWidget*>>& zeilen, Qt::Alignment beschriftung,
    Qt::Alignment feld = {});
