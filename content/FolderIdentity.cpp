#include "content/FolderIdentity.h"

#include "common/Platform.h"
#include "content/NativePathText.h"

#include <QDir>
#include <QFileInfo>

bool isSameOrInsideByIdentity(const QString& inner, const QString& outer)
{
    const FileIdentity outerIdentity = outer.isEmpty() ? FileIdentity {} : fileIdentity(fsPathOf(outer));
    if (!outerIdentity.exists || !QDir::isAbsolutePath(inner))
        return false;
    // A folder not made yet lies where the deepest existing folder above it lies.
    QString existing = QDir::cleanPath(inner);
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    // The real place, so that each step up goes to the folder the inner one really lies in.
    QString place = QFileInfo(existing).canonicalFilePath();
    if (place.isEmpty())
        return false;
    for (;;) {
        if (fileIdentity(fsPathOf(place)).sameFileAs(outerIdentity))
            return true;
        const QString parent = QFileInfo(place).path();
        if (parent == place || parent.isEmpty())
            return false;
        place = parent;
    }
}
