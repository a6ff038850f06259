#pragma once

#include <QString>

// Appends one line "yyyy-mm-dd HH:MM:SS >message" with CR LF to ErrorLog.txt in the program's
// folder, creating the file when missing. Raises FkError when the file cannot be written.
void SchreibeFehlerLog(const QString& programFolder, const QString& message);

// While one lives, the lines for its program folder's log are gathered, each stamped when it is
// logged, and appended together: by write(), once 64 KiB are gathered, and at its end. A run that
// logs a line per scenario opens the file a few times instead of once a line. Lines of other
// folders are written at once; a second batch while one lives gathers nothing of its own.
class ErrorLogBatch
{
public:
    explicit ErrorLogBatch(const QString& programFolder);
    // Appends what is still gathered; a failure there is not raised (write() is the place to see it).
    ~ErrorLogBatch();
    ErrorLogBatch(const ErrorLogBatch&) = delete;
    ErrorLogBatch& operator=(const ErrorLogBatch&) = delete;

    // Appends what is gathered; raises FkError as SchreibeFehlerLog does.
    void write();

private:
    bool m_active = false;
};
