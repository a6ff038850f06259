#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A blueprint as a scenario names it: provider, product and the path below the product folder,
// "\"-separated, with the extension the scenario writes (".xml"), e.g.
// "DTG", "Class66Pack01", "RailVehicles\Diesel\Class66\EWS\Engine\Class66EWS.xml".
struct BlueprintId
{
    QString provider;
    QString product;
    QString path;

    bool isEmpty() const { return provider.isEmpty() && product.isEmpty() && path.isEmpty(); }
    bool operator==(const BlueprintId&) const = default;

    // "Provider\Product\Path\To\Blueprint.xml", as the command line takes it.
    QString text() const;
    // The reverse of text(); nothing when the text has fewer than three parts.
    static std::optional<BlueprintId> fromText(const QString& text);
};

// Whether two ids name one blueprint as the simulator looks it up (see blueprintKey: either
// separator, letter case, ".xml" or ".bin").
bool sameBlueprint(const BlueprintId& a, const BlueprintId& b);

// What a blueprint builds: the simulator only lets an engine stand where an engine stood, and so on.
enum class BlueprintKind { Engine, Wagon, Tender, Unknown };

// The German word for the kind ("Lok", "Wagen", "Tender", "unbekannt"), translated.
QString blueprintKindText(BlueprintKind kind);

// The kind of an installed blueprint, read from its own file below the simulator folder
// `rwVerzeichnis` (a path text): "Assets\<provider>\<product>\<path>" as ".bin" or ".xml", loose or
// packed in an ".ap" of the provider's folder or below. A reskin blueprint is followed to its base.
// Unknown with `problem` set (German, translated) when it is not installed or cannot be read.
BlueprintKind installedBlueprintKind(const QString& rwVerzeichnis, const BlueprintId& blueprint, QString* problem);

// The kind of the vehicles of a Scenario.bin that use the blueprint (as BlueprintID or as
// ReskinBlueprintID): cEngine, cWagon or cTender. Unknown when no vehicle uses it. Raises FkError
// (SerzError) when the bytes are no readable Scenario.bin.
BlueprintKind scenarioBlueprintKind(QByteArrayView scenarioBin, const QString& fileName, const BlueprintId& blueprint);

// What a swap needs of an installed blueprint, read from its own file. A reskin blueprint
// (cReskinBlueprint) only names its base (ReskinAssetBpId) and a few textures: kind, name and the
// counts come from the base, which the vehicle then names as BlueprintID with the reskin as
// ReskinBlueprintID.
struct InstalledBlueprint
{
    BlueprintKind kind = BlueprintKind::Unknown;
    BlueprintId base; // the blueprint a vehicle names as BlueprintID: itself, or a reskin's base
    bool reskin = false; // then the blueprint itself goes to ReskinBlueprintID
    QString name; // the blueprint's Name, which a scenario's vehicle carries as its Name
    // DisplayName's texts by language element ("English", "German", ...), empty ones left out: what
    // ScenarioProperties.xml shows as LocoName.
    QList<std::pair<QString, QString>> displayNames;
    // The cargo definitions (CargoDef's children), each with its initial level: a vehicle's
    // cCargoComponent/InitialLevel holds one level per definition of its blueprint.
    std::vector<double> cargoLevels;
    // The child entities (cEntityContainerBlueprint-sChild): a vehicle's
    // cEntityContainer/StaticChildrenMatrix holds one matrix per child.
    int childEntities = 0;
};

// Reads the installed blueprint (see installedBlueprintKind for where it is looked for). Nothing,
// with `problem` set (German, translated), when it is not installed, cannot be read or is no engine,
// wagon or tender.
std::optional<InstalledBlueprint> readInstalledBlueprint(
    const QString& rwVerzeichnis, const BlueprintId& blueprint, QString* problem);
