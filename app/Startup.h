#pragma once

#include <QString>

class Database;
class Dialogs;

// Whether the SQLite library answers; the program cannot run without it.
bool sqliteVerfuegbar();

// Opens FKD.s3db in the program's folder and makes sure both database files have their tables. A
// backup file that cannot be made ready is reported with a warning; the start goes on without it.
void oeffneDatenbanken(const QString& programFolder, Database& con, Dialogs& dialogs);

// Opens FKD.s3db, announcing and creating it when it is missing. A file that a crash left empty is
// announced and filled the same way; tables missing beside others are created silently. The
// simulator's results file beside it is attached, made anew when it is missing or damaged.
void oeffneHauptdatenbank(const QString& programFolder, Database& con, Dialogs& dialogs);
