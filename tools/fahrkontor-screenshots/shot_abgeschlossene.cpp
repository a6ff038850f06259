// The completed scenarios.

#include "Shot.h"

#include "app/AppContext.h"
#include "scenarios/ui/TFrmAbgeschlossene.h"

FK_SCREENSHOT("TFrmAbgeschlossene", [](AppContext& c) { return new TFrmAbgeschlossene(c); });
