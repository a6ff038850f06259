#pragma once

#include <QString>

// The fixed values the update run writes into the database (scenario class, season, weather, loco
// category, "Nicht definiert") as the player reads them in the language loaded. The database and
// every filter keep the German value; only what is shown changes. A value outside these sets (as
// read from the simulator's files) is shown as stored.
QString storedValueName(const QString& stored);
