#pragma once

#include "scenarios/AufgabenSuche.h"

#include <QDialog>
#include <memory>

struct AppContext;

namespace Ui {
class TFrmAufgaben;
}

// The scenario finder: narrows the scenarios down by seven filters and part of the name, shows
// one of them and opens it in the editor. Runs on the main connection.
class TFrmAufgaben : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAufgaben(AppContext& context, QWidget* parent = nullptr);
    ~TFrmAufgaben() override;

    // The id of the scenario shown, handed to the editor.
    const QString& gezeigteId() const { return m_detail.daten.id; }

public Q_SLOTS:
    void FormCreate();
    void Suchen();
    void ClearEingabeSuchen();
    void AufgabeAnzeigen();
    void ZeigeAufgabe();
    void ColorButton3Click();
    void BearbeitenClick();
    void BtnSchliessen2Click();
    // "Alle übernehmen": marks the listed scenarios the simulator reports as completed.
    void AlleUebernehmenClick();

    // "Schließen" is the window's only way out: Esc and the window manager's close request do nothing.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fuelleFilter();
    AufgabenFilter filter() const;

    std::unique_ptr<Ui::TFrmAufgaben> m_ui;
    AppContext& m_context;
    AufgabenDetail m_detail;
};
