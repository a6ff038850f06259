// The timetable with the demo scenarios.

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "scenarios/ui/TFrmFahrplan.h"

FK_SCREENSHOT("TFrmFahrplan", [](AppContext& c) { return new TFrmFahrplan(c); });
