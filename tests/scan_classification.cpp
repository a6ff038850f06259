/*
 * Checks the functions that turn raw simulator values into German labels. Season and scenario
 * class match only the whole value with exact letter case. Weather searches for markers inside the
 * text and takes the one that comes first in its own table. The loco class picks a marker out of a
 * whole XML line. Input that matches nothing comes back unchanged, and so does the empty string.
 */
#include "scan/Klassifikation.h"

#include <gtest/gtest.h>

namespace {

// One table row: the raw value given to the classifier and the label it must return.
struct Case
{
    const char* input;
    const char* expected; // UTF-8
};

// A trailing space or a change of letter case is no match. An unknown class such as the free-roam
// one is returned as given, not mapped to a default label.
TEST(ScanClassification, AufgabenartMatchesWholeValueOnly)
{
    const Case cases[] = {
        { "eCareerScenarioClass", "Karriere" },
        { "eStandardScenarioClass", "Standardaufgabe" },
        { "eTimetableScenarioClass", "Standard mit Fahrplan" },
        { "estandardscenarioclass", "estandardscenarioclass" },
        { "eStandardScenarioClass ", "eStandardScenarioClass " },
        { "eFreeRoamScenarioClass", "eFreeRoamScenarioClass" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErmittleAufgabenart(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// The same whole-value rule holds for seasons: only the four exact upper-case names are
// translated.
TEST(ScanClassification, JahreszeitMatchesWholeValueOnly)
{
    const Case cases[] = {
        { "SEASON_AUTUMN", "Herbst" },
        { "SEASON_SPRING", "Frühling" },
        { "SEASON_SUMMER", "Sommer" },
        { "SEASON_WINTER", "Winter" },
        { "SEASON_SPRING ", "SEASON_SPRING " },
        { "season_winter", "season_winter" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErmittleJahreszeit(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// A marker counts wherever it stands, even inside a longer word. The position of the marker in the
// table decides, not its position in the input, so a value with several markers always gets the
// label of the earliest table row.
TEST(ScanClassification, WetterTakesTheFirstMarkerInTableOrder)
{
    const Case cases[] = {
        { "Environment\\Weather\\Clear.xml", "Klar" },
        { "Weather\\Overcast01.xml", "Bedeckt" },
        { "Weather\\FogAndSnow.xml", "Nebel" }, // "Fog" (row 6) before "Snow" (row 19)
        { "Environment\\HeavyRain.xml", "Regen" }, // "Rain" (row 9) before "Environment" (row 31)
        { "Thunderstorms.xml", "Stürmisch" }, // "storm" inside a word
        { "Environment\\Winter.xml", "Klar" }, // "Environment" (row 31) before "inter" (row 56)
        { "Kuju\\Winter.xml", "Schnee" }, // only "inter"
        { "W2.xml", "Klar" }, // only the digit
        { "Gewitter", "Gewitter" },
        { "Weather\\Cumulus.xml", "Weather\\Cumulus.xml" }, // no marker at all
        { "Showers", "Regen" },
        { "April", "Wechselhaft" },
        { "Windy", "Windig" },
        { "Duplex", "Klar" },
        { "Mist", "Nebel" }, // "ist"
        { "Sunny", "Klar" },
        { "Worse", "Schlecht" },
        { "Cloudy Improving", "Bewölkt" },
        { "Bewoelkt", "Bewölkt" },
        { "Southern", "Klar" },
        { "XYZ", "XYZ" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErmittleWetter(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

// Diesel, electric and steam lines map to their labels, and "Electric" stays in English. Any other
// line is returned whole, leading tabs and attributes included, and an empty string comes back
// empty.
TEST(ScanClassification, LokKategorieKeepsTheWholeLineWithoutMarker)
{
    const QString other = QStringLiteral("\t\t\t<LocoClass d:type=\"cDeltaString\">LOCO_CLASS_SPECIAL</LocoClass>");
    EXPECT_EQ(
        ErmittleLokKategorie(QStringLiteral("<LocoClass>LOCO_CLASS_DIESEL</LocoClass>")), QStringLiteral("Diesel"));
    EXPECT_EQ(
        ErmittleLokKategorie(QStringLiteral("<LocoClass>LOCO_CLASS_ELECTRIC</LocoClass>")), QStringLiteral("Electric"));
    EXPECT_EQ(
        ErmittleLokKategorie(QStringLiteral("<LocoClass>LOCO_CLASS_STEAM</LocoClass>")), QStringLiteral("Dampflok"));
    EXPECT_EQ(ErmittleLokKategorie(other), other);
    EXPECT_EQ(ErmittleLokKategorie(QString()), QString());
}

} // namespace
