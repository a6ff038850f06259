// Editing a demo loco.

#include "Shot.h"

#include "common/AppContext.h"
#include "locos/ui/TFrmLokBearbeiten.h"
#include "store/Handover.h"

FK_SCREENSHOT("TFrmLokBearbeiten", [](AppContext& c) {
    // Written before the window is constructed, so the handover is already in place when its
    // constructor runs.
    uebergebeLok(c.con, QStringLiteral("DB BR 52"));
    return new TFrmLokBearbeiten(c);
});
