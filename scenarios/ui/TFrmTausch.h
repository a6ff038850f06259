#pragma once

#include "scenarios/BlueprintSwap.h"
#include "scenarios/SwapCandidates.h"
#include "store/SwapRules.h"

#include <QDialog>
#include <QThread>
#include <atomic>
#include <memory>

struct AppContext;

namespace Ui {
class TFrmTausch;
}

// Swaps a blueprint a scenario misses for an installed one of the same kind: shows the missing
// blueprint and how the scenario uses it, the candidates closest first with a search, and the
// player's swap rules. A successful "Tauschen" closes the window, so that the editor behind it shows
// the new state at once.
class TFrmTausch : public QDialog
{
    Q_OBJECT

public:
    TFrmTausch(AppContext& context, const ScenarioRef& aufgabe, const BlueprintId& fehlt, QWidget* parent = nullptr);
    ~TFrmTausch() override;

    // Whether a swap changed scenarios while the window was open.
    bool getauscht() const { return m_getauscht; }
    // Whether the own provider's blueprints, and the other providers' ones, have been searched and
    // are listed. Both searches run off the GUI thread: a provider alone may hold hundreds of products.
    bool naheGeladen() const { return m_naheGeladen; }
    bool weitereGeladen() const { return m_weitereGeladen; }

public Q_SLOTS:
    void SucheChange();
    void AlleAnbieterClick();
    void KandidatenClick();
    void TauschenClick();
    void RegelAnwendenClick();
    void RegelLoeschenClick();
    void SchliessenClick();

private:
    SwapSetup setup();
    void zeigeKandidaten();
    void zeigeRegeln();
    void ladeWeitere();
    void starteSuche(bool weitere);

    std::unique_ptr<Ui::TFrmTausch> m_ui;
    AppContext& m_context;
    ScenarioRef m_aufgabe;
    BlueprintId m_fehlt;
    SwapPreview m_vorschau;
    QList<ScenarioRef> m_alleAufgaben;
    std::unique_ptr<SwapCandidates> m_suche;
    QList<SwapCandidate> m_kandidaten;
    QList<int> m_sichtbar; // the index in m_kandidaten of each row shown
    QList<SwapRule> m_regeln;
    std::unique_ptr<QThread> m_suchlauf;
    std::atomic_bool m_stop = false;
    bool m_naheGeladen = false;
    bool m_weitereGewuenscht = false;
    bool m_weitereGeladen = false;
    bool m_getauscht = false;
};
