#pragma once

#include <QString>
#include <QStringList>

class QDialog;
class QVBoxLayout;
class QWidget;
class ReportList;

// Pieces the list windows of the scenarios share, so that they look alike and like the scenario
// editor they open.

// A dialog frame without title-bar buttons, of the given client size, with the title band (logo
// and the large underlined title) on top. Returns the layout below the band, which takes the list
// and the row of buttons.
QVBoxLayout* setupListWindow(QDialog& dialog, const QString& caption, const QString& title, int width, int height);

QWidget* createTitleBand(const QString& title, QWidget* parent);

// The texts of one column in the ticked rows, in list order; highlighted rows play no part.
QStringList checkedCells(const ReportList& list, int column);
