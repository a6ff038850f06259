#pragma once

#include "Catalog.h"
#include "XmlOut.h"

namespace simgen {

struct RouteSpec
{
    Guid guid;
    LocalisedText displayName;
    const RouteTheme* theme = nullptr;
    int preloadSets = 10; // length of the preload list, which sets the file's size
    LineEnds lineEnds = LineEnds::Lf;
    quint64 fillSeed = 0;
};

QByteArray routePropertiesFile(const RouteSpec& spec);
// RouteInformation/<language>/Description.html; German when german is set. With a picture name,
// the page shows that picture, lying beside it.
QByteArray routeDescriptionHtml(const RouteSpec& spec, bool german, const QByteArray& pictureName = {});

} // namespace simgen
