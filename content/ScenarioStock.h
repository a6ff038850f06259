#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One blueprint a scenario's consists need, spelled as the scenario writes it.
struct StockNeed
{
    QString provider;
    QString product;
    QString path; // e.g. "RailVehicles\Diesel\Class66\Engine\class66.xml"
    bool player = false; // a vehicle of the player's consist uses it
    bool operator==(const StockNeed&) const = default;
};

// The blueprints every vehicle of every consist in a Scenario.bin needs, each once (compared as
// blueprintKey compares them; the player mark of any use counts), in the order first met. A vehicle
// with a reskin needs both the reskin and its base. Raises FkError (SerzError) when the bytes are
// no readable Scenario.bin.
QList<StockNeed> readScenarioStock(const QByteArray& bytes, const QString& fileName);

// What the check found for a scenario.
enum class StockStatus {
    Unknown, // no Scenario.bin, or a damaged one
    Complete,
    Missing
};
