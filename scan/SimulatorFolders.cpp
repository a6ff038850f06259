#include "scan/SimulatorFolders.h"

#include "common/ContainedPath.h"
#include "common/Cp1252.h"
#include "common/ErrorLog.h"
#include "common/FkError.h"
#include "common/PathResolver.h"

namespace {

// The name with every character that Windows-1252 lacks written as <U+XXXX>, so that the error log
// (a Windows-1252 file) names it unmistakably.
QString loggableName(const QString& name)
{
    QString shown;
    for (const char32_t c : name.toUcs4()) {
        if (c <= 0xFFFF && (c == U'?' || cp1252Code(QChar(char16_t(c))) != '?'))
            shown += QChar(char16_t(c));
        else
            shown += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}

bool storable(const QString& name)
{
    return fromCp1252(toCp1252(name)) == name;
}

QString passOverReason(const ListedFolder& folder, const QString& realFolder, const QString& rwVerzeichnis)
{
    if (!folder.decodable)
        return QStringLiteral("Der Name ist in der Kodierung des Dateisystems ungültig");
    if (!storable(folder.name))
        return QStringLiteral("Der Name enthält Zeichen, die die Datenbank nicht speichern kann");
    if (!isPlainName(folder.name))
        return QStringLiteral("Der Name ist kein einfacher Ordnername");
    if (folder.link && !liesInside(realFolder + QLatin1Char('/') + folder.name, rwVerzeichnis))
        return QStringLiteral("Der Ordner verweist aus dem Ordner %1 hinaus").arg(rwVerzeichnis);
    return {};
}

} // namespace

QList<Unterordner> LeseUnterordner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& ordner)
{
    const FolderListing listing = resolver.listSubfolders(ordner);
    if (!listing.error.isEmpty())
        throw FkError(QStringLiteral("Der Ordner %1 kann nicht gelesen werden: %2").arg(ordner, listing.error));
    QList<Unterordner> result;
    if (listing.folders.empty())
        return result;
    const QString realFolder = resolver.resolve(ordner);
    result.reserve(qsizetype(listing.folders.size()));
    for (const ListedFolder& folder : listing.folders) {
        const QString reason = passOverReason(folder, realFolder, rwVerzeichnis);
        if (reason.isEmpty()) {
            result.append({ folder.name, QString() });
        } else {
            result.append({ folder.name,
                QStringLiteral("Ordner ") + ordner + loggableName(folder.name) + QStringLiteral(" übergangen: ")
                    + reason });
        }
    }
    return result;
}

void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes, int& passedOverFolders)
{
    for (const Unterordner& ordner : LeseUnterordner(resolver, rwVerzeichnis, routenOrdner)) {
        if (!ordner.passOverLine.isEmpty()) {
            ++passedOverFolders;
            SchreibeFehlerLog(programFolder, ordner.passOverLine);
            continue;
        }
        const QString& name = ordner.name;
        if (resolver.fileExists(rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + name
                + QStringLiteral("\\RouteProperties.xml"))) {
            liste.append(name);
        } else {
            ++skippedRoutes;
            SchreibeFehlerLog(programFolder,
                QStringLiteral("In Route ") + name + QStringLiteral(" existiert keine RouteProperties.xml"));
        }
    }
}
