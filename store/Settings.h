#pragma once

#include <QString>

class Database;

// The seven path settings of the SystemDaten row, as held in memory.
struct Settings
{
    QString RWVerzeichnis; // simulator folder, no trailing separator
    QString PfadTS; // simulator program file
    QString TextEditor;
    QString BildEditor;
    QString PDFReader;
    QString HTMLEditor;
    QString RouteOut; // folder for moved-out routes, with a trailing separator

    // "select * from Systemdaten", first row; all empty when the table has none.
    static Settings load(Database& con);
};
