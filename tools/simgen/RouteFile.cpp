/*
 * Builds a route's properties XML and the HTML description page for that route.
 * routePropertiesFile seeds one Random from spec.fillSeed and takes every id, coordinate and
 * preload pick from it in a fixed order, so the same spec always yields the same bytes. The
 * helpers skies and mapProjection write their blocks into the same XmlOut. mapProjection also
 * draws from the same generator, so reordering the calls shifts every later value. The finished
 * text then passes through withLineEnds with the spec's line-end choice, while
 * routeDescriptionHtml draws nothing random and builds its page by plain concatenation.
 */
#include "RouteFile.h"

namespace simgen {

namespace {

void skies(XmlOut& out, const RouteSpec& spec)
{
    // Each season gets a sky blueprint under the theme's provider and product, and the loop below
    // writes them in this spring-to-winter order.
    static constexpr std::pair<QByteArrayView, QByteArrayView> seasons[] = {
        { "SpringSkyBlueprint", "TimeOfDay\\Spring.xml" },
        { "SummerSkyBlueprint", "TimeOfDay\\Summer.xml" },
        { "AutumnSkyBlueprint", "TimeOfDay\\Autumn.xml" },
        { "WinterSkyBlueprint", "TimeOfDay\\Winter.xml" },
    };
    out.open(1, "Skies");
    out.open(2, "cRouteBlueprint-sSkies");
    for (const auto& [element, path] : seasons)
        out.absoluteBlueprint(3, element, spec.theme->provider, spec.theme->product, path);
    out.close(2, "cRouteBlueprint-sSkies");
    out.close(1, "Skies");
}

void mapProjection(XmlOut& out, Random& random)
{
    out.open(1, "MapProjection");
    // Both owner and projection ids come from 100000000..900000000 inclusive, drawn before the
    // coordinates.
    out.openWithId(2, "cMapProjectionOwner", quint32(random.between(100000000, 900000000)));
    out.open(3, "MapProjection");
    out.openWithId(4, "cUTMMapProjection", quint32(random.between(100000000, 900000000)));
    out.open(5, "Origin");
    out.open(6, "sGeoPosition");
    out.number(7, "Lat", "sFloat64", 47.0 + random.unit() * 7.0);
    out.number(7, "Long", "sFloat64", 6.0 + random.unit() * 9.0);
    out.close(6, "sGeoPosition");
    out.close(5, "Origin");
    out.open(5, "MapOffset");
    out.open(6, "sMapCoords");
    // Easting spans [-200000, 200000) and northing [5.2e6, 6.2e6); the zone number below is 31, 32
    // or 33.
    out.number(7, "Easting", "sFloat64", -200000.0 + random.unit() * 400000.0);
    out.number(7, "Northing", "sFloat64", 5.2e6 + random.unit() * 1.0e6);
    out.close(6, "sMapCoords");
    out.close(5, "MapOffset");
    out.value(5, "ZoneNumber", "sInt32", QByteArray::number(random.between(31, 33)));
    out.value(5, "ZoneLetter", "cDeltaString", "U");
    out.close(4, "cUTMMapProjection");
    out.close(3, "MapProjection");
    out.close(2, "cMapProjectionOwner");
    out.close(1, "MapProjection");
}

} // namespace

QByteArray routePropertiesFile(const RouteSpec& spec)
{
    // Seeded here, so the call order below fixes every drawn value: inserting or moving a draw
    // changes every id and pick after it.
    Random random(spec.fillSeed);
    const RouteTheme& theme = *spec.theme;
    // The size argument grows by 200 bytes per preload set, e.g. 10 sets give 10192.
    XmlOut out(8192 + spec.preloadSets * 200);

    out.line(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.line(0,
        "<cRouteProperties xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\" d:id=\""
            + QByteArray::number(random.between(10000000, 900000000)) + "\">");
    out.guid(1, "ID", spec.guid);
    out.localised(1, "DisplayName", spec.displayName, Guid::make(random));
    out.value(1, "InfrastructureModified", "bool", "1");
    out.absoluteBlueprint(
        1, "BlueprintID", theme.provider, theme.product, "TemplateRoutes\\" + QByteArray(theme.product) + ".xml");
    skies(out, spec);
    out.absoluteBlueprint(1, "WeatherBlueprint", theme.provider, theme.product, "Weather\\Cloudy.xml");
    out.absoluteBlueprint(1, "TerrainBlueprint", theme.provider, theme.product, "Environment\\Terrain\\Terrain.xml");
    out.absoluteBlueprint(1, "MapBlueprint", theme.provider, theme.product, "System\\Map\\map.xml");
    out.value(1, "LockCounter", "sUInt32", "1");
    out.value(1, "Locked", "bool", "0");
    mapProjection(out, random);

    out.open(1, "RBlueprintSetPreLoad");
    // The theme's own set is the first preload entry and counts toward preloadSets, so the loop
    // starts at 1: 10 gives the theme set plus 9 loco sets picked with repeats allowed, and 0 or 1
    // gives only the theme set.
    out.blueprintSet(2, theme.provider, theme.product, quint32(random.between(100000000, 900000000)));
    const std::span<const Loco> locos = regularLocos();
    for (int i = 1; i < spec.preloadSets; ++i) {
        const Loco& loco = random.pick(locos);
        out.blueprintSet(2, loco.provider, loco.product, quint32(random.between(100000000, 900000000)));
    }
    out.close(1, "RBlueprintSetPreLoad");

    // German whenever the German display name is non-empty, otherwise English.
    out.value(1, "AuthoredLanguage", "cDeltaString", spec.displayName.german.isEmpty() ? "en" : "de");
    out.number(1, "Version", "sFloat32", 1.0);
    out.number(1, "TimeZone", "sFloat32", 0.0);
    out.number(1, "SummerTime", "sFloat32", 3600.0);
    out.value(1, "HasTimeZoneSet", "bool", "0");
    out.value(1, "HasSpeedsigns", "bool", "1");
    out.value(1, "WorkshopId", "sUInt64", "0");
    out.value(1, "WorkshopBy", "sUInt64", "0");
    out.value(1, "WorkshopTags", "cDeltaString", "");
    out.line(0, "</cRouteProperties>");
    return withLineEnds(out.take(), spec.lineEnds);
}

QByteArray routeDescriptionHtml(const RouteSpec& spec, bool german, const QByteArray& pictureName)
{
    // The German title is used only when asked for and present, so a route without German text
    // still gets an English title on a German page.
    const QByteArray title
        = german && !spec.displayName.german.isEmpty() ? spec.displayName.german : spec.displayName.english;
    QByteArray stations;
    for (const char* station : spec.theme->stations)
        stations += QByteArray("<li>") + station + "</li>\n";
    const QByteArray intro
        = german ? "Die Strecke führt über folgende Bahnhöfe:" : "The route runs through these stations:";
    QByteArray picture;
    // Without a picture name no picture paragraph is written; with one, the title doubles as the
    // alt text.
    if (!pictureName.isEmpty())
        picture = "<p><img src=\"" + pictureName + "\" alt=\"" + title + "\"></p>\n";
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + title
        + "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n<p>" + intro + "</p>\n<ul>\n" + stations + "</ul>\n"
        + picture + "</body>\n</html>\n";
}

} // namespace simgen
