// What's new, with one row ticked and one selected.

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/ui/ReportList.h"
#include "scenarios/ui/TFrmWasNeu.h"

FK_SCREENSHOT("TFrmWasNeu", [](AppContext& c) {
    auto* fenster = new TFrmWasNeu(c);
    auto* liste = fenster->findChild<ReportList*>(QStringLiteral("ListView1"));
    // Needs at least two rows, row 0 ticked and row 1 selected; with one row or none the list
    // stays as built.
    if (liste->rowCount() > 1) {
        liste->setChecked(0, true);
        liste->selectRow(1);
    }
    return fenster;
});
