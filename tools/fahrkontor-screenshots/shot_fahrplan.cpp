// The timetable with the demo scenarios.

#include "Shot.h"

#include "app/AppContext.h"
#include "scenarios/ui/TFrmFahrplan.h"

FK_SCREENSHOT("TFrmFahrplan", [](AppContext& c) { return new TFrmFahrplan(c); });
