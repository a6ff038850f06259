#pragma once

#include <QString>

class Database;
class Dialogs;

// How a backup or restore ended, so that the main window knows whether to refresh its overview.
enum class SicherungsErgebnis {
    KeineDaten, // the backup found no scenario, or the restore no backup, and did nothing
    Abgelehnt, // the question was answered "Nein"
    Erledigt,
    Fehlgeschlagen, // an error box said what failed; nothing was changed
};

// The backup database beside FKD.s3db in the program's folder.
QString backupDateiIn(const QString& programFolder);

// Whether a file can be a database: an empty file is an empty database to SQLite, anything else
// must begin with SQLite's header. Raises FkError when the file cannot be read.
bool istDatenbankDatei(const QString& realFile);

// Renames an unusable database file aside, never removing it: "FKD_Backup.s3db" becomes
// "FKD_Backup (defekt 2024-03-05 14-07-09).s3db". A journal beside it goes along: left behind,
// SQLite would play it into the new file. Returns the new name; raises FkError when the rename fails.
QString legeDateiBeiseite(const QString& realFile);

// Makes sure the backup file is a database with its three tables: a missing file is created, missing
// tables are created in one transaction, and a file that is not a database or that SQLite cannot
// read (cut short, zeros behind its header) is renamed aside, never removed (its name gets the
// date), and replaced by a new one, with a warning. When the file holds none of the tables there is
// no backup, and the backup date in FKD.s3db is cleared so that nobody is told of one. Returns
// whether a backup was found. Opens the file and closes it again.
bool stelleBackupDateiBereit(Database& con, const QString& programFolder, Dialogs& dialogs);

// Copies the player's own entries (the rows whose marker column is filled) of FKD.s3db into the
// backup database after asking; the question names how many entries replace how many of the backup
// and its date. When the new set has less than half the backup's rows (as after a rebuilt FKD.s3db),
// the backup file is first copied beside it ("FKD_Backup (vorher).s3db", numbered when taken), which
// the question and the closing message name. The three backup tables are rewritten in one
// transaction, and the backup date is renewed only once that has committed, so a failure keeps the
// previous backup and its date as they were. The backup file is opened for this backup alone:
// whatever file lies there now is the one written, and nothing holds it afterwards.
SicherungsErgebnis BackupSichern(Database& con, const QString& programFolder, Dialogs& dialogs);

// Writes the saved entries back into the rows of FKD.s3db that have the same key, after asking;
// saved rows without such a row are passed over. Applied in one transaction: whole or not at all.
// Reads the backup file as it lies there now and closes it after.
SicherungsErgebnis Wiederherstellen(Database& con, const QString& programFolder, Dialogs& dialogs);
