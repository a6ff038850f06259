#pragma once

#include "common/ui/ReportList.h"
#include "tests/ScenarioRows.h"
#include "tests/TestContext.h"

#include <QDialog>
#include <initializer_list>
#include <utility>

// Rows for the status lists and the what's-new window, shaped as the scan and the editor leave them.
namespace statuslists {

using scenariorows::addRoute;
using scenariorows::addScenario;
using scenariorows::columnOf;

inline ReportList* listOf(QDialog& window)
{
    auto* list = window.findChild<ReportList*>(QStringLiteral("ListView1"));
    EXPECT_NE(list, nullptr);
    return list;
}

inline QStringList columnTexts(const ReportList& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, column);
    return texts;
}

inline int rowWithCell(const ReportList& list, int column, const QString& text)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cell(row, column) == text)
            return row;
    }
    return -1;
}

} // namespace statuslists
