// The bookmark list, with two rows ticked for "Übernehmen".

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "common/ui/ReportList.h"
#include "scenarios/ui/TFrmVormerkungen.h"

FK_SCREENSHOT("TFrmVormerkungen", [](AppContext& c) {
    auto* fenster = new TFrmVormerkungen(c);
    auto* liste = fenster->findChild<ReportList*>(QStringLiteral("ListView1"));
    // Ticks at most the first two rows; the rowCount bound stops earlier on shorter lists, so an
    // empty list stays unticked.
    for (int row = 0; row < liste->rowCount() && row < 2; ++row)
        liste->setChecked(row, true);
    return fenster;
});
