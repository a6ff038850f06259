#pragma once

#include "Catalog.h"
#include "XmlOut.h"

#include <QList>

namespace simgen {

struct Driver
{
    const Loco* loco = nullptr;
    LocalisedText locoName;
    LocalisedText serviceName;
    LocalisedText startLocation;
    double longitude = 0;
    double latitude = 0;
    double height = 0;
    bool player = false;
};

// How the player's driver entry flags itself. Only the first form marks a player driver for the
// scan; the simulator itself would also accept the split one.
enum class PlayerMarker { One, Zero, SplitOverLines };

struct ScenarioSpec
{
    Guid guid;
    QByteArray classCode;
    LocalisedText displayName;
    LocalisedText description;
    LocalisedText briefing;
    QByteArray startTime; // seconds after midnight as the simulator writes them, maybe with a fraction
    int durationMins = 0;
    int day = 1;
    int month = 1;
    int year = 2020;
    QByteArray season;
    const Weather* weather = nullptr;
    int rating = 1;
    QList<Driver> drivers;
    PlayerMarker marker = PlayerMarker::One;
    std::span<const char* const> stations; // names for the padding entries
    int targetBytes = 0; // before line-end conversion
    LineEnds lineEnds = LineEnds::Lf;
    quint64 fillSeed = 0; // ids, numbers and padding
};

QByteArray scenarioPropertiesFile(const ScenarioSpec& spec);

} // namespace simgen
