#pragma once

#include <functional>

// The work of the calling thread (its processor time, which other programs on the machine do not
// inflate) and the wall-clock time of a step, both in milliseconds.
struct Messung
{
    double cpuMin = 0;
    double cpuMedian = 0;
    double wandMin = 0;
};

// Runs the step the given number of times, each after the preparation (not timed) when there is one.
Messung miss(int durchlaeufe, const std::function<void()>& schritt, const std::function<void()>& vorher = {});
