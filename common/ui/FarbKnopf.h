#pragma once

#include <QColor>
#include <QPushButton>
#include <QString>

// A push button painted in its own colour (the coloured buttons of the program's windows): bold
// caption in white or black, whichever reads better, lighter when the pointer rests on it, darker
// while pressed. Forms set the colour by its name in the table of Farben.h.
class FarbKnopf : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString farbe READ farbe WRITE setFarbe)
public:
    explicit FarbKnopf(QWidget* parent = nullptr);

    QString farbe() const { return m_farbe; }
    // The colour of the given name; an unknown name keeps the default colour and says so once.
    void setFarbe(const QString& name);
    void setFarbe(const QColor& farbe);

private:
    QString m_farbe;
};

// A coloured button made in code, for windows that are not forms yet.
QPushButton* farbKnopf(QWidget* parent, const QString& name, const QString& text, const QColor& farbe);
