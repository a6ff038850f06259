#pragma once

#include <QString>

// Appends one line "yyyy-mm-dd HH:MM:SS >message" with CR LF to ErrorLog.txt in the program's
// folder, creating the file when missing. Raises FkError when the file cannot be written.
void SchreibeFehlerLog(const QString& programFolder, const QString& message);
