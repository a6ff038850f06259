#pragma once

#include <QString>

class Database;
class Dialogs;

// Whether the SQLite library answers; the program cannot run without it.
bool sqliteVerfuegbar();

// Opens FKD.s3db in the program's folder, announcing and creating it when it is missing, and
// creates FKD_Backup.s3db silently when that is missing. The simulator's results file beside them is
// attached to the main connection, made anew when it is missing or damaged.
void oeffneDatenbanken(const QString& programFolder, Database& con, Database& conBackup, Dialogs& dialogs);
