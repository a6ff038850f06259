/*
 * Holds the fixed tables the generator draws from: locomotives, route themes with their station
 * lists, weather blueprints and train-kind codes. Each table is a file-local array handed out as a
 * read-only std::span over static storage, so callers neither own nor copy it and the view lives
 * as long as the program. Loco::filePath is the only computed value; everything else is returned
 * as written.
 */
#include "Catalog.h"

namespace simgen {

// Joins provider, product and blueprint with backslashes, then cuts at the last backslash to drop
// the file name. Example: DTG, HauptstreckeRbHAf and
// RailVehicles\Electric\BR101\DB\Engine\BR101.xml give
// DTG\HauptstreckeRbHAf\RailVehicles\Electric\BR101\DB\Engine.
QByteArray Loco::filePath() const
{
    QByteArray path = QByteArray(provider) + '\\' + product + '\\' + blueprint;
    // lastIndexOf always finds at least the separator inserted after the product, so left() gets a
    // real position.
    return path.left(path.lastIndexOf('\\'));
}

namespace {

// Class codes for the rows below; EdgeCases.cpp keeps its own file-local copies with the same
// texts.
constexpr const char* kDiesel = "LOCO_CLASS_DIESEL";
constexpr const char* kElectric = "LOCO_CLASS_ELECTRIC";
constexpr const char* kSteam = "LOCO_CLASS_STEAM";

// Fields follow Loco: provider, product, blueprint below the product folder, English name, German
// name (empty for English-only packs), class, author, then allLanguages where given. No row sets
// diskProvider or installed, so all eighteen are installed and their provider folder is spelled
// like the provider. Six rows set allLanguages to true.
const Loco kLocos[] = {
    { "DTG", "MunichAugsburg", "RailVehicles\\Electric\\BR111\\Default\\Engine\\BR111.xml", "DB BR 111", "DB BR 111",
        kElectric, "DTG", true },
    { "virtualRailroads", "vR_BR111_VRot_2020", "Elloks\\BR111\\BR111-DynNr4.xml", "vR BR111 DynNr4 VRot",
        "vR BR111 DynNr4 VRot", kElectric, "virtualRailroads", true },
    { "DTG", "HamburgLuebeck", "RailVehicles\\Electric\\BR112\\Default\\Engine\\BR112.xml", "DB BR 112",
        "DB BR 112 Pop", kElectric, "DTG" },
    { "RSSLO", "BR218", "RailVehicles\\Diesel\\BR218\\Default\\Engine\\BR218.xml", "DB BR 218", "DB Baureihe 218",
        kDiesel, "RSSLO" },
    { "DTG", "HauptstreckeRbHAf", "RailVehicles\\Electric\\BR101\\DB\\Engine\\BR101.xml", "DB BR 101", "DB BR 101",
        kElectric, "DTG", true },
    { "Kuju", "RailSimulator", "RailVehicles\\Diesel\\Class66\\EWS\\Engine\\Class66.xml", "Class 66 EWS", "", kDiesel,
        "Kuju" },
    { "Kuju", "RailSimulatorUS", "RailVehicles\\Diesel\\ES44DW\\BNSF\\Engine\\ES44DW.xml", "ES44DW BNSF", "", kDiesel,
        "Kuju" },
    { "RSC", "BR86Pack01", "RailVehicles\\Steam\\BR86\\DR\\Engine\\BR86.xml", "DR BR 86", "DR Baureihe 86", kSteam,
        "RSC" },
    { "AP", "BR64", "RailVehicles\\Steam\\BR64\\Engine\\BR64_DB.xml", "BR 64 Bubikopf", "BR 64 Bubikopf", kSteam, "AP",
        true },
    { "briman0094", "CTA", "RailVehicles\\Electric\\CTA5000\\CTA5000\\CTA5000 ATO.xml",
        "[CTA] Bombardier 5000-series (with ATO)", "", kElectric, "briman0094" },
    { "DTG", "SchnellfahrstreckeKasselWuerzburg", "RailVehicles\\Electric\\ICE1\\Default\\Engine\\ICE1_Tk.xml",
        "DB ICE 1", "DB ICE 1 Triebkopf", kElectric, "DTG" },
    { "Influenzo", "V100", "RailVehicles\\Diesel\\V100\\DB\\Engine\\V100.xml", "DB V 100", "DB V 100 Altbau", kDiesel,
        "Influenzo" },
    { "RSC", "SettleCarlisle", "RailVehicles\\Diesel\\Class47\\BRBlue\\Engine\\Class47.xml", "Class 47 BR Blue", "",
        kDiesel, "RSC" },
    { "3DZug", "BR243", "RailVehicles\\Elektro\\BR243\\Engine\\BR243_DR.xml", "DR BR 243", "DR BR 243", kElectric,
        "3DZug", true },
    { "DTG", "GWMLHighSpeed", "RailVehicles\\Diesel\\HST\\FGW\\Engine\\Class43.xml", "Class 43 FGW", "", kDiesel,
        "DTG" },
    { "RWAustria", "Austria_RailVehicles", "RailVehicles\\Electric\\Rh1116\\OeBB\\Engine\\Rh1116.xml",
        "OBB Rh 1116 Taurus", "ÖBB Rh 1116 Taurus", kElectric, "RWAustria" },
    { "DTG", "RuhrSieg", "RailVehicles\\Diesel\\BR294\\DB\\Engine\\BR294.xml", "DB BR 294", "DB BR 294 Rangierlok",
        kDiesel, "DTG" },
    { "RSC", "BR52Pack", "RailVehicles\\Steam\\BR52\\DR\\Engine\\BR52.xml", "DR BR 52", "DR BR 52 Güterzuglok", kSteam,
        "RSC" },
};

// Stations in line order, bound to a RouteTheme by the array-to-span conversion; the lists hold
// five to eight names, so code walking them cannot assume a fixed length.
const char* const kRheinStations[]
    = { "Köln Hbf", "Bonn Hbf", "Remagen", "Andernach", "Koblenz Hbf", "Boppard Hbf", "Bingen (Rhein) Hbf" };
const char* const kNordStations[]
    = { "Hamburg Hbf", "Hamburg-Wandsbek", "Bad Oldesloe", "Reinfeld (Holst)", "Lübeck Hbf", "Travemünde Strand" };
const char* const kSuedStations[]
    = { "München Hbf", "München-Pasing", "Mering", "Augsburg Hbf", "Gersthofen", "Donauwörth" };
const char* const kFrankenStations[]
    = { "Nürnberg Hbf", "Fürth (Bay) Hbf", "Neustadt (Aisch) Bf", "Kitzingen", "Würzburg Hbf", "Großlangheim" };
const char* const kSchwarzwaldStations[]
    = { "Offenburg", "Hausach", "Hornberg", "Triberg", "St. Georgen", "Villingen", "Donaueschingen" };
const char* const kSiegStations[]
    = { "Hagen Hbf", "Letmathe", "Altena (Westf)", "Werdohl", "Finnentrop", "Siegen Hbf" };
const char* const kOesterreichStations[]
    = { "Innsbruck Hbf", "Hall in Tirol", "Schwaz", "Jenbach", "Wörgl Hbf", "Kufstein" };
const char* const kSettleStations[]
    = { "Settle", "Horton-in-Ribblesdale", "Ribblehead", "Dent", "Garsdale", "Kirkby Stephen", "Appleby", "Carlisle" };
const char* const kSomersetStations[]
    = { "Bishops Lydeard", "Crowcombe Heathfield", "Stogumber", "Williton", "Watchet", "Minehead" };
const char* const kChicagoStations[]
    = { "Kimball", "Belmont", "Fullerton", "Armitage", "Merchandise Mart", "Washington/Wells" };
// The shortest list, with five stations.
const char* const kHarzStations[] = { "Wernigerode", "Drei Annen Hohne", "Schierke", "Brocken", "Nordhausen Nord" };

// Eleven themes as German name, English name, provider, product and stations. Three themes have an
// empty German name and two an empty English name, so code choosing a name has to cope with either
// being empty.
const RouteTheme kThemes[] = {
    { "Linke Rheinstrecke Köln - Koblenz", "Cologne - Koblenz", "DTG", "CologneKoblenz", kRheinStations },
    { "Hamburg - Lübeck", "Hamburg - Luebeck", "DTG", "HamburgLuebeck", kNordStations },
    { "München - Augsburg", "Munich - Augsburg", "DTG", "MunichAugsburg", kSuedStations },
    { "Nürnberg - Würzburg", "", "3DZug", "NuernbergWuerzburg", kFrankenStations },
    { "Schwarzwaldbahn", "Black Forest Railway", "DTG", "Schwarzwaldbahn", kSchwarzwaldStations },
    { "Ruhr-Sieg-Strecke", "Ruhr-Sieg Line", "DTG", "RuhrSieg", kSiegStations },
    { "Innsbruck - Kufstein (ÖBB)", "", "RWAustria", "Unterinntal", kOesterreichStations },
    { "", "Settle to Carlisle", "RSC", "SettleCarlisle", kSettleStations },
    { "", "West Somerset Railway", "RSC", "WestSomerset", kSomersetStations },
    { "", "CTA Brown Line", "briman0094", "CTA", kChicagoStations },
    { "Harzer Schmalspurbahn Große Runde", "Harz Narrow Gauge", "Influenzo", "HSB", kHarzStations },
};

// Twenty-two weather blueprints as provider, product and path below the product folder. Twelve
// come from Kuju's core product; some paths lie outside a Weather folder (Wetter\...,
// Environment\Weather\...), and several contain spaces.
const Weather kWeathers[] = {
    { "Kuju", "RailSimulatorCore", "Weather\\RW_Clear.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Cloudy.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\SL_Cloudy.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\SL_Clear.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Overcast.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Heavy Rain.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Light Rain.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Snowing.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Foggy.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Storm.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Hazy.xml" },
    { "AP", "EnhancementPack", "Weather\\AP Light Fog to Clear.xml" },
    { "AP", "EnhancementPack", "Weather\\AP Clear Light Wind.xml" },
    { "AP", "EnhancementPack", "Weather\\AP Showers Worse.xml" },
    { "CS_addon", "Weather", "Weather\\blueprint\\CS_3D_Jasno.xml" },
    { "3DZug", "Wetter", "Wetter\\Regenschauer.xml" },
    { "3DZug", "Wetter", "Wetter\\Gewitter.xml" },
    { "3DZug", "Wetter", "Wetter\\Sommertag.xml" },
    { "RSSLO", "Wetter", "Weather\\Winter Morgen.xml" },
    { "DTG", "Academy", "Environment\\Weather\\Default.xml" },
    { "Kuju", "RailSimulatorCore", "Weather\\Sunny Spells.xml" },
    { "DTG", "Schwarzwaldbahn", "Weather\\April.xml" },
};

// Ten train-kind codes, handed out unchanged by germanTrainKinds.
const char* const kTrainKinds[] = { "RE", "RB", "IC", "EC", "ICE", "S", "Dg", "Gag", "Lz", "D" };

} // namespace

// Each accessor converts its array to a full-length span, so adding a row needs no other change
// and the view stays valid for the whole program.
std::span<const Loco> regularLocos()
{
    return kLocos;
}
std::span<const RouteTheme> routeThemes()
{
    return kThemes;
}
std::span<const Weather> weathers()
{
    return kWeathers;
}
std::span<const char* const> germanTrainKinds()
{
    return kTrainKinds;
}

} // namespace simgen
