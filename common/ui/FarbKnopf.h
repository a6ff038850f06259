#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

// A push button painted in its own colour (the coloured buttons of the program's windows): white
// bold caption, lighter when the pointer rests on it, darker while pressed.
QPushButton* farbKnopf(QWidget* parent, const QString& name, const QString& text, const QColor& farbe);
