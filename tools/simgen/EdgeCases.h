#pragma once

#include "ScenarioFile.h"
#include "SimGenerator.h"

namespace simgen {

// Scenarios that test one rule of the scan each; the generator adds one of every kind.
enum class EdgeCase {
    NoPropertiesFile,
    RailfanDescription,
    RailfanBriefingLowerCase,
    PlayerDriverZero,
    PlayerMarkerSplit,
    FreeRoam,
    Template,
    Tutorial,
    Relay,
    MissingProvider,
    GermanLocoNameEmpty,
    GermanLocoNameSelfClosing,
    CapitalOUmlaut,
    UmlautAndSharpS,
    UnrepairedUmlauts,
    Entities,
    QuoteMarks,
    ProviderFolderCase,
};

std::span<const EdgeCase> allEdgeCases();

// One edge case for each reason the scan refuses a scenario, in a fixed order.
std::span<const EdgeCase> refusalReasons();

// Turns a regular scenario into the edge case and tells what the scan will do with it.
ExpectedOutcome applyEdgeCase(EdgeCase edgeCase, ScenarioSpec& spec);

} // namespace simgen
