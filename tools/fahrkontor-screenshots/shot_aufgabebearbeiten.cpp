// The scenario editor on a completed demo scenario with a comment and a rating, and with the
// loco-change instructions open.

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "scenarios/ui/TFrmAufgabeBearbeiten.h"
#include "store/Handover.h"

namespace {

TFrmAufgabeBearbeiten* editor(AppContext& c)
{
    uebergebeId(c.con, QStringLiteral("a1b2c3d4-0001-4e5f-8a9b-000000000001sc-hh-01"));
    return new TFrmAufgabeBearbeiten(c);
}

} // namespace

FK_SCREENSHOT("TFrmAufgabeBearbeiten", [](AppContext& c) { return editor(c); });

FK_SCREENSHOT("TFrmAufgabeBearbeiten-Anleitung", [](AppContext& c) {
    TFrmAufgabeBearbeiten* fenster = editor(c);
    fenster->ColorButton4Click();
    return fenster;
});
