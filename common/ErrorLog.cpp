#include "common/ErrorLog.h"

#include "common/Cp1252.h"
#include "common/FkError.h"
#include "common/PathResolver.h"
#include "common/Stamps.h"

#include <QFile>

void SchreibeFehlerLog(const QString& programFolder, const QString& message)
{
    QFile file(resolvePath(programFolder + QStringLiteral("ErrorLog.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw FkError(QStringLiteral("E/A-Fehler: %1: %2").arg(file.fileName(), file.errorString()));
    const QByteArray line = toCp1252(stampNow() + QStringLiteral(" >") + message + QStringLiteral("\r\n"));
    if (file.write(line) != line.size())
        throw FkError(QStringLiteral("E/A-Fehler: %1: %2").arg(file.fileName(), file.errorString()));
}
