/*
 * Turns the Settings folders and the route, loco and scenario numbers from the database into
 * ContentFile lookups through the content layer's find functions. Scenario numbers pass
 * isPlainName before they become part of a path. packedOutsideScenarioFolder builds the scenario
 * folder from the same numbers and tests whether the holding archive's path lies inside it.
 * whereFound resolves the path of a file that exists and gives an empty text otherwise.
 */
#include "scenarios/ScenarioFiles.h"

#include "content/ContainedPath.h"
#include "content/PathResolver.h"
#include "store/Settings.h"

#include <optional>

namespace {

QString routesFolder(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Content\\Routes");
}

} // namespace

bool routeMovedOut(const Settings& settings, const QString& routenNummer)
{
    return !routeInSimulator(settings.RWVerzeichnis, routenNummer);
}

ContentFile routePictureFile(const Settings& settings, const QString& routenNummer)
{
    return findRoutePicture(settings.RWVerzeichnis, settings.RouteOut, routenNummer);
}

ContentFile locoPictureFile(const Settings& settings, const QString& lokoHtml)
{
    return findLocoFile(settings.RWVerzeichnis, lokoHtml, QStringLiteral("\\image.png"));
}

ContentFile scenarioPropertiesFile(
    const QString& rwVerzeichnis, const QString& routenNummer, const QString& scenarioNummer)
{
    // A scenario number that is not a plain folder name gives a default ContentFile rather than a
    // path built from it.
    if (!isPlainName(scenarioNummer))
        return {};
    return findRouteFile(rwVerzeichnis, routenNummer,
        QStringLiteral("Scenarios\\") + scenarioNummer + QStringLiteral("\\ScenarioProperties.xml"));
}

bool packedOutsideScenarioFolder(const ContentFile& properties, const QString& rwVerzeichnis,
    const QString& routenNummer, const QString& scenarioNummer)
{
    // Only a packed file is tested against the scenario folder; a loose one gives false.
    if (!properties.isPacked())
        return false;
    const QString scenarioFolder
        = joinPathText(routesFolder(rwVerzeichnis), routenNummer + QStringLiteral("\\Scenarios\\") + scenarioNummer);
    return !liesInside(properties.pathText(), scenarioFolder);
}

QString whereFound(const ContentFile& file)
{
    return file.exists() ? resolvePath(file.pathText()) : QString();
}
