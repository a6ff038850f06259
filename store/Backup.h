#pragma once

#include <QString>

class Database;
class Dialogs;

// How a backup or restore ended, so that the main window knows whether to refresh its overview.
enum class SicherungsErgebnis {
    KeineDaten, // the backup found no scenario and did nothing
    Abgelehnt, // the question was answered "Nein"
    Erledigt,
    Fehlgeschlagen, // an error box said what failed; nothing was changed
};

// The backup database beside FKD.s3db in the program's folder.
QString backupDateiIn(const QString& programFolder);

// Copies the player's own entries (the rows whose marker column is filled) of FKD.s3db into the
// backup database after asking. The three backup tables are rewritten in one transaction, and the
// backup date is renewed only once that has committed, so a failure keeps the previous backup and
// its date as they were. Opens conBackup on the backup file unless it is open already.
SicherungsErgebnis BackupSichern(Database& con, Database& conBackup, const QString& programFolder, Dialogs& dialogs);

// Writes the saved entries back into the rows of FKD.s3db that have the same key, after asking;
// saved rows without such a row are passed over. Applied in one transaction: whole or not at all.
SicherungsErgebnis Wiederherstellen(Database& con, Database& conBackup, const QString& programFolder, Dialogs& dialogs);
