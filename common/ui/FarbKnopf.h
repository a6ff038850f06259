#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

class QWidget;

// A push button painted in its own colour (the coloured buttons of the program's windows): white
// bold caption, lighter when the pointer rests on it, darker while pressed. Forms use it as a
// promoted push button and set its colour through the property.
class FarbKnopf : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor farbe READ farbe WRITE setFarbe)

public:
    explicit FarbKnopf(QWidget* parent = nullptr);

    QColor farbe() const { return m_farbe; }
    void setFarbe(const QColor& farbe);

private:
    QColor m_farbe;
};

// A coloured button made in code, with its object name and caption.
QPushButton* farbKnopf(QWidget* parent, const QString& name, const QString& text, const QColor& farbe);
