#pragma once

#include "content/InstalledStock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

// One blueprint a scenario's consists need, spelled as the scenario writes it.
struct StockNeed
{
    QString provider;
    QString product;
    QString path; // e.g. "RailVehicles\Diesel\Class66\Engine\class66.xml"
    bool player = false; // a vehicle of the player's consist uses it
    bool operator==(const StockNeed&) const = default;
};

// The same needs in the form the check works with: each blueprint by the hash of its key, its
// spelling kept as bytes in one buffer.
struct ScenarioNeeds
{
    struct Need
    {
        BlueprintHash key = 0;
        bool player = false;
        quint32 offset = 0; // of its spelling in `spellings`
        quint32 size = 0;
    };
    std::vector<Need> needs;
    // Each need's spelling (see spellingOf), one after the other.
    std::string spellings;

    std::string_view spelling(const Need& need) const
    {
        return std::string_view(spellings).substr(need.offset, need.size);
    }
};

// A spelling as bytes: the UTF-8 lengths of provider and product as two 32-bit numbers, then
// provider, product and path in UTF-8. Equal bytes mean the same three texts.
std::string spellingOf(const QString& provider, const QString& product, const QString& path);
// The need a spelling stands for; provider, product and path empty when the bytes are no spelling.
StockNeed needOf(std::string_view spelling, bool player);

// The blueprints every vehicle of every consist in a Scenario.bin needs, each once (compared as
// blueprintKey compares them; the player mark of any use counts), in the order first met. A vehicle
// with a reskin needs both the reskin and its base. Raises FkError (SerzError) when the bytes are
// no readable Scenario.bin.
ScenarioNeeds readScenarioNeeds(QByteArrayView bytes, const QString& fileName);
QList<StockNeed> readScenarioStock(const QByteArray& bytes, const QString& fileName);

// What the check found for a scenario.
enum class StockStatus {
    Unknown, // no Scenario.bin, or a damaged one
    Complete,
    Missing
};
