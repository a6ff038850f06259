#pragma once

#include "store/StockTables.h"

#include <QString>
#include <optional>

class Database;

// The check's result for one scenario as the finder and the editor show it, if one is stored.
std::optional<ScenarioStockRecord> stockOf(Database& con, const QString& id);

// "Fahrzeuge: vollständig", "Es fehlen 3 Fahrzeuge" (with ", davon die Lok des Spielers" when the
// player's consist lacks one), "Fahrzeuge: unbekannt" (no readable Scenario.bin) or
// "Fahrzeuge: nicht geprüft" (no check yet).
QString stockSummary(const std::optional<ScenarioStockRecord>& record);

// The missing blueprints grouped by what to install: a line "provider / product" and below it each
// blueprint of that product, indented; providers and products in name order.
QString missingStockList(const QList<StockNeed>& missing);
