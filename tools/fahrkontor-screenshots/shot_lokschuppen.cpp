// The loco shed showing a demo loco, and the same with the no-information board.

#include "Shot.h"

#include "common/AppContext.h"
#include "locos/ui/TFrmLokschuppen.h"

#include <QComboBox>

namespace {

TFrmLokschuppen* schuppen(AppContext& c)
{
    auto* fenster = new TFrmLokschuppen(c);
    fenster->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("DB BR 101"));
    return fenster;
}

} // namespace

FK_SCREENSHOT("TFrmLokschuppen", [](AppContext& c) { return schuppen(c); });

FK_SCREENSHOT("TFrmLokschuppen-KeineInformation", [](AppContext& c) {
    TFrmLokschuppen* fenster = schuppen(c);
    fenster->LokBeschreibung();
    return fenster;
});
