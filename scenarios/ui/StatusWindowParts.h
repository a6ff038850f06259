#pragma once

#include "common/ui/ReportList.h"

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class Database;
class QDialog;
class QWidget;

// Pieces the list windows of the scenarios share, so that they look alike and like the scenario
// editor they open.

// Readies a list window made from its form: the dialog frame without title-bar buttons, the
// light background, Esc ignored (the window closes through "Schließen"), and the list sorted by
// the sort state of its window class, which lasts for the whole run. A list that keeps itself
// sorted puts each row in its place as it is added.
void richteListenfensterEin(QDialog& dialog, ReportList& list, const QString& windowClass, bool keepSorted);

// Empties the list and fills it with the rows the loader hands over; on an error the standard error
// box is shown and the rows read before it stay.
using ListLoader = std::function<void(Database& con, const std::function<void(const QStringList& cells)>& addRow)>;
void refillList(AppContext& context, ReportList& list, const ListLoader& load);

// Opens the scenario editor on the selected row (the scenario id in idColumn); with no row selected
// it says that the list is empty. Returns whether the editor was shown.
bool editSelectedScenario(AppContext& context, const ReportList& list, int idColumn, QWidget* parent);

// The texts of one column in the ticked rows, in list order; highlighted rows play no part.
QStringList checkedCells(const ReportList& list, int column);

// Runs the action on the ids of the ticked rows (also when there are none), then says "Erledigt",
// or that at least one row must be ticked.
void applyToChecked(AppContext& context, const ReportList& list, int idColumn,
    const std::function<void(Database& con, const QStringList& ids)>& action);
// The message when a button needs ticked rows and none is ticked.
QString nothingTickedMessage();
