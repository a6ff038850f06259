// The scenario finder on the demo data.

#include "Shot.h"

#include "scenarios/ui/TFrmAufgaben.h"

FK_SCREENSHOT("TFrmAufgaben", [](AppContext& c) { return new TFrmAufgaben(c); });
