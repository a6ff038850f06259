#pragma once

#include "content/BlueprintKind.h"
#include "content/ContentFile.h"

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

// One installed blueprint that could stand in for a missing one.
struct SwapCandidate
{
    BlueprintId blueprint; // as a scenario writes it, ending in ".xml"
    int naehe = 2; // 0: the missing blueprint's product, 1: its provider, 2: another provider
    int gemeinsameWoerter = 0; // words of product and path both share
    int gleicherAnfang = 0; // letters the two file names begin with alike
    bool operator==(const SwapCandidate&) const = default;
};

// The installed blueprints of the missing one's kind, found below the simulator's "Assets" folder
// loose (".bin" or ".xml") or packed in the ".ap" archives of a provider folder or below. Only
// blueprints below a "RailVehicles" folder count: the simulator keeps rolling stock there, and the
// scenery beside it (most of a player's Assets folder) is never a candidate, so its files are
// neither listed beyond their folders nor opened. The walk is lazy: the missing blueprint's own
// provider first, the others only when asked for (they may be hundreds: call that off the GUI thread).
class SwapCandidates
{
public:
    // What the blueprint builds; installedBlueprintKind in the program.
    using KindOf = std::function<BlueprintKind(const BlueprintId&)>;

    SwapCandidates(const QString& rwVerzeichnis, const BlueprintId& missing, BlueprintKind kind, KindOf kindOf = {});

    // Those of the missing blueprint's product and provider, closest first. Like weitere(), ends
    // early once `stop` is set.
    QList<SwapCandidate> nahe(const std::atomic_bool* stop = nullptr) const;
    // Those of every other provider, closest first. Ends early, with what it found so far, once
    // `stop` is set (the window closing).
    QList<SwapCandidate> weitere(const std::atomic_bool* stop = nullptr) const;

    // Closest first: same product, same provider, then more shared words, a longer alike beginning
    // of the file name, and the name itself.
    static void sortiere(QList<SwapCandidate>& liste);
    // Whether every word of the search text occurs in provider, product or path (letter case ignored).
    static bool passt(const SwapCandidate& kandidat, const QString& suche);
    // The picture shown beside a candidate: "LocoInformation\Image.png" in the blueprint's folder,
    // loose or packed, where the add-on ships one.
    static ContentFile bild(const QString& rwVerzeichnis, const BlueprintId& blueprint);

private:
    QList<SwapCandidate> vonAnbietern(const QStringList& anbieterOrdner, const std::atomic_bool* stop) const;
    SwapCandidate bewerte(const BlueprintId& blueprint) const;

    QString m_assets; // real path of the Assets folder
    BlueprintId m_missing;
    BlueprintKind m_kind;
    KindOf m_kindOf;
};
