#pragma once

#include <QString>

class Database;
class Dialogs;

// The player's further entries (the swap rules) live in a database file of their own beside
// FKD.s3db: FKD.s3db and FKD_Backup.s3db keep their tables exactly, and FKD_Simulator.s3db may be
// rebuilt at any time, so neither may hold something only the player can enter. The file is made
// on demand, when the first entry is written; "Daten Sichern" keeps a copy of it beside
// FKD_Backup.s3db and "Wiederherstellen" brings that copy back.
namespace PlayerFile {

// "FKD_Spieler.s3db" and its backup copy "FKD_Spieler_Backup.s3db".
QString fileName();
QString backupFileName();
// Their places in the program's folder (a path text ending in a separator, as the start gives it).
QString fileIn(const QString& programFolder);
QString backupFileIn(const QString& programFolder);

// Opens the file (creating it when missing) and creates the tables it lacks. Raises DatabaseError.
void open(Database& con, const QString& programFolder);

// At the start: a file lying there that is not a database or that SQLite cannot read is renamed
// aside (never removed, its name gets the date), with a warning naming both names; the next entry
// then makes a new file. A missing file stays missing. Raises FkError when the file cannot be renamed.
void pruefeBeimStart(const QString& programFolder, Dialogs& dialogs);

} // namespace PlayerFile
