/*
 * Plans a random but plausible ScenarioSpec for a route theme. regularScenario draws every choice
 * from the caller's Random in a fixed sequence: class, stations, service, texts, times, weather,
 * drivers, size and line ends. It ends by drawing fillSeed, which seeds a separate generator for
 * the file's ids and padding. The helper texts decides which languages a text carries, and driver
 * builds one driver entry.
 */
#include "ScenarioPlanner.h"

namespace simgen {

namespace {

QByteArray n(int value)
{
    return QByteArray::number(value);
}

// German and English text in the mix authors use: both, German only, or English only.
LocalisedText texts(bool germanRoute, const QByteArray& german, const QByteArray& english, Random& random)
{
    // A route without German gets English only; on a German route 1..55 gives both (55%), 56..80
    // German only (25%) and 81..100 English only (20%).
    if (!germanRoute)
        return { english, {} };
    const int pick = random.between(1, 100);
    if (pick <= 55)
        return { english, german };
    if (pick <= 80)
        return { {}, german };
    return { english, {} };
}

QByteArray season(int month)
{
    if (month >= 3 && month <= 5)
        return "SEASON_SPRING";
    if (month >= 6 && month <= 8)
        return "SEASON_SUMMER";
    if (month >= 9 && month <= 11)
        return "SEASON_AUTUMN";
    // December, January and February fall through to winter.
    return "SEASON_WINTER";
}

QByteArray startTime(Random& random)
{
    // Whole minutes from 04:00 to 22:00 in seconds, e.g. 480 minutes gives 28800; 20% add 1..59
    // seconds and 15% gain a ".5" or ".25" fraction.
    int seconds = random.between(4 * 60, 22 * 60) * 60;
    if (random.percent(20))
        seconds += random.between(1, 59);
    QByteArray text = n(seconds);
    if (random.percent(15))
        text += random.percent(50) ? ".5" : ".25";
    return text;
}

Driver driver(const Loco& loco, bool germanRoute, const QByteArray& service, const char* station, Random& random)
{
    Driver d;
    d.loco = &loco;
    d.locoName = { loco.english, loco.german, false, loco.allLanguages };
    d.serviceName = { service, {} };
    const QByteArray track = n(random.between(1, 9));
    // About 5% of drivers get an empty start point in every language.
    if (random.percent(5))
        d.startLocation = {}; // some authors leave the start point empty in every language
    else if (germanRoute)
        d.startLocation = { station + QByteArray(" Platform ") + track, station + QByteArray(" Gleis ") + track };
    else
        d.startLocation = { station + QByteArray(" Platform ") + track, {} };
    d.longitude = 6.0 + random.unit() * 9.0;
    d.latitude = 47.0 + random.unit() * 7.0;
    d.height = 40.0 + random.unit() * 700.0;
    return d;
}

} // namespace

ScenarioSpec regularScenario(const RouteTheme& theme, Random& random)
{
    // A theme counts as German when its German name is non-empty.
    const bool germanRoute = theme.german[0] != '\0';
    const std::span<const Loco> locos = regularLocos();
    ScenarioSpec spec;
    spec.guid = Guid::make(random);

    const int classPick = random.between(1, 100);
    spec.classCode = classPick <= 70 ? "eStandardScenarioClass"
        : classPick <= 85            ? "eCareerScenarioClass"
                                     : "eTimetableScenarioClass";

    const QByteArray from = random.pick(theme.stations);
    QByteArray to = random.pick(theme.stations);
    // On a clash, to becomes the last station, or the first one when from is already last; with a
    // single-station theme both stay equal.
    if (to == from)
        to = theme.stations.back() == from ? theme.stations.front() : theme.stations.back();
    const QByteArray service = QByteArray(random.pick(germanTrainKinds())) + ' ' + n(random.between(100, 99999));

    switch (random.between(0, 3)) {
    case 0:
        spec.displayName = texts(germanRoute, service + " nach " + to, service + " to " + to, random);
        break;
    case 1:
        spec.displayName = texts(germanRoute, "Güterzug " + from + " - " + to, "Freight " + from + " - " + to, random);
        break;
    case 2:
        spec.displayName
            = texts(germanRoute, "Frühverkehr " + from + " - " + to, "Early service " + from + " - " + to, random);
        break;
    default:
        spec.displayName = texts(germanRoute, "Leerfahrt nach " + to, "Empty stock to " + to, random);
        break;
    }
    spec.description = texts(germanRoute, "Fahren Sie den " + service + " von " + from + " nach " + to + ".",
        "Drive " + service + " from " + from + " to " + to + ".", random);
    spec.briefing = texts(germanRoute,
        "Übernehmen Sie den Zug in " + from
            + ". Beachten Sie die Langsamfahrstellen und halten Sie den Fahrplan ein. Viel Spaß!",
        "Take over the train at " + from + ". Mind the speed restrictions and keep to the timetable. Enjoy!", random);

    spec.startTime = startTime(random);
    // 4..36 times 5 gives 20 to 180 minutes in 5-minute steps.
    spec.durationMins = random.between(4, 36) * 5;
    spec.year = random.between(1960, 2024);
    spec.month = random.between(1, 12);
    // Days stop at 28, so every month has the date.
    spec.day = random.between(1, 28);
    spec.season = season(spec.month);
    spec.weather = &random.pick(weathers());
    spec.rating = random.between(1, 4);

    const int drivers = random.between(1, 6);
    // Exactly one driver is the player, at an index drawn from 0..drivers-1; it runs the
    // scenario's own service from the from station, while the others get random services and
    // stations.
    const int player = random.between(0, drivers - 1);
    for (int i = 0; i < drivers; ++i) {
        const bool isPlayer = i == player;
        const QByteArray name
            = isPlayer ? service : QByteArray(random.pick(germanTrainKinds())) + ' ' + n(random.between(100, 99999));
        spec.drivers.append(driver(
            random.pick(locos), germanRoute, name, isPlayer ? from.constData() : random.pick(theme.stations), random));
        spec.drivers.back().player = isPlayer;
    }

    spec.stations = theme.stations;
    // Most files are small, a few large: 12.5 KB to 47 KB before the line ends are converted.
    const double u = random.unit();
    // Cubing u skews toward small files: u = 0.5 gives 0.125 × 34200 = 4275, so 17075 bytes.
    spec.targetBytes = 12800 + int(u * u * u * (47000 - 12800));
    const int ends = random.between(1, 100);
    // 40% LF, 40% CRLF and 20% mixed line ends.
    spec.lineEnds = ends <= 40 ? LineEnds::Lf : ends <= 80 ? LineEnds::CrLf : LineEnds::Mixed;
    // Drawn last, so its value depends on every earlier draw.
    spec.fillSeed = random.next();
    return spec;
}

} // namespace simgen
