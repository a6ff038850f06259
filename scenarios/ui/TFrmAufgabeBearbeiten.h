#pragma once

#include "scenarios/AufgabeBearbeiten.h"
#include "store/Database.h"

#include <QDialog>

struct AppContext;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

// The scenario editor: shows one scenario, handed over through TblUebergabe, and keeps the
// player's own data for it (comment, rating, marks). Works on a connection of its own.
class TFrmAufgabeBearbeiten : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAufgabeBearbeiten(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAufgabeBearbeiten() override;

    const AufgabeBearbeiten& aufgabe() const { return m_aufgabe; }

public Q_SLOTS:
    void FormCreate();
    void LadeAufgabe();
    void EditTrue();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox1Click();
    void SpeichernClick();
    void ColorButton1Click();
    // Actions on the scenario's files and its loco, still to come.
    void ColorButton3Click();
    void EditXMLClick();
    void EditScenarioClick();
    void ColorButton2Click();
    // The loco-change instructions.
    void ColorButton4Click();
    void CloseAnl();

    // Esc and the window manager's close request go through "Schließen", so nothing typed is lost.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void baueFenster();
    void zeigeMarken();
    void platziereAnleitung();
    AufgabeEingaben eingaben() const;

    AppContext& m_context;
    AufgabeBearbeiten m_aufgabe;
    bool m_laedt = false;

    QLineEdit* m_edit8 = nullptr;
    QLabel* m_label27 = nullptr;
    QLabel* m_ausgelagertText = nullptr;
    QLineEdit* m_edit9 = nullptr;
    QLabel* m_label30 = nullptr;
    QPlainTextEdit* m_memo1 = nullptr;
    QPlainTextEdit* m_memo2 = nullptr;
    QPlainTextEdit* m_memo3 = nullptr;
    QLineEdit* m_edit10 = nullptr;
    QLineEdit* m_edit11 = nullptr;
    QLineEdit* m_aufgabenArtText = nullptr;
    QLineEdit* m_edit12 = nullptr;
    QLineEdit* m_jahreszeitText = nullptr;
    QLineEdit* m_wetterText = nullptr;
    QLineEdit* m_edit13 = nullptr;
    QLineEdit* m_edit14 = nullptr;
    QLineEdit* m_edit15 = nullptr;
    QComboBox* m_comboBox6 = nullptr;
    QLabel* m_image1 = nullptr;
    QCheckBox* m_checkBox1 = nullptr;
    QCheckBox* m_checkBox2 = nullptr;
    QCheckBox* m_checkBox3 = nullptr;
    QCheckBox* m_checkBox4 = nullptr;
    QLabel* m_label19 = nullptr;
    QLabel* m_label39 = nullptr;
    QLabel* m_label63 = nullptr;
    QLabel* m_imgLokBild = nullptr;
    QWidget* m_rechterTeil = nullptr;
    QTextEdit* m_lokTauschAnl = nullptr;
    QPushButton* m_button1 = nullptr;
};
