/*
 * Builds blueprint files in the simulator's serialised layout through SerzWriter. blueprintBin
 * nests cBlueprintLoader, Blueprint and the kind element, then writes the name, an optional reskin
 * base id, the display name, cargo definitions and static children in that order, closing each
 * element by name before finish() returns the bytes. generatedBlueprint fills a BlueprintSpec from
 * a vehicle path alone, and writeBlueprintId writes any absolute id element, including the reskin
 * base.
 */
#include "BlueprintBin.h"

#include "content/serz/SerzWriter.h"

namespace simgen {

// Nests element, cAbsoluteBlueprintID, BlueprintSetID and cBlueprintSetID with provider and
// product, then writes the path as BlueprintID beside the set id; the strings go out as UTF-8
// through toStdString.
void writeBlueprintId(
    SerzWriter& out, std::string_view element, const QString& provider, const QString& product, const QString& path)
{
    out.open(element);
    out.open("iBlueprintLibrary::cAbsoluteBlueprintID");
    out.open("BlueprintSetID");
    out.open("iBlueprintLibrary::cBlueprintSetID");
    out.text("Provider", provider.toStdString());
    out.text("Product", product.toStdString());
    out.close("iBlueprintLibrary::cBlueprintSetID");
    out.close("BlueprintSetID");
    out.text("BlueprintID", path.toStdString());
    out.close("iBlueprintLibrary::cAbsoluteBlueprintID");
    out.close(element);
}

QByteArray blueprintBin(const BlueprintSpec& spec)
{
    SerzWriter out;
    out.open("cBlueprintLoader", 1);
    out.open("Blueprint");
    out.open(spec.kindElement, 2);
    out.text("Name", spec.name.toStdString());
    // Only a non-empty basePath writes ReskinAssetBpId; other kinds carry no base element at all.
    if (!spec.basePath.isEmpty())
        writeBlueprintId(out, "ReskinAssetBpId", spec.baseProvider, spec.baseProduct, spec.basePath);
    out.open("DisplayName");
    out.open("Localisation::cUserLocalisedString");
    out.text("English", spec.english.toStdString());
    // German and Key are written empty, so only the English display name holds text.
    out.text("German", "");
    out.text("Key", "");
    out.close("Localisation::cUserLocalisedString");
    out.close("DisplayName");
    out.open("CargoDef");
    // One sCargoDef per level; an empty cargoLevels still writes an empty CargoDef element.
    for (const double level : spec.cargoLevels) {
        out.open("cCargoComponentBlueprint::sCargoDef");
        out.value("InitialLevel", level);
        out.close("cCargoComponentBlueprint::sCargoDef");
    }
    out.close("CargoDef");
    out.open("cEntityContainerBlueprint");
    out.open("StaticChildren");
    // children counts sChild entries, all named child; zero or less leaves StaticChildren empty.
    for (int i = 0; i < spec.children; ++i) {
        out.open("cEntityContainerBlueprint::sChild");
        out.text("ChildName", "child");
        out.close("cEntityContainerBlueprint::sChild");
    }
    out.close("StaticChildren");
    out.close("cEntityContainerBlueprint");
    out.close(spec.kindElement);
    out.close("Blueprint");
    out.close("cBlueprintLoader");
    return out.finish();
}

BlueprintSpec generatedBlueprint(
    const QString& path, const QString& baseProvider, const QString& baseProduct, const QString& basePath)
{
    BlueprintSpec spec;
    // Example: any non-empty basePath gives cReskinBlueprint; otherwise
    // RailVehicles\Diesel\V100\DB\Engine\V100.xml contains Engine (matched case-insensitively
    // anywhere in the path) and becomes cEngineBlueprint, while a path without it becomes
    // cWagonBlueprint.
    spec.kindElement = !basePath.isEmpty()                            ? "cReskinBlueprint"
        : path.contains(QLatin1String("Engine"), Qt::CaseInsensitive) ? "cEngineBlueprint"
                                                                      : "cWagonBlueprint";
    // Last backslash segment minus four characters: RailVehicles\Passenger\Bmz\Bmz.xml gives Bmz;
    // a path without backslashes is taken whole before chopping.
    spec.name = path.section(QLatin1Char('\\'), -1).chopped(4);
    spec.english = spec.name;
    spec.baseProvider = baseProvider;
    spec.baseProduct = baseProduct;
    spec.basePath = basePath;
    return spec;
}

} // namespace simgen
