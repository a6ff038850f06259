#pragma once

#include <QStringList>

class Database;

// The CREATE statements of FKD.s3db and FKD_Backup.s3db, each made of its lines joined by line
// breaks. Stored databases were made with exactly these texts; they must not change.
QStringList mainTableStatements();
QStringList backupTableStatements();

// Creates the tables of FKD.s3db on an open, empty database. Inserts no rows.
void ErstelleDatenbank(Database& con);
// Creates the tables of FKD_Backup.s3db on an open, empty database.
void ErstelleBackupDatenbank(Database& conBackup);

// Creates those of the tables that the open database lacks, all in one transaction, so that a crash
// leaves either none or all of them. Returns how many were created.
int createMissingTables(Database& con, const QStringList& statements);
