#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// A box painted in one colour of the table of Farben.h: with rounded corners and a darker edge
// (the boxes that group fields and buttons), or flat across the window with a line along its lower
// edge (the bands), or, with kanteOben, a thick line in that colour along its upper edge.
class FarbKasten : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString farbe READ farbe WRITE setFarbe)
    Q_PROPERTY(bool rund READ rund WRITE setRund)
    Q_PROPERTY(QString kanteOben READ kanteOben WRITE setKanteOben)
public:
    explicit FarbKasten(QWidget* parent = nullptr);

    QString farbe() const { return m_farbe; }
    void setFarbe(const QString& name);
    void setFarbe(const QColor& farbe);
    bool rund() const { return m_rund; }
    void setRund(bool rund);
    QString kanteOben() const { return m_kanteOben; }
    void setKanteOben(const QString& name);

private:
    void gestalte();

    QColor m_farbwert;
    QString m_farbe = QStringLiteral("mittelband");
    bool m_rund = true;
    QString m_kanteOben;
};
