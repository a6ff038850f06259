#pragma once

#include <QString>

// Names of the file system meet the database, which holds Windows-1252 texts: a name with a
// character outside that code page would be stored with "?" in its place and never found again.

// Whether the text survives the way into the database and back unchanged.
bool storableInCp1252(const QString& text);

// The text with every character that Windows-1252 lacks written as <U+XXXX>, so that the error log
// (a Windows-1252 file) names it unmistakably.
QString loggableName(const QString& text);
