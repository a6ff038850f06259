#pragma once

#include "XmlOut.h"

#include <QString>

namespace simgen {

// What the content scan stores for a value we wrote, as Windows-1252 text decoded to QString.
// Loco name and start point are cut from raw lines (UTF-8 bytes read one per character); the
// display names come through the XML parser.

QString expectedLocoName(const LocalisedText& name);
QString expectedStartPoint(const LocalisedText& startLocation);
QString expectedScenarioName(const LocalisedText& displayName);
QString expectedRouteName(const LocalisedText& displayName);

} // namespace simgen
