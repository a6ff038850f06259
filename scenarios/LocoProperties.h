#pragma once

#include "content/BlueprintKind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// ScenarioProperties.xml names the loco of each service (FrontEndDriverList/sDriverFrontEndDetails:
// LocoName, LocoBP, LocoAuthor, FilePath); the simulator's scenario list and our scan show the
// player's from there. When a swap changes the engine, these follow.
//
// The file is changed as text, not parsed and written anew: only the values named change, so its
// encoding, line ends (waypoints and texts break on changed line ends) and everything else stay
// byte for byte.

struct LocoChange
{
    BlueprintId oldBlueprint;
    BlueprintId newBlueprint; // as LocoBP then names it
    // LocoName's language texts by element name; languages not listed become empty. Nothing: the
    // names stay (the new blueprint's name is not known).
    QList<std::pair<QString, QString>> names;
};

// The bytes with every service whose LocoBP names the old blueprint changed: LocoBP, LocoAuthor
// (the provider), FilePath (the blueprint's folder below Assets) and, when names are given, LocoName.
// Nothing when no LocoBP names it. Raises FkError when the file's encoding is one it cannot write.
std::optional<QByteArray> changeLocoInProperties(const QByteArray& bytes, const LocoChange& change);

// The bytes with the blueprint set (provider, product) added to RBlueprintSetPreLoad, the sets the
// simulator loads before the scenario starts: the peer tool LocoSwap adds the set of every blueprint
// it swaps in, since a blueprint of a set not loaded is not found. The new entry is written like the
// last one there (indent, line ends, a fresh d:id). Nothing when the set is listed already or the list
// has no entry to follow.
std::optional<QByteArray> addPreloadSet(const QByteArray& bytes, const QString& provider, const QString& product);
