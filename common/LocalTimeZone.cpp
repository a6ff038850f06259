#include "common/LocalTimeZone.h"

#include <QFileInfo>
#include <QtGlobal>

void loadLocalTimeZoneOnce()
{
#if defined(__GLIBC__)
    // ":" + a path is the library's form for "the zone described by this file".
    const char* systemZone = "/etc/localtime";
    if (qEnvironmentVariableIsEmpty("TZ") && QFileInfo::exists(QString::fromLatin1(systemZone)))
        qputenv("TZ", QByteArray(":") + systemZone);
#endif
}
