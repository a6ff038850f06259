/*
 * Lets an action go on only when TblAufgaben holds at least one row; otherwise it warns that
 * nothing has been updated yet.
 */
#include "app/Navigation.h"

#include "common/AppContext.h"
#include "common/Dialogs.h"
#include "store/Database.h"
#include "store/Settings.h"

#include <QCoreApplication>

bool datenVorhanden(AppContext& context)
{
    if (context.con.count(QStringLiteral("SELECT COUNT(*) FROM TblAufgaben")) > 0)
        return true;
    context.dialogs.warning(QCoreApplication::translate("Navigation", "Es wurden noch keine Daten Aktualisiert."));
    return false;
}
