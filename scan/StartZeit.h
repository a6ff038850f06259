#pragma once

#include <QString>
#include <optional>

// "HH:MM" from the simulator's start time in seconds after midnight (a fractional part is cut off,
// hours are not wrapped at 24). Empty when the text is not a whole number of 0 or more once the
// fraction is cut.
std::optional<QString> StartZeit(const QString& sekunden);
