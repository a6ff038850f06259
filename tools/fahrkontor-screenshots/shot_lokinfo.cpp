// The loco card of a demo loco.

#include "Shot.h"

#include "common/AppContext.h"
#include "locos/ui/TFrmLokInfo.h"
#include "store/Handover.h"

FK_SCREENSHOT("TFrmLokInfo", [](AppContext& c) {
    uebergebeLok(c.con, QStringLiteral("DB BR 218"));
    return new TFrmLokInfo(c);
});
