#include "app/Startup.h"

#include "common/Dialogs.h"
#include "common/FkError.h"
#include "content/PathResolver.h"
#include "store/Backup.h"
#include "store/Database.h"
#include "store/PlayerFile.h"
#include "store/Schema.h"
#include "store/SimulatorDatabase.h"

#include <sqlite3.h>

#include <QCoreApplication>

bool sqliteVerfuegbar()
{
    return sqlite3_libversion_number() > 0;
}

void oeffneDatenbanken(const QString& programFolder, Database& con, Dialogs& dialogs)
{
    oeffneHauptdatenbank(programFolder, con, dialogs);
    // The start never fails for the backup file: without it only backup and restore cannot work,
    // and both prepare the file again themselves.
    try {
        stelleBackupDateiBereit(con, programFolder, dialogs);
    } catch (const FkError& e) {
        dialogs.warning(QCoreApplication::translate("Startup",
                            "Die Sicherungsdatei kann nicht bereitgestellt werden; das Programm startet ohne sie.\r\n")
            + e.message());
    }
    // Nor for the player file: a damaged one is set aside, and only the swap rules wait for a new one.
    try {
        PlayerFile::pruefeBeimStart(programFolder, dialogs);
    } catch (const FkError& e) {
        dialogs.warning(e.message());
    }
}

void oeffneHauptdatenbank(const QString& programFolder, Database& con, Dialogs& dialogs)
{
    const QString hauptDatei = programFolder + QStringLiteral("FKD.s3db");
    const QString ankuendigung
        = QCoreApplication::translate("Startup", "Keine Datenbank gefunden. Datenbank wird erstellt...");
    if (!fileExists(hauptDatei)) {
        dialogs.message(ankuendigung);
        con.open(hauptDatei);
    } else {
        con.open(hauptDatei);
        if (con.count(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")) == 0)
            dialogs.message(ankuendigung);
    }
    createMissingTables(con, mainTableStatements());
    SimulatorDatabase::attach(con);
}
