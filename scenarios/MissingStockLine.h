#pragma once

#include "content/ScenarioStock.h"

#include <QList>
#include <optional>

// The missing blueprint a line of missingStockList(missing) stands for: a blueprint's own line, or
// the heading of a product with just one missing blueprint. Nothing for a heading of several, or a
// line beyond the list.
std::optional<StockNeed> missingStockAtLine(const QList<StockNeed>& missing, int line);
