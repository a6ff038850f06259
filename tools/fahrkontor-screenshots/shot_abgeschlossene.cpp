// The completed scenarios.

#include "Shot.h"

#include "common/AppContext.h"
#include "store/Settings.h"
#include "store/Database.h"
#include "scenarios/ui/TFrmAbgeschlossene.h"

// Builds the completed-scenarios window directly on the demo context, with no preparation.
FK_SCREENSHOT("TFrmAbgeschlossene", [](AppContext& c) { return new TFrmAbgeschlossene(c); });
