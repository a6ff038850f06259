#pragma once

#include <QString>

class Database;
class Dialogs;
struct Settings;

// The texts of the configuration window's six fields, taken as typed (no trimming).
struct KonfigFelder
{
    QString railworksPfad; // the simulator's program file (PfadTS)
    QString routesOut; // folder for moved-out routes (RouteOut)
    QString textEditor;
    QString bildEditor;
    QString pdfReader;
    QString htmlEditor;
};

// What became of a press on "Speichern".
enum class SpeicherErgebnis {
    Gespeichert, // saved and announced; the window closes
    Unvollstaendig, // something is missing; the window stays open for the user
    Abgebrochen // the user gave up; the window closes without saving
};

// RWVerzeichnis for a simulator program path: its folder part without a trailing separator, except
// that a program directly in a drive's root keeps it ("C:\RailWorks.exe" gives "C:\").
QString simulatorOrdner(const QString& programmPfad);

// RouteOut is always stored with a trailing separator; a backslash is added when it has none.
QString mitAbschlusstrenner(const QString& ordner);

// Fills the fields from the settings row ("select * from Systemdaten"); empty fields when there is
// none. RWVerzeichnis of the row goes into the settings in memory.
KonfigFelder leseKonfigFelder(Database& con2, Settings& settings);

// Checks the fields, asks about missing program paths, creates the folder for moved-out routes
// when missing and replaces the settings row. RWVerzeichnis in memory follows a successful save.
// Refused with a message: a path with characters Windows-1252 cannot store, a simulator path or a
// folder for moved-out routes without its full path, and such a folder that is, contains or lies
// in the simulator's folder or the program's folder (programmOrdner).
SpeicherErgebnis speichereKonfiguration(
    Database& con2, Settings& settings, Dialogs& dialogs, const KonfigFelder& felder, const QString& programmOrdner);
