#pragma once

#include <QByteArray>
#include <QString>
#include <string_view>
#include <vector>

class SerzWriter;

namespace simgen {

// An installed rail vehicle's blueprint file: what a reader tells its kind, names, cargo and child
// entities by.
struct BlueprintSpec
{
    const char* kindElement
        = "cWagonBlueprint"; // cEngineBlueprint, cWagonBlueprint, cTenderBlueprint, cReskinBlueprint
    QString name;
    QString english; // its display name
    std::vector<double> cargoLevels; // one cargo definition each
    int children = 0; // child entities
    // A reskin's base blueprint; empty for others.
    QString baseProvider;
    QString baseProduct;
    QString basePath;
};

// The bytes of the blueprint in the simulator's layout (cBlueprintLoader/Blueprint/<kind>).
QByteArray blueprintBin(const BlueprintSpec& spec);

// The blueprint a generated vehicle's path names: an engine when its path names an engine folder, as
// the generated scenarios decide a vehicle's kind, a wagon otherwise; a reskin when it has a base.
BlueprintSpec generatedBlueprint(
    const QString& path, const QString& baseProvider, const QString& baseProduct, const QString& basePath);

// An absolute blueprint id as the files write one: `element` holding provider, product and path.
void writeBlueprintId(
    SerzWriter& out, std::string_view element, const QString& provider, const QString& product, const QString& path);

} // namespace simgen
