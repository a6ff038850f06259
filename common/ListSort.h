#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The sort state of a list window class: the column last clicked and its direction. It lives for
// the whole run and is shared by every window of the class.
struct SortState
{
    int spalte = 0;
    bool absteigend = false;
};

SortState& sortStateOf(const QString& windowClass);

// A click on a column header: the same column flips the direction, another one sorts ascending.
void applyHeaderClick(SortState& state, int column);

// Compares two cell texts: letters a to z count as their capitals, every other character by its
// Windows-1252 code; so "10" sorts before "9" and umlauts after the plain letters.
int compareSortText(const QString& a, const QString& b);

// Whether row a belongs strictly before row b (cells in column order; column 0 is the caption).
bool sortsBefore(const QStringList& a, const QStringList& b, const SortState& state);
