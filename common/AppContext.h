#pragma once

#include <QString>

class Database;
class Dialogs;
class WindowOpener;
struct Settings;

// What every window needs from the running program: the program's folder (a path text ending in a
// separator), the main connection, the path settings in memory, the dialog interface and the
// opener of windows that live in another folder.
struct AppContext
{
    QString programFolder;
    Database& con;
    Settings& settings;
    Dialogs& dialogs;
    WindowOpener* opener = nullptr;

    QString mainDatabaseFile() const { return programFolder + QStringLiteral("FKD.s3db"); }
    QString backupDatabaseFile() const { return programFolder + QStringLiteral("FKD_Backup.s3db"); }
};
