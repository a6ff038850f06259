#include "scan/SimulatorFolders.h"

#include "common/Cp1252Names.h"
#include "common/ErrorLog.h"
#include "common/FkError.h"
#include "content/ContainedPath.h"
#include "content/PathResolver.h"
#include "content/RouteArchives.h"

namespace {

// Printable ASCII is spelled alike in Windows-1252: most names need no round trip through it.
bool printableAscii(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

// Only the name is judged: a link the player made (say, to routes kept on another drive) is read
// like a real folder, as the simulator reads it.
QString passOverReason(const ListedFolder& folder)
{
    if (!folder.decodable)
        return QStringLiteral("Der Name ist in der Kodierung des Dateisystems ungültig");
    if (!printableAscii(folder.name) && !storableInCp1252(folder.name))
        return QStringLiteral("Der Name enthält Zeichen, die die Datenbank nicht speichern kann");
    if (!isPlainName(folder.name))
        return QStringLiteral("Der Name ist kein einfacher Ordnername");
    return {};
}

Unterordner judged(const QString& ordner, const ListedFolder& folder)
{
    const QString reason = passOverReason(folder);
    if (reason.isEmpty())
        return { folder.name, QString() };
    return { folder.name,
        QStringLiteral("Ordner ") + ordner + loggableName(folder.name) + QStringLiteral(" übergangen: ") + reason };
}

} // namespace

QList<Unterordner> LeseUnterordner(PathResolver& resolver, const QString& ordner)
{
    const FolderListing listing = resolver.listSubfolders(ordner);
    if (!listing.error.isEmpty())
        throw FkError(QStringLiteral("Der Ordner %1 kann nicht gelesen werden: %2").arg(ordner, listing.error));
    QList<Unterordner> result;
    if (listing.folders.empty())
        return result;
    result.reserve(qsizetype(listing.folders.size()));
    for (const ListedFolder& folder : listing.folders)
        result.append(judged(ordner, folder));
    return result;
}

Unterordner namedSubfolder(const QString& ordner, const QString& name)
{
    ListedFolder folder;
    folder.name = name;
    folder.decodable = true;
    return judged(ordner, folder);
}

void LeseRoutenOrdner(PathResolver& resolver, const QString& rwVerzeichnis, const QString& programFolder,
    const QString& routenOrdner, QStringList& liste, int& skippedRoutes, int& passedOverFolders,
    PackedRoutes& packedRoutes)
{
    for (const Unterordner& ordner : LeseUnterordner(resolver, routenOrdner)) {
        if (!ordner.passOverLine.isEmpty()) {
            ++passedOverFolders;
            SchreibeFehlerLog(programFolder, ordner.passOverLine);
            continue;
        }
        const QString& name = ordner.name;
        const QString properties
            = rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + name + QStringLiteral("\\RouteProperties.xml");
        if (resolver.fileExists(properties)) {
            liste.append(name);
            continue;
        }
        // Only a route without its loose file has its archives opened here; the readers of the
        // scenarios open those of the others, away from this thread.
        auto archives = std::make_shared<const RouteArchives>(
            resolver, rwVerzeichnis + QStringLiteral("\\Content\\Routes\\") + name);
        for (const QString& problem : archives->problems())
            SchreibeFehlerLog(programFolder, problem);
        if (archives->routeProperties(resolver).kind == PropertiesPlace::Kind::Packed) {
            liste.append(name);
            packedRoutes.insert(name, std::move(archives));
        } else {
            ++skippedRoutes;
            SchreibeFehlerLog(programFolder,
                QStringLiteral("In Route ") + name + QStringLiteral(" existiert keine RouteProperties.xml"));
        }
    }
}
