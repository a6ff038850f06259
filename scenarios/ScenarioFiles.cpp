#include "scenarios/ScenarioFiles.h"

#include "common/ContainedPath.h"
#include "common/FkError.h"
#include "common/PathResolver.h"
#include "store/Settings.h"

#include <optional>

namespace {

QString routesFolder(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes");
}

// A folder text and a name below it, with exactly one separator between them.
QString below(const QString& folder, const QString& name)
{
    const bool separated = folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'));
    return separated ? folder + name : folder + QLatin1Char('\\') + name;
}

enum class Look { LooseOnly, AlsoPacked };

// The route's file below the folder, when the route number is one plain folder name and the loose
// file's path stays inside the folder; then loose first and, when asked, packed in the archives
// from the file's own folder up to the route folder.
ContentFile routeFile(const QString& folder, const QString& routenNummer, const QString& rest, Look look)
{
    if (!isPlainName(routenNummer) || !joinInside(folder, routenNummer + QLatin1Char('\\') + rest))
        return {};
    const QString route = below(folder, routenNummer);
    return look == Look::AlsoPacked ? ContentFile::find(route, rest) : ContentFile::findLoose(route, rest);
}

} // namespace

bool routeMovedOut(const Settings& settings, const QString& routenNummer)
{
    return !routeFile(
        routesFolder(settings.RWVerzeichnis), routenNummer, QStringLiteral("RouteProperties.xml"), Look::AlsoPacked)
                .exists();
}

ContentFile routePictureFile(const Settings& settings, const QString& routenNummer)
{
    const QString bild = QStringLiteral("RouteInformation\\image.png");
    ContentFile eigenes = routeFile(routesFolder(settings.RWVerzeichnis), routenNummer, bild, Look::AlsoPacked);
    if (eigenes.exists())
        return eigenes;
    // Moved-out routes are only ever looked at loose.
    return routeFile(settings.RouteOut, routenNummer, bild, Look::LooseOnly);
}

ContentFile locoPictureFile(const Settings& settings, const QString& lokoHtml)
{
    // The folder is joined to the simulator folder by plain concatenation, so it starts with a
    // separator; without a folder there is no picture to look for.
    QString folder = lokoHtml;
    if (folder.startsWith(QLatin1Char('\\')) || folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (folder.isEmpty())
        return {};
    const QString bild = folder + QStringLiteral("\\image.png");
    if (!joinInside(settings.RWVerzeichnis, bild))
        return {};
    return findAssetFile(settings.RWVerzeichnis, bild);
}

ContentFile scenarioPropertiesFile(
    const QString& rwVerzeichnis, const QString& routenNummer, const QString& scenarioNummer)
{
    if (!isPlainName(scenarioNummer))
        return {};
    return routeFile(routesFolder(rwVerzeichnis), routenNummer,
        QStringLiteral("Scenarios\\") + scenarioNummer + QStringLiteral("\\ScenarioProperties.xml"), Look::AlsoPacked);
}

bool packedOutsideScenarioFolder(const ContentFile& properties, const QString& rwVerzeichnis,
    const QString& routenNummer, const QString& scenarioNummer)
{
    if (!properties.isPacked())
        return false;
    const QString scenarioFolder
        = below(routesFolder(rwVerzeichnis), routenNummer + QStringLiteral("\\Scenarios\\") + scenarioNummer);
    return !liesInside(properties.pathText(), scenarioFolder);
}

QString whereFound(const ContentFile& file)
{
    return file.exists() ? resolvePath(file.pathText()) : QString();
}

QByteArray bytesOrEmpty(const ContentFile& file)
{
    if (!file.exists())
        return {};
    try {
        return file.read();
    } catch (const FkError&) {
        return {};
    }
}
