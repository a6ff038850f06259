// The scenarios of a demo loco.

#include "Shot.h"

#include "common/AppContext.h"
#include "locos/ui/TFrmAufgabenZurLok.h"
#include "store/Handover.h"

FK_SCREENSHOT("TFrmAufgabenZurLok", [](AppContext& c) {
    uebergebeId(c.con, QStringLiteral("DB BR 101"));
    return new TFrmAufgabenZurLok(c);
});
