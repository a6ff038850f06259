#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The scenarios marked new by an update run, and the three ways of taking them over: bookmark
// them, mark them deleted, or just clear the new mark. Every way clears the new mark, so the
// scenarios leave the list.
namespace WasNeu {

using RowSink = std::function<void(const QStringList& cells)>;

// Columns: Route, Aufgabe, Lok, ID, Aufgabenart, Angelegt.
inline constexpr int idSpalte = 3;

// Newest first, with the creation stamp in its display form.
void ladeVoll(Database& con, const RowSink& addRow);
// In table order, with the creation stamp as stored.
void ladeEinfach(Database& con, const RowSink& addRow);

// One statement per scenario, in the given order; each commits on its own.
void vormerken(Database& con, const QStringList& ids);
void uebernehmen(Database& con, const QStringList& ids);
void alsGeloeschtMarkieren(Database& con, const QStringList& ids);
} // namespace WasNeu
