/*
 * Collects every message in ErrorLog.txt in the program folder into a set, decoding the file as
 * CP1252 and cutting it into lines at CRLF.
 */
#include "common/LoggedMessages.h"

#include "common/Cp1252.h"

#include <QFile>

QSet<QString> loggedMessages(const QString& programFolder)
{
    QSet<QString> messages;
    QFile file(programFolder + QStringLiteral("ErrorLog.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    // Each line is "yyyy-mm-dd HH:MM:SS >message"; the stamp holds no " >".
    const QString marker = QStringLiteral(" >");
    for (const QString& line : fromCp1252(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(marker);
        // A line without the marker is passed over, and repeated messages collapse into one entry
        // of the set.
        if (at >= 0)
            messages.insert(line.mid(at + marker.size()));
    }
    return messages;
}
