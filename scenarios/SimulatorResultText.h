#pragma once

#include "store/SimulatorDatabase.h"

#include <QString>
#include <optional>

class Database;

// What the simulator recorded for one scenario, as the finder and the editor show it.
namespace SimulatorResultText {

// The stored row of the scenario. The results are an addition to the windows: when they cannot be
// read, the windows show none rather than fail to show the scenario.
std::optional<SimulatorDatabase::Eintrag> ladeOderNichts(
    Database& con, const QString& routenNummer, const QString& scenarioNummer);

// "Im TS: erfolgreich abgeschlossen, 85 Punkte, 3 Medaillen", "Im TS: nicht bestanden",
// "Im TS: noch nicht abgeschlossen"; empty when the simulator has no result for it.
QString ergebnisZeile(const std::optional<SimulatorDatabase::Eintrag>& eintrag);
// "Im TS zuletzt gespeichert: " and the save's moment in the program's display form; empty when
// there is no save.
QString gespeichertZeile(const std::optional<SimulatorDatabase::Eintrag>& eintrag);
// Whether the simulator reports the scenario as completed successfully.
bool erfolgreich(const std::optional<SimulatorDatabase::Eintrag>& eintrag);

} // namespace SimulatorResultText
