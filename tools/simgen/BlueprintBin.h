#pragma once

#include <QByteArray>
#include <QString>

namespace simgen {

// The bytes of an installed rail vehicle's blueprint in the simulator's layout
// (cBlueprintLoader/Blueprint/<kind>): an engine when its path names an engine folder, as the
// generated scenarios decide a vehicle's kind, a wagon otherwise; a reskin (non-empty base) names
// the blueprint it reskins. Readable as the simulator's files are, so that its kind can be told.
QByteArray blueprintBin(const QString& path, const QString& baseProvider = {}, const QString& baseProduct = {},
    const QString& basePath = {});

} // namespace simgen
