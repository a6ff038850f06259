/*
 * Writes a scenario's properties XML from a ScenarioSpec. The tail is rendered first into its own
 * buffer so its length is known before padding. The body then gets the header fields, one entry
 * per driver, the required and preload blueprint sets, the map marker, and NamedEntity padding
 * until body plus tail come near spec.targetBytes, after which the tail is appended. Every random
 * id, coordinate and name comes from one Random seeded with fillSeed and drawn in write order,
 * tail first, so identical specs give identical files. Line ends are converted only at the very
 * end.
 */
#include "ScenarioFile.h"

#include <QSet>

namespace simgen {

namespace {

using Set = std::pair<QByteArray, QByteArray>; // provider and product

// The range 100000000..1900000000 stays below the int limit, as between takes int bounds.
quint32 entityId(Random& random)
{
    return quint32(random.between(100000000, 1900000000));
}

// Keeps each distinct provider-and-product pair of the drivers' locos in first-seen order; two
// drivers on the same set add one entry. Every driver needs a non-null loco here.
QList<Set> setsOf(const ScenarioSpec& spec)
{
    QList<Set> sets;
    for (const Driver& driver : spec.drivers) {
        const Set set { driver.loco->provider, driver.loco->product };
        if (!sets.contains(set))
            sets.append(set);
    }
    return sets;
}

void driverEntry(XmlOut& out, const Driver& driver, PlayerMarker marker, Random& random)
{
    // 62 lines, in the simulator's order: the scan counts back from the player line.
    out.openWithId(2, "sDriverFrontEndDetails", entityId(random));
    out.localised(3, "ServiceName", driver.serviceName, Guid::make(random));
    out.localised(3, "LocoName", driver.locoName, Guid::make(random));
    out.absoluteBlueprint(3, "LocoBP", driver.loco->provider, driver.loco->product, driver.loco->blueprint);
    out.localised(3, "StartLocation", driver.startLocation, Guid::make(random));
    out.value(3, "LocoClass", "cDeltaString", driver.loco->locoClass);
    out.value(3, "LocoAuthor", "cDeltaString", driver.loco->author);
    out.value(3, "FilePath", "cDeltaString", driver.loco->filePath());
    out.number(3, "Longitude", "sFloat64", driver.longitude);
    out.number(3, "Latitude", "sFloat64", driver.latitude);
    out.number(3, "Height", "sFloat32", driver.height);
    // A non-player always writes 0, and so does the player under Zero; One writes 1 on one line,
    // while SplitOverLines puts the value and the closing tag on separate lines.
    if (!driver.player || marker == PlayerMarker::Zero) {
        out.value(3, "PlayerDriver", "bool", "0");
    } else if (marker == PlayerMarker::One) {
        out.value(3, "PlayerDriver", "bool", "1");
    } else {
        out.line(3, "<PlayerDriver d:type=\"bool\">1");
        out.line(3, "</PlayerDriver>");
    }
    out.close(2, "sDriverFrontEndDetails");
}

// One axis of a far coordinate: an integer route distance in -40..40 and a tile distance in [0,
// 1024).
void farCoordinate(XmlOut& out, int depth, QByteArrayView axis, Random& random)
{
    out.open(depth, axis);
    out.open(depth + 1, "cFarCoordinate");
    out.open(depth + 2, "RouteCoordinate");
    out.open(depth + 3, "cRouteCoordinate");
    out.value(depth + 4, "Distance", "sInt32", QByteArray::number(random.between(-40, 40)));
    out.close(depth + 3, "cRouteCoordinate");
    out.close(depth + 2, "RouteCoordinate");
    out.open(depth + 2, "TileCoordinate");
    out.open(depth + 3, "cTileCoordinate");
    out.number(depth + 4, "Distance", "sFloat32", random.unit() * 1024.0);
    out.close(depth + 3, "cTileCoordinate");
    out.close(depth + 2, "TileCoordinate");
    out.close(depth + 1, "cFarCoordinate");
    out.close(depth, axis);
}

// The scenario marker the editor places on the map.
void gizmo(XmlOut& out, Random& random)
{
    // Each numbered element draws its id in nesting order, so the marker takes six ids plus one
    // guid from the generator.
    out.open(1, "Gizmo");
    out.openWithId(2, "cOwnedEntity", entityId(random));
    out.open(3, "Component");
    out.openWithId(4, "cEditorSceneryRender", entityId(random));
    out.value(5, "DetailLevel", "sInt32", "10");
    out.value(5, "Global", "bool", "0");
    out.value(5, "Saved", "bool", "1");
    out.value(5, "Palette0Index", "sUInt8", "0");
    out.value(5, "Palette1Index", "sUInt8", "0");
    out.value(5, "Palette2Index", "sUInt8", "0");
    out.close(4, "cEditorSceneryRender");
    out.openWithId(4, "cPosOri", entityId(random));
    out.line(5,
        "<Scale d:numElements=\"4\" d:elementType=\"sFloat32\" d:precision=\"string\">1.0000000 1.0000000 "
        "1.0000000 0.0000000</Scale>");
    out.open(5, "RFarMatrix");
    out.openWithId(6, "cFarMatrix", entityId(random));
    out.number(7, "Height", "sFloat32", 40.0 + random.unit() * 600.0);
    out.line(7,
        "<RXAxis d:numElements=\"4\" d:elementType=\"sFloat32\" d:precision=\"string\">1.0000000 0.0000000 "
        "0.0000000 0.0000000</RXAxis>");
    out.line(7,
        "<RYAxis d:numElements=\"4\" d:elementType=\"sFloat32\" d:precision=\"string\">0.0000000 1.0000000 "
        "0.0000000 0.0000000</RYAxis>");
    out.line(7,
        "<RZAxis d:numElements=\"4\" d:elementType=\"sFloat32\" d:precision=\"string\">0.0000000 0.0000000 "
        "1.0000000 0.0000000</RZAxis>");
    out.open(7, "RFarPosition");
    out.openWithId(8, "cFarVector2", entityId(random));
    farCoordinate(out, 9, "X", random);
    farCoordinate(out, 9, "Z", random);
    out.close(8, "cFarVector2");
    out.close(7, "RFarPosition");
    out.close(6, "cFarMatrix");
    out.close(5, "RFarMatrix");
    out.close(4, "cPosOri");
    out.openWithId(4, "cScriptComponent", entityId(random));
    out.value(5, "DebugDisplay", "bool", "1");
    out.value(5, "StateName", "cDeltaString", "");
    out.close(4, "cScriptComponent");
    out.close(3, "Component");
    out.absoluteBlueprint(
        3, "BlueprintID", "Kuju", "RailSimulatorCore", "Editor\\Gizmo\\Scenario Markers\\Standard Scenario Marker.xml");
    // The reskin blueprint is written with empty provider, product and path.
    out.absoluteBlueprint(3, "ReskinBlueprintID", "", "", "");
    out.value(3, "Name", "cDeltaString", "Standard Scenario Marker");
    out.guid(3, "EntityID", Guid::make(random));
    out.close(2, "cOwnedEntity");
    out.close(1, "Gizmo");
}

// A named place of the route; these lists make up most of a large properties file.
void namedEntity(XmlOut& out, const ScenarioSpec& spec, Random& random)
{
    // Turns a station into an identifier, e.g. "Bad Ems (Ost)" becomes "Bad_Ems_Ost", then adds
    // "_Gl" with a track 1..12 or "_Sig", then a direction.
    QByteArray name = QByteArray(random.pick(spec.stations)).replace(' ', '_').replace('(', "").replace(')', "");
    name += random.percent(50) ? "_Gl" + QByteArray::number(random.between(1, 12)) : QByteArray("_Sig");
    const QByteArray direction = random.percent(50) ? "N" : "S";
    // With Mixed line ends about 15% of names put kBareLineFeed on both sides of the direction, so
    // those values span lines.
    if (spec.lineEnds == LineEnds::Mixed && random.percent(15))
        name += '_' + QByteArray(1, kBareLineFeed) + direction + kBareLineFeed;
    else
        name += '_' + direction;

    out.openWithId(2, "cScenarioProperties-cGuidToNameMapping", entityId(random));
    out.guid(3, "Guid", Guid::make(random));
    out.value(3, "Name", "cDeltaString", name);
    out.close(2, "cScenarioProperties-cGuidToNameMapping");
}

// Ends with the closing root tag; its MD5 value is a fresh guid's text without dashes,
// upper-cased.
QByteArray tail(Random& random)
{
    XmlOut out(2048);
    out.line(1, "<Condition/>");
    out.line(1, "<DeferredEvent/>");
    out.line(1, "<CheckedCondition/>");
    out.open(1, "CareerRules");
    out.line(2, "<d:nil/>");
    out.close(1, "CareerRules");
    out.value(1, "MD5", "cDeltaString", Guid::make(random).text().replace('-', "").toUpper());
    out.line(1, "<MessageEvent/>");
    out.value(1, "SimpleControlsOnly", "bool", "0");
    out.value(1, "ExpertControlsOnly", "bool", "0");
    out.line(1, "<LocksScenario/>");
    out.line(1, "<StartDestString/>");
    out.line(1, "<TemplateStartDestMapping/>");
    out.value(1, "IsTemplateGenerated", "bool", "0");
    out.guid(1, "TemplateScenarioGUID", Guid());
    out.value(1, "WorkshopId", "sUInt64", "0");
    out.value(1, "WorkshopBy", "sUInt64", "0");
    out.value(1, "WorkshopTags", "cDeltaString", "");
    out.value(1, "StartInCab", "bool", "0");
    out.value(1, "IsClonedDLC", "bool", "0");
    out.number(1, "StartLongitude", "sFloat64", 0.0);
    out.number(1, "StartLatitude", "sFloat64", 0.0);
    out.number(1, "StartHeight", "sFloat32", 0.0);
    out.value(1, "QuickDriveStartName", "cDeltaString", "");
    out.value(1, "QuickDriveEndName", "cDeltaString", "");
    out.value(1, "QuickDrivePlayerConsistName", "cDeltaString", "");
    out.line(0, "</cScenarioProperties>");
    return out.take();
}

} // namespace

QByteArray scenarioPropertiesFile(const ScenarioSpec& spec)
{
    Random random(spec.fillSeed);
    // Built first so its size is known for room below; it also draws first, so moving this call
    // changes every later value in the file.
    const QByteArray ending = tail(random);
    XmlOut out(spec.targetBytes + 4096);

    out.line(0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.line(0,
        "<cScenarioProperties xmlns:d=\"http://www.kuju.com/TnT/2003/Delta\" d:version=\"1.0\" d:id=\""
            + QByteArray::number(entityId(random)) + "\">");
    out.guid(1, "ID", spec.guid);
    out.line(1, "<String/>");
    out.localised(1, "DisplayName", spec.displayName, Guid::make(random));
    out.localised(1, "Description", spec.description, Guid::make(random));
    out.localised(1, "Briefing", spec.briefing, Guid::make(random));
    // The scenario-level start location is always empty; start points live in the driver entries.
    out.localised(1, "StartLocation", LocalisedText(), Guid::make(random));
    out.value(1, "ScenarioClass", "cDeltaString", spec.classCode);
    out.number(1, "StartTime", "sFloat32", spec.startTime);
    out.value(1, "DurationMins", "sInt32", QByteArray::number(spec.durationMins));
    out.value(1, "StartDD", "sInt32", QByteArray::number(spec.day));
    out.value(1, "StartMM", "sInt32", QByteArray::number(spec.month));
    out.value(1, "StartYYYY", "sInt32", QByteArray::number(spec.year));
    out.value(1, "Season", "cDeltaString", spec.season);
    out.absoluteBlueprint(1, "WeatherBlueprint", spec.weather->provider, spec.weather->product, spec.weather->path);
    out.absoluteBlueprint(1, "WeatherExtensionBlueprint", "", "", "");
    out.value(1, "Rating", "sInt32", QByteArray::number(spec.rating));
    out.value(1, "LocoClass", "cDeltaString", "LOCO_NO_CLASS");
    out.value(1, "HasRollingStart", "bool", "0");
    out.value(1, "LoadedFromRollingStart", "bool", "0");

    out.open(1, "FrontEndDriverList");
    for (const Driver& driver : spec.drivers)
        driverEntry(out, driver, spec.marker, random);
    out.close(1, "FrontEndDriverList");

    // The same set list feeds RequiredSet and the preload list, each time with fresh ids; the
    // preload list also adds the set the marker's blueprint names.
    const QList<Set> sets = setsOf(spec);
    out.open(1, "RequiredSet");
    for (const Set& set : sets)
        out.blueprintSet(2, set.first, set.second, entityId(random));
    out.close(1, "RequiredSet");
    gizmo(out, random);
    out.number(1, "SimulationTime", "sFloat32", 0.0);
    out.value(1, "AuthoredLanguage", "cDeltaString", spec.displayName.german.isEmpty() ? "en" : "de");
    out.number(1, "Version", "sFloat32", 1.0);
    out.value(1, "Author", "cDeltaString", "");
    out.value(1, "DispatcherVersion", "cDeltaString", "V1");
    out.open(1, "RBlueprintSetPreLoad");
    for (const Set& set : sets)
        out.blueprintSet(2, set.first, set.second, entityId(random));
    out.blueprintSet(2, "Kuju", "RailSimulatorCore", entityId(random));
    out.close(1, "RBlueprintSetPreLoad");

    // A 32-byte margin is kept below target; e.g. target 20000 and a 1500-byte tail give room
    // 18468, and entries are added while the body is below that, so the last one can pass it.
    const qsizetype room = spec.targetBytes - ending.size() - 32;
    // A header already past room, or no stations to name entries after, gives a self-closing
    // NamedEntity; the station check also keeps pick away from an empty span.
    if (out.size() >= room || spec.stations.empty()) {
        out.line(1, "<NamedEntity/>");
    } else {
        out.open(1, "NamedEntity");
        while (out.size() < room)
            namedEntity(out, spec, random);
        out.close(1, "NamedEntity");
    }
    out.append(ending);
    // targetBytes counts bytes before this conversion, so CrLf output grows by one byte per
    // converted line.
    return withLineEnds(out.take(), spec.lineEnds);
}

} // namespace simgen
