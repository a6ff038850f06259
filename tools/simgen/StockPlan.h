#pragma once

#include "Catalog.h"
#include "Random.h"
#include "ScenarioBin.h"
#include "TreeWriter.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace simgen {

// The rolling stock of generated scenarios: which vehicles their consists hold, and which of those
// blueprints get installed below Assets, and how: most loose, some in ".ap" archives in the
// product folder or in a sub-folder, some with a name in other letter case than the scenario
// writes it; a few not at all. Every choice follows from the seed and the blueprint alone.
class StockPlan
{
public:
    explicit StockPlan(quint64 seed);

    // The consists of one scenario: for each driver (its loco and a few wagons of the loco's product),
    // the player's consist marked, and now and then a standing train without a driver; vehicles get
    // a reskin now and then.
    QList<BinConsist> consistsFor(const QList<std::pair<const Loco*, bool>>& drivers, Random& random);

    // "provider|product|path" of each blueprint of the consists that will not be installed, each once.
    QStringList missingOf(const QList<BinConsist>& consists) const;

    // Writes the installed blueprints used so far.
    void install(TreeWriter& writer) const;

private:
    struct Blueprint
    {
        QString provider; // as the scenario spells it
        QString diskProvider; // the provider's folder on disk; empty: the provider is not installed
        QString product;
        QString path;
        // A reskin's base blueprint, as the scenario names it; empty for others.
        QString baseProvider;
        QString baseProduct;
        QString basePath;
    };
    enum class Place { Missing, Loose, LooseOtherCase, ProductArchive, SubFolderArchive };

    BinVehicle vehicle(const Loco& loco, const QString& path, Random& random);
    void use(const Blueprint& blueprint);
    Place placeOf(const Blueprint& blueprint) const;

    quint64 m_seed;
    QMap<QString, Blueprint> m_used; // "provider|product|path" -> blueprint
};

} // namespace simgen
