#pragma once

#include "scenarios/AufgabeBearbeiten.h"
#include "store/Database.h"

#include <QDialog>
#include <memory>

struct AppContext;

namespace Ui {
class TFrmAufgabeBearbeiten;
}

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
    // Actions on the scenario's files and its loco.
    void ColorButton3Click();
    void EditXMLClick();
    void EditScenarioClick();
    void ColorButton2Click();
    // The loco-change instructions.
    void ColorButton4Click();
    void CloseAnl();
    // "Aus dem TS übernehmen": ticks "Aufgabe abgeschlossen" as the simulator reports it.
    void ImTsUebernehmenClick();
    // "Liste kopieren": the missing stock to the clipboard.
    void FahrzeugeKopierenClick();
    // "Tauschen...": the swap window for the missing blueprint on the line of the text cursor.
    void FahrzeugTauschenClick();
    // "Tausch rückgängig": the scenario's files as they were before its last swap.
    void TauschRueckgaengigClick();

    // Esc and the window manager's close request go through "Schließen", so nothing typed is lost.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void zeigeMarken();
    void platziereAnleitung();
    AufgabeEingaben eingaben() const;
    void zeigeFahrzeuge();
    void zeigeTauschKnoepfe();
    void zeigeRueckgaengig();
    // After a swap or its undo: the stock as checked again, and the loco when the swap changed it.
    void nachTausch();

    std::unique_ptr<Ui::TFrmAufgabeBearbeiten> m_ui;
    AppContext& m_context;
    AufgabeBearbeiten m_aufgabe;
    bool m_laedt = false;
    // The stock as last checked; a swap changes it while the editor is open.
    std::optional<ScenarioStockRecord> m_fahrzeuge;
    QString m_gespeicherteLok; // the scenario's loco as stored, to tell when a swap changed it
};
