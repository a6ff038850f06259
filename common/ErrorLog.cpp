#include "common/ErrorLog.h"

#include "common/Cp1252.h"
#include "common/FkError.h"
#include "common/Stamps.h"

#include <QFile>

void SchreibeFehlerLog(const QString& programFolder, const QString& message)
{
    // The program folder is a real path of this machine, never a stored text.
    QFile file(programFolder + QStringLiteral("ErrorLog.txt"));
    const auto failed = [&file] {
        return FkError(QStringLiteral("E/A-Fehler: %1: %2").arg(file.fileName(), file.errorString()));
    };
    // Unbuffered, so that a full disk shows at the write itself rather than unnoticed when the
    // file is closed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw failed();
    const QByteArray line = toCp1252(stampNow() + QStringLiteral(" >") + message + QStringLiteral("\r\n"));
    if (file.write(line) != line.size())
        throw failed();
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw failed();
}
