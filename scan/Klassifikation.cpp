/*
 * Turns the simulator's codes into the German labels the scan stores, using four fixed tables of
 * code and label pairs. Scenario class and season go through wholeValue, which needs the entire
 * value to equal a code. Weather paths and loco class lines go through firstMarker, which accepts
 * a code anywhere in the value. Both walk their table from the top and stop at the first row that
 * fits, so row order decides ties, and both return the input untouched when nothing fits.
 */
#include "scan/Klassifikation.h"

#include "common/Cp1252.h"

#include <iterator>
#include <string_view>

namespace {

struct Mapping
{
    const char* code; // ASCII
    const char* label; // UTF-8
};

constexpr Mapping kAufgabenarten[] = {
    { "eCareerScenarioClass", "Karriere" },
    { "eStandardScenarioClass", "Standardaufgabe" },
    { "eTimetableScenarioClass", "Standard mit Fahrplan" },
};

constexpr Mapping kJahreszeiten[] = {
    { "SEASON_AUTUMN", "Herbst" },
    { "SEASON_SPRING", "Frühling" },
    { "SEASON_SUMMER", "Sommer" },
    { "SEASON_WINTER", "Winter" },
};

// The order is the tie-break: the first marker that occurs wins.
constexpr Mapping kWetter[] = {
    { "clear", "Klar" },
    { "Clear", "Klar" },
    { "foggy", "Nebel" },
    { "nebel", "Nebel" },
    { "Foggy", "Nebel" },
    { "Fog", "Nebel" },
    { "rain", "Regen" },
    { "egen", "Regen" },
    { "Rain", "Regen" },
    { "overcast", "Bedeckt" },
    { "Overcast", "Bedeckt" },
    { "edeckt", "Bedeckt" },
    { "hazy", "Bedeckt" },
    { "Hazy", "Bedeckt" },
    { "Storm", "Stürmisch" },
    { "storm", "Stürmisch" },
    { "turm", "Stürmisch" },
    { "snow", "Schnee" },
    { "Snow", "Schnee" },
    { "Snowing", "Schnee" },
    { "cloud", "Bewölkt" },
    { "Cloud", "Bewölkt" },
    { "cumuli", "Bewölkt" },
    { "Cumuli", "Bewölkt" },
    { "eather\\Weather", "Klar" },
    { "eather\\weather", "Klar" },
    { "default", "Klar" },
    { "Default", "Klar" },
    { "us weather", "Klar" },
    { "environment", "Klar" },
    { "Environment", "Klar" },
    { "klar", "Klar" },
    { "orderseite", "Klar" },
    { "Schauer", "Regen" },
    { "schauer", "Regen" },
    { "schne", "Schnee" },
    { "Schne", "Schnee" },
    { "Worse", "Schlecht" },
    { "Sommertag", "Klar" },
    { "ummer", "Klar" },
    { "Improving", "Klar" },
    { "3dz-RZ", "Klar" },
    { "ist", "Nebel" },
    { "ac-", "Klar" },
    { "1", "Klar" },
    { "2", "Klar" },
    { "3", "Klar" },
    { "4", "Klar" },
    { "Sunny", "Klar" },
    { "Gewitter", "Gewitter" },
    { "Cs_", "Klar" },
    { "cs_", "Klar" },
    { "CS_", "Klar" },
    { "Cirren", "Bewölkt" },
    { "Showers", "Regen" },
    { "inter", "Schnee" },
    { "ewoelkt", "Bewölkt" },
    { "pril", "Wechselhaft" },
    { "outhern", "Klar" },
    { "indy", "Windig" },
    { "uplex", "Klar" },
};
// The row count is pinned at 61; adding or removing a row fails the build until this number is
// changed as well.
static_assert(std::size(kWetter) == 61);

constexpr Mapping kLokKategorien[] = {
    { "LOCO_CLASS_DIESEL", "Diesel" },
    { "LOCO_CLASS_ELECTRIC", "Electric" },
    { "LOCO_CLASS_STEAM", "Dampflok" },
};

// Compares whole values only: "SEASON_SPRING" gives "Frühling", while "season_spring" or
// "SEASON_SPRING " with a trailing space come back as they were.
template <std::size_t N> QString wholeValue(const Mapping (&table)[N], const QString& value)
{
    for (const Mapping& row : table) {
        if (value == QLatin1String(row.code))
            return QString::fromUtf8(row.label);
    }
    return value;
}

// The table's order, not the marker's place in the value, decides: for a path holding both "Rain"
// and "Clear", the row "Clear" stands before "Rain" and wins, giving "Klar".
template <std::size_t N> QString firstMarker(const Mapping (&table)[N], const QString& value)
{
    // The markers are plain ASCII: search them in the value's single-byte form, where every other
    // character stays a byte no marker holds.
    const QByteArray bytes = toCp1252(value);
    // The view spans the full byte count, so the search does not stop at a zero byte.
    const std::string_view text(bytes.constData(), std::size_t(bytes.size()));
    for (const Mapping& row : table) {
        if (text.find(row.code) != std::string_view::npos)
            return QString::fromUtf8(row.label);
    }
    return value;
}

} // namespace

QString ErmittleAufgabenart(const QString& klasse)
{
    return wholeValue(kAufgabenarten, klasse);
}

QString ErmittleJahreszeit(const QString& jahreszeit)
{
    return wholeValue(kJahreszeiten, jahreszeit);
}

QString ErmittleWetter(const QString& wetterPfad)
{
    return firstMarker(kWetter, wetterPfad);
}

// The marker may sit anywhere in the line, so the tag text around the code does not stop the
// match.
QString ErmittleLokKategorie(const QString& klassenZeile)
{
    return firstMarker(kLokKategorien, klassenZeile);
}
