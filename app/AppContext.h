#pragma once

#include "store/Database.h"
#include "store/Settings.h"

class Dialogs;

// What every window needs from the running program: the program's folder (a path text ending in a
// separator), the main connection, the path settings in memory and the dialog interface.
struct AppContext
{
    QString programFolder;
    Database& con;
    Settings& settings;
    Dialogs& dialogs;

    QString mainDatabaseFile() const { return programFolder + QStringLiteral("FKD.s3db"); }
    QString backupDatabaseFile() const { return programFolder + QStringLiteral("FKD_Backup.s3db"); }
};
