#pragma once

#include "content/BlueprintKind.h"
#include "content/serz/SerzCopyRaw.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Swapping the blueprint of a Scenario.bin's vehicles, record by record.
//
// What ties a vehicle (cConsist/RailVehicles/cOwnedEntity) to its blueprint, learnt from the sample
// scenarios in tests/data and from the peer tools' public sources (LocoSwap's Scenario.ReplaceVehicle
// and AvailableVehicle, Railworks Forge's consist writer):
// - BlueprintID and ReskinBlueprintID (each iBlueprintLibrary-cAbsoluteBlueprintID with Provider,
//   Product and the path as BlueprintID); a vehicle without a reskin has all three texts empty;
// - Name, the blueprint's own Name, which the simulator shows for the vehicle;
// - Component/cCargoComponent/InitialLevel: one sFloat32 level per cargo definition (CargoDef) of the
//   blueprint, so its length follows the blueprint;
// - Component/cEntityContainer/StaticChildrenMatrix: one 4x4 matrix per child entity
//   (cEntityContainerBlueprint-sChild) of the blueprint, identity for a fresh one.
// The kind element (Component/cEngine, cWagon or cTender) carries state of that kind; a swap keeps
// the kind, so it stays as it is. Everything else of the vehicle (position, number, followers) is
// the scenario's own and is kept.

// A text field of a vehicle tied to its blueprint.
enum class TiedText { BaseProvider, BaseProduct, BasePath, ReskinProvider, ReskinProduct, ReskinPath, Name };

// One vehicle that uses the blueprint.
struct VehicleUse
{
    int ordinal = 0; // among all vehicles of the file's consists, counted from 0 in file order
    BlueprintKind kind = BlueprintKind::Unknown;
    bool player = false; // in the player's consist
    bool asReskin = false; // named as ReskinBlueprintID, not as BlueprintID
    // Where the walk found the vehicle's tied fields, so that a swap changes them in place: the byte
    // offsets of its tied text values, and the number of children of InitialLevel and
    // StaticChildrenMatrix (-1: the vehicle has none).
    std::vector<std::pair<qsizetype, TiedText>> texts;
    int cargoLevels = -1;
    int childMatrices = -1;
};

// Every vehicle of the file's consists that uses the blueprint as BlueprintID or ReskinBlueprintID.
// Raises FkError (SerzError) when the bytes are no readable Scenario.bin. With `records`, every
// record read is kept there, so that replaceVehicles and differenceBeyondSwap need not read the file
// again.
std::vector<VehicleUse> findVehicleUses(
    QByteArrayView bin, const QString& fileName, const BlueprintId& blueprint, SerzRecords* records = nullptr);

// What a swapped vehicle is given.
struct VehicleReplacement
{
    BlueprintId base; // its BlueprintID
    BlueprintId reskin; // its ReskinBlueprintID; empty: none (a reskin made for the old base is dropped)
    QString name; // empty: the Name stays
    // One level per cargo definition; nothing: InitialLevel stays. An InitialLevel of the same length
    // keeps its levels (the scenario's author set them), one of another length takes these.
    std::optional<std::vector<double>> cargoLevels;
    // Child entities; -1: StaticChildrenMatrix stays. Of the same count it stays, else identity
    // matrices of this count.
    int childEntities = -1;
};

// The file with the vehicles of `uses` changed as `replacement` says and every other record as it
// was. When only texts change (the tied elements keep their number of children), the file's bytes
// are carried over with those texts put in (see SerzCopyRaw); else it is encoded anew. Raises FkError (SerzError) when
// the bytes are no readable Scenario.bin.
QByteArray replaceVehicles(QByteArrayView bin, const QString& fileName, const std::vector<VehicleUse>& uses,
    const VehicleReplacement& replacement, const SerzRecords* records = nullptr);

// The same, always encoded anew record by record (what replaceVehicles does when an element changes
// its number of children; tests compare both ways).
QByteArray encodeReplaced(QByteArrayView bin, const QString& fileName, const std::vector<VehicleUse>& uses,
    const VehicleReplacement& replacement);

// The read-back check: compares the written file with the original record by record. Only the
// fields listed above of the vehicles of `uses` may differ, and those vehicles must now name the
// replacement. Empty when so; else what differs and where (German, translated).
QString differenceBeyondSwap(QByteArrayView original, QByteArrayView written, const QString& fileName,
    const std::vector<VehicleUse>& uses, const VehicleReplacement& replacement, const SerzRecords* records = nullptr);
