// The deleted scenarios, with three demo scenarios marked deleted.

#include "Shot.h"

#include "common/AppContext.h"
#include "scenarios/ui/TFrmMakeUndelete.h"
#include "store/Database.h"

FK_SCREENSHOT("TFrmMakeUndelete", [](AppContext& c) {
    c.con.execute(QStringLiteral("UPDATE TblAufgaben SET Deleted = '1', DatensatzAktualisiert = '2024-03-05 21:14:02'"
                                 " WHERE ScenarioNummer IN ('sc-kd-02', 'sc-sw-03', 'sc-sm-03')"));
    return new TFrmMakeUndelete(c);
});
