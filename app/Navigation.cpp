#include "app/Navigation.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "common/Dialogs.h"
#include "store/Database.h"

bool datenVorhanden(AppContext& context)
{
    if (context.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")) > 0)
        return true;
    context.dialogs.warning(QStringLiteral("Es wurden noch keine Daten Aktualisiert."));
    return false;
}
