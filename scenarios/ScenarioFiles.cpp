#include "scenarios/ScenarioFiles.h"

#include "common/ContainedPath.h"
#include "common/PathResolver.h"
#include "store/Settings.h"

#include <optional>

namespace {

QString routesFolder(const Settings& settings)
{
    return settings.RWVerzeichnis + QStringLiteral("\\Content\\Routes");
}

// The route's file below the folder, when the route number is one plain folder name and the
// result stays inside the folder.
std::optional<QString> routeFile(const QString& folder, const QString& routenNummer, const QString& rest)
{
    if (!isPlainName(routenNummer))
        return std::nullopt;
    return joinInside(folder, routenNummer + QLatin1Char('\\') + rest);
}

QString existingFile(const std::optional<QString>& text)
{
    return text && fileExists(*text) ? resolvePath(*text) : QString();
}

} // namespace

bool routeMovedOut(const Settings& settings, const QString& routenNummer)
{
    const std::optional<QString> properties
        = routeFile(routesFolder(settings), routenNummer, QStringLiteral("RouteProperties.xml"));
    return !properties || !fileExists(*properties);
}

QString routePictureFile(const Settings& settings, const QString& routenNummer)
{
    const QString bild = QStringLiteral("RouteInformation\\image.png");
    const QString eigenes = existingFile(routeFile(routesFolder(settings), routenNummer, bild));
    if (!eigenes.isEmpty())
        return eigenes;
    return existingFile(routeFile(settings.RouteOut, routenNummer, bild));
}

QString locoPictureFile(const Settings& settings, const QString& lokoHtml)
{
    // The folder is joined to the simulator folder by plain concatenation, so it starts with a
    // separator; without a folder there is no picture to look for.
    QString folder = lokoHtml;
    if (folder.startsWith(QLatin1Char('\\')) || folder.startsWith(QLatin1Char('/')))
        folder.remove(0, 1);
    if (folder.isEmpty())
        return {};
    return existingFile(joinInside(settings.RWVerzeichnis, folder + QStringLiteral("\\image.png")));
}
