/*
 * Turns one EdgeCase into changes on a planned ScenarioSpec and returns the outcome expected when
 * that scenario is scanned. applyEdgeCase switches on the case: some cases only set spec fields
 * such as description, briefing, player marker or class code, while others put one of the
 * file-local locos on the player driver through drive, which finds that driver with playerOf.
 * allEdgeCases lists every case in a fixed order and refusalReasons a subset of them. The spec
 * needs at least one driver, and loco changes go to the first driver whose player flag is set.
 */
#include "EdgeCases.h"

namespace simgen {

namespace {

// Same class texts as in Catalog.cpp, kept here as separate file-local constants.
constexpr const char* kDiesel = "LOCO_CLASS_DIESEL";
constexpr const char* kElectric = "LOCO_CLASS_ELECTRIC";
constexpr const char* kSteam = "LOCO_CLASS_STEAM";

// Player locos with names that need the scan's fall-backs and text repair.
const Loco kClass37 { "RSC", "WestSomerset", "RailVehicles\\Diesel\\Class37\\Engine\\Class37.xml", "Class 37 'Tractor'",
    "", kDiesel, "RSC" };
// Its German name is empty; GermanLocoNameSelfClosing also marks that name as self-closing.
const Loco kBr143 { "DTG", "RuhrSieg", "RailVehicles\\Electric\\BR143\\DB\\Engine\\BR143.xml", "DB BR 143", "",
    kElectric, "DTG" };
// Plain O in the English name and Ö in the German; used with an upper-case marker in the
// description.
const Loco kCityjet { "MasterPK", "Trat240", "RailVehicles\\Electric\\4744\\Cityjet.xml", "OBB 4744 Cityjet",
    "ÖBB 4744 Cityjet", kElectric, "MasterPK" };
// German name with ü and ß, driven in UmlautAndSharpS.
const Loco kBr50 { "Influenzo", "BR50", "RailVehicles\\Steam\\BR50\\Engine\\BR50.xml", "BR 50 freight engine",
    "Güterzuglok BR 50 Straßburg", kSteam, "Influenzo" };
// German name with ö and ä, driven in UnrepairedUmlauts.
const Loco kKoef { "Influenzo", "Koef2", "RailVehicles\\Diesel\\Koef2\\Engine\\Koef2.xml", "Koef II shunter",
    "Köf II Rangierlok Bär", kDiesel, "Influenzo" };
// Both names already hold XML entity references, as Loco texts go into files, and allLanguages is
// true.
const Loco kBr103 { "TrainTeamBerlin", "BR103", "RailVehicles\\Electric\\BR103\\Engine\\BR103.xml",
    "BR 103 &quot;TEE&quot; Rheingold &amp; Co. &apos;73", "BR 103 &quot;TEE&quot; Rheingold &amp; Co. &apos;73",
    kElectric, "TrainTeamBerlin", true };
// Literal double quotes rather than entity references, in both names.
const Loco kBr120 { "DTG", "BR120Pack", "RailVehicles\\Electric\\BR120\\Engine\\BR120.xml", "BR 120 \"Red Lady\"",
    "BR 120 \"Rote Lady\"", kElectric, "DTG" };
// diskProvider spells the folder in lower case, so providerFolder() differs from provider only by
// case.
const Loco kVt98 { "ChrisTrains", "VT98", "RailVehicles\\Diesel\\VT98\\Engine\\VT98.xml", "DB VT 98",
    "DB VT 98 Schienenbus", kDiesel, "ChrisTrains", false, "christrains" };
// installed is false, so its provider's asset folder is absent; the MissingProvider case relies on
// this.
const Loco kBr155 { "SimTrain", "BR155", "RailVehicles\\Electric\\BR155\\Engine\\BR155.xml", "DR BR 250",
    "DR BR 250 Containerlok", kElectric, "SimTrain", false, nullptr, false };

// All eighteen cases. The last eight end as Recorded; the rest map pairwise or fourfold to shared
// outcomes, for example the four class cases to SkippedClass.
constexpr EdgeCase kAll[] = {
    EdgeCase::NoPropertiesFile,
    EdgeCase::RailfanDescription,
    EdgeCase::RailfanBriefingLowerCase,
    EdgeCase::PlayerDriverZero,
    EdgeCase::PlayerMarkerSplit,
    EdgeCase::FreeRoam,
    EdgeCase::Template,
    EdgeCase::Tutorial,
    EdgeCase::Relay,
    EdgeCase::MissingProvider,
    EdgeCase::GermanLocoNameEmpty,
    EdgeCase::GermanLocoNameSelfClosing,
    EdgeCase::CapitalOUmlaut,
    EdgeCase::UmlautAndSharpS,
    EdgeCase::UnrepairedUmlauts,
    EdgeCase::Entities,
    EdgeCase::QuoteMarks,
    EdgeCase::ProviderFolderCase,
};

// One case for each outcome other than Recorded: NoPropertiesFile, Railfan, NoPlayerDriver,
// SkippedClass and MissingProvider.
constexpr EdgeCase kRefusals[] = {
    EdgeCase::NoPropertiesFile,
    EdgeCase::RailfanDescription,
    EdgeCase::PlayerDriverZero,
    EdgeCase::FreeRoam,
    EdgeCase::MissingProvider,
};

// First driver with player set; with none it falls back to front(), so drivers must never be
// empty.
Driver& playerOf(ScenarioSpec& spec)
{
    for (Driver& driver : spec.drivers) {
        if (driver.player)
            return driver;
    }
    return spec.drivers.front(); // not reached: every planned scenario has a player
}

// Replaces the player's loco and rebuilds its whole name from the loco's English and German texts
// and allLanguages, with false in the third position; flags on the name must therefore be set
// after drive, as GermanLocoNameSelfClosing does.
void drive(ScenarioSpec& spec, const Loco& loco)
{
    Driver& player = playerOf(spec);
    player.loco = &loco;
    player.locoName = { loco.english, loco.german, false, loco.allLanguages };
}

// Shared by the four class cases: class code set, durationMins zeroed, SkippedClass returned.
ExpectedOutcome skippedClass(ScenarioSpec& spec, const char* classCode)
{
    spec.classCode = classCode;
    spec.durationMins = 0;
    return ExpectedOutcome::SkippedClass;
}

} // namespace

std::span<const EdgeCase> allEdgeCases()
{
    return kAll;
}

std::span<const EdgeCase> refusalReasons()
{
    return kRefusals;
}

// Example: Tutorial sets classCode to eTutorialScenarioClass and durationMins to 0, then returns
// SkippedClass; QuoteMarks puts kBr120 on the player, sets only the German display name and leaves
// the switch through break to return Recorded.
ExpectedOutcome applyEdgeCase(EdgeCase edgeCase, ScenarioSpec& spec)
{
    switch (edgeCase) {
    case EdgeCase::NoPropertiesFile:
        return ExpectedOutcome::NoPropertiesFile;
    case EdgeCase::RailfanDescription:
        spec.description = { "Railfan session: watch the evening traffic.", "Zugbeobachtung am Abend (Railfan)." };
        return ExpectedOutcome::Railfan;
    case EdgeCase::RailfanBriefingLowerCase:
        // Only the English briefing changes, and its railfan marker is in lower case.
        spec.briefing.english = "Sit back and enjoy the ride, a treat for every railfan.";
        return ExpectedOutcome::Railfan;
    case EdgeCase::PlayerDriverZero:
        // Only the marker changes; both marker cases expect NoPlayerDriver.
        spec.marker = PlayerMarker::Zero;
        return ExpectedOutcome::NoPlayerDriver;
    case EdgeCase::PlayerMarkerSplit:
        spec.marker = PlayerMarker::SplitOverLines;
        return ExpectedOutcome::NoPlayerDriver;
    case EdgeCase::FreeRoam:
        return skippedClass(spec, "eFreeRoamScenarioClass");
    case EdgeCase::Template:
        return skippedClass(spec, "eTemplateScenarioClass");
    case EdgeCase::Tutorial:
        return skippedClass(spec, "eTutorialScenarioClass");
    case EdgeCase::Relay:
        return skippedClass(spec, "eRelayScenarioClass");
    case EdgeCase::MissingProvider:
        drive(spec, kBr155);
        return ExpectedOutcome::MissingProvider;
    case EdgeCase::GermanLocoNameEmpty:
        // <German></German>: the English name stands in, its apostrophes become hyphens.
        drive(spec, kClass37);
        spec.displayName = { "Driver's first shift", {}, true };
        break;
    case EdgeCase::GermanLocoNameSelfClosing:
        // A self-closing German name element leaves the loco without a name.
        drive(spec, kBr143);
        // Set after drive, because drive rebuilds locoName and would reset this flag.
        playerOf(spec).locoName.germanSelfClosing = true;
        playerOf(spec).startLocation = { "Hagen Hbf Platform 2", {}, true };
        // A start time with a fractional part, kept as text.
        spec.startTime = "25200.5";
        break;
    case EdgeCase::CapitalOUmlaut:
        drive(spec, kCityjet);
        // Only the three spellings of the marker count; capitals do not.
        spec.description.english = "A RAILFAN favourite: the Cityjet on its home line.";
        break;
    case EdgeCase::UmlautAndSharpS:
        drive(spec, kBr50);
        spec.startTime = "90000"; // past midnight: the scan does not wrap the hours
        break;
    case EdgeCase::UnrepairedUmlauts:
        drive(spec, kKoef);
        // The start location is emptied after drive has set the loco.
        playerOf(spec).startLocation = {};
        break;
    case EdgeCase::Entities:
        drive(spec, kBr103);
        // Display names in both languages carry entity references, like kBr103's own names.
        spec.displayName = { "The &quot;Rheingold&quot; to Basel", "Der &quot;Rheingold&quot; nach Basel" };
        break;
    case EdgeCase::QuoteMarks:
        drive(spec, kBr120);
        // Only a German display name with an apostrophe; the English one is left empty.
        spec.displayName = { {}, "Dr. Müller's Sonderzug" };
        break;
    case EdgeCase::ProviderFolderCase:
        // Nothing else changes; the case rests on kVt98's lower-case diskProvider.
        drive(spec, kVt98);
        break;
    }
    // Reached only by the eight cases that leave the switch through break.
    return ExpectedOutcome::Recorded;
}

} // namespace simgen
