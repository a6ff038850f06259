#include "routes/RouteFiles.h"

#include "content/ContainedPath.h"
#include "content/ContentFile.h"
#include "content/FileOperations.h"
#include "content/Path.h"
#include "content/PathResolver.h"
#include "content/PictureCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

namespace {

QString routesFolder(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes");
}

// The file of the route below the folder, or an empty text when the number would leave it or there
// is no folder. Only read from, so a route folder that is a link to another disk still counts.
QString routeFile(const QString& folderText, const QString& number, const QString& rest)
{
    if (folderText.isEmpty() || !isPlainName(number))
        return {};
    return joinPathText(folderText, number + rest);
}

const QString kProperties = QStringLiteral("RouteProperties.xml");

// Where a route's description may lie, in the order they are taken.
const QString kDescriptions[] = {
    QStringLiteral("RouteInformation\\De\\Description.html"),
    QStringLiteral("RouteInformation\\de\\Description.html"),
    QStringLiteral("RouteInformation\\En\\Description.html"),
    QStringLiteral("RouteInformation\\en\\Description.html"),
};

// The bytes up to the first line break.
} // namespace

QString routePicturePath(const QString& rwVerzeichnis, const QString& routeOut, const QString& number)
{
    const QString rest = QStringLiteral("\\RouteInformation\\image.png");
    const QString inside = routeFile(routesFolder(rwVerzeichnis), number, rest);
    if (!inside.isEmpty() && fileExists(inside))
        return inside;
    return routeFile(routeOut, number, rest);
}

PictureFile checkPictureFile(const QString& pathText)
{
    if (pathText.isEmpty() || !fileExists(pathText))
        return PictureFile::Missing;
    QFile file(resolvePath(pathText));
    if (!file.open(QIODevice::ReadOnly))
        return PictureFile::NotPng;
    // Only the first line counts; a file without a line break is read to its end.
    QByteArray head;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(4096);
        if (chunk.isEmpty())
            break;
        head += chunk;
        if (chunk.contains('\r') || chunk.contains('\n'))
            break;
    }
    return checkPictureBytes(head);
}

PictureFile checkPictureBytes(const QByteArray& bytes)
{
    return firstLineHoldsPng(bytes) ? PictureFile::Png : PictureFile::NotPng;
}

PictureFile checkPicture(const ContentFile& picture, QByteArray& packedBytes)
{
    packedBytes.clear();
    switch (picture.kind()) {
    case ContentFile::Kind::Missing:
        return PictureFile::Missing;
    case ContentFile::Kind::Loose:
        return checkPictureFile(picture.pathText());
    case ContentFile::Kind::Packed:
        break;
    }
    // An entry that cannot be read is as damaged as one that is no PNG.
    packedBytes = picture.readOrEmpty();
    return checkPictureBytes(packedBytes);
}

ContentFile findRouteProperties(const QString& rwVerzeichnis, const QString& number)
{
    return findRouteFile(rwVerzeichnis, number, kProperties);
}

bool isMovedOut(const QString& rwVerzeichnis, const QString& number)
{
    return !routeInSimulator(rwVerzeichnis, number);
}

QString routePropertiesPath(const QString& rwVerzeichnis, const QString& routeOut, const QString& number)
{
    const QString rest = QStringLiteral("\\RouteProperties.xml");
    const QString inside = routeFile(routesFolder(rwVerzeichnis), number, rest);
    if (!inside.isEmpty() && fileExists(inside))
        return inside;
    return routeFile(routeOut, number, rest);
}

ContentFile findRouteDescription(const QString& rwVerzeichnis, const QString& number)
{
    for (const QString& candidate : kDescriptions) {
        ContentFile found = findRouteFile(rwVerzeichnis, number, candidate);
        if (found.exists())
            return found;
    }
    return {};
}

QString missingDescriptionHint(const QString& number)
{
    return QCoreApplication::translate("RouteFiles", "(HTML-Datei in %1)")
        .arg(QStringLiteral("Content\\Routes\\") + number + QStringLiteral("\\RouteInformation\\De\\Description.html"));
}

QString mapPicturePath(const QString& programFolder, const QString& number)
{
    if (!isPlainName(number))
        return {};
    return programFolder + QStringLiteral("Streckenbilder\\") + number + QStringLiteral(".jpg");
}

bool hasJpgExtension(const QString& fileName)
{
    // The extension starts at the last dot of the name's last component.
    const QString lower = fileName.toLower();
    const qsizetype separator = std::max(lower.lastIndexOf(QLatin1Char('\\')), lower.lastIndexOf(QLatin1Char('/')));
    const qsizetype dot = lower.lastIndexOf(QLatin1Char('.'));
    return dot > separator && lower.mid(dot) == QLatin1String(".jpg");
}

bool copyMapPicture(
    FileOperations& files, const QString& programFolder, const QString& number, const QString& chosenFile)
{
    const QString target = mapPicturePath(programFolder, number);
    if (target.isEmpty())
        return false;
    // Nothing else makes this folder, and the copy needs it.
    const QString folder = programFolder + QStringLiteral("Streckenbilder");
    if (!folderExists(folder) && !QDir().mkpath(resolvePath(folder)))
        return false;
    return files.copyFile(Path::resolved(chosenFile), Path::resolved(target));
}
