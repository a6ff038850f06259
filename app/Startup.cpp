#include "app/Startup.h"

#include "common/Dialogs.h"
#include "content/PathResolver.h"
#include "store/Database.h"
#include "store/Schema.h"
#include "store/SimulatorDatabase.h"

#include <sqlite3.h>

bool sqliteVerfuegbar()
{
    return sqlite3_libversion_number() > 0;
}

void oeffneDatenbanken(const QString& programFolder, Database& con, Database& conBackup, Dialogs& dialogs)
{
    const QString hauptDatei = programFolder + QStringLiteral("FKD.s3db");
    if (fileExists(hauptDatei)) {
        con.open(hauptDatei);
    } else {
        dialogs.message(QStringLiteral("Keine Datenbank gefunden. Datenbank wird erstellt..."));
        con.open(hauptDatei);
        ErstelleDatenbank(con);
    }
    SimulatorDatabase::attach(con);
    const QString backupDatei = programFolder + QStringLiteral("FKD_Backup.s3db");
    if (!fileExists(backupDatei)) {
        conBackup.open(backupDatei);
        ErstelleBackupDatenbank(conBackup);
    }
}
