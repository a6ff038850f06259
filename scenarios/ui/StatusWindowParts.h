#pragma once

#include "common/ui/ReportList.h"

#include <QString>
#include <QStringList>
#include <functional>

struct AppContext;
class Database;
class QDialog;
class QPushButton;
class QVBoxLayout;
class QWidget;

// Pieces the list windows of the scenarios share, so that they look alike and like the scenario
// editor they open.

// A dialog frame without title-bar buttons, of the given client size, with the title band (logo
// and the large underlined title) on top. Returns the layout below the band, which takes the list
// and the row of buttons.
QVBoxLayout* setupListWindow(QDialog& dialog, const QString& caption, const QString& title, int width, int height);

QWidget* createTitleBand(const QString& title, QWidget* parent);

// The window's list (ListView1, striped rows) with its columns and the sort state of its window
// class, added to the body of setupListWindow.
ReportList* addStatusList(
    QVBoxLayout& body, const QList<ReportColumn>& columns, const QString& windowClass, bool keepSorted, bool checkable);

// The "Schließen" button every list window has.
QPushButton* createCloseButton(QWidget* parent);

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
