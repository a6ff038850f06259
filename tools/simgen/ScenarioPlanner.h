#pragma once

#include "ScenarioFile.h"

namespace simgen {

// A plain scenario of the route's theme, as route authors make them: a standard, career or
// timetable scenario with one player driver among several AI drivers.
ScenarioSpec regularScenario(const RouteTheme& theme, Random& random);

} // namespace simgen
