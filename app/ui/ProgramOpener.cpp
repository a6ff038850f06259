/*
 * Carries out the three WindowOpener calls by opening the program's windows modally over the
 * shared AppContext. The scenario editor and the locomotive card get their subject from the
 * hand-over row, which is filled before the window is constructed. The swap window instead
 * receives its numbers directly. openSwapWindow opens nothing and returns false when the blueprint
 * text does not parse. Otherwise it reports whether the window performed a swap.
 */
#include "app/ui/ProgramOpener.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "locos/ui/TFrmLokInfo.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "scenarios/ui/TFrmTausch.h"
#include "store/Handover.h"

void ProgramOpener::openScenarioEditor(const QString& scenarioId, QWidget* parent)
{
    uebergebeId(m_context.con, scenarioId);
    TFrmAufgabeBearbeiten editor(m_context, parent);
    m_context.dialogs.showModal(editor);
}

void ProgramOpener::openLocoCard(const QString& locoName, QWidget* parent)
{
    uebergebeLok(m_context.con, locoName);
    TFrmLokInfo card(m_context, parent);
    m_context.dialogs.showModal(card);
}

bool ProgramOpener::openSwapWindow(
    const QString& routenNummer, const QString& scenarioNummer, const QString& blueprint, QWidget* parent)
{
    const std::optional<BlueprintId> fehlt = BlueprintId::fromText(blueprint);
    if (!fehlt)
        return false;
    TFrmTausch fenster(m_context, { routenNummer, scenarioNummer }, *fehlt, parent);
    m_context.dialogs.showModal(fenster);
    return fenster.getauscht();
}
