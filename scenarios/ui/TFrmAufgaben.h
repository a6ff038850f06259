#pragma once

#include "scenarios/AufgabenSuche.h"

#include <QDialog>

struct AppContext;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The scenario finder: narrows the scenarios down by seven filters and part of the name, shows
// one of them and opens it in the editor. Runs on the main connection.
class TFrmAufgaben : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAufgaben(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAufgaben() override;

    // The id of the scenario shown, handed to the editor.
    const QString& gezeigteId() const { return m_detail.id; }

public Q_SLOTS:
    void FormCreate();
    void Suchen();
    void ClearEingabeSuchen();
    void AufgabeAnzeigen();
    void ZeigeAufgabe();
    void ColorButton3Click();
    void BearbeitenClick();
    void BtnSchliessen2Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void baueFenster();
    void fuelleFilter();
    AufgabenFilter filter() const;

    AppContext& m_context;
    AufgabenDetail m_detail;

    QComboBox* m_comboAufgArt = nullptr;
    QComboBox* m_comboJahrZeit = nullptr;
    QComboBox* m_comboWetter = nullptr;
    QComboBox* m_comboAufgDauer = nullptr;
    QComboBox* m_comboDiv = nullptr;
    QComboBox* m_comboStartZeit = nullptr;
    QComboBox* m_comboKat = nullptr;
    QLineEdit* m_edit1 = nullptr;
    QComboBox* m_comboBox1 = nullptr;
    QLabel* m_labelGefunden = nullptr;
    QLineEdit* m_edit2 = nullptr;
    QLineEdit* m_edit3 = nullptr;
    QLineEdit* m_edit4 = nullptr;
    QLineEdit* m_edit5 = nullptr;
    QLineEdit* m_edit6 = nullptr;
    QLineEdit* m_edit7 = nullptr;
    QLabel* m_label23 = nullptr;
    QLabel* m_label14 = nullptr;
    QLabel* m_label15 = nullptr;
    QLabel* m_label17 = nullptr;
    QLabel* m_label18 = nullptr;
    QLabel* m_ausgelagert = nullptr;
    QLabel* m_image1 = nullptr;
    QLabel* m_panel14 = nullptr;
    QLabel* m_routenImage = nullptr;
    QLabel* m_panel15 = nullptr;
    QLabel* m_lokImage = nullptr;
    QPushButton* m_colorButton1 = nullptr;
};
