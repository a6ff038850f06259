#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The three lists of scenarios that carry one of the player's marks: the timetable, the bookmarks
// and the completed scenarios. Each fill runs the list's statement and hands one row of cell texts
// per scenario to the window, in the statement's order and in the list's column order, as soon as
// the row is complete (so that an error half-way leaves the rows before it in the list).
namespace StatusListen {

using RowSink = std::function<void(const QStringList& cells)>;

// Columns: ID, Route, Aufgabe, Spielerlok, Dauer, Wetter, Startzeit, Aufgenommen, Aufgabenart,
// Gespeichert.
void ladeFahrplan(Database& con, const RowSink& addRow);
// Columns: Route, Aufgabe, Spielerlok, ID, Dauer, Wetter, Startzeit, Vorgemerkt, Aufgabenart.
void ladeVormerkungen(Database& con, const RowSink& addRow);
// Columns: ID, Route, Aufgabe, Spielerlok, Dauer, Wetter, Startzeit, Abgeschlossen, Aufgabenart,
// Bewertung.
void ladeAbgeschlossene(Database& con, const RowSink& addRow);

// Column of the scenario id in each list.
inline constexpr int fahrplanIdSpalte = 0;
inline constexpr int vormerkungenIdSpalte = 3;
inline constexpr int abgeschlosseneIdSpalte = 0;

// The timetable's "Gespeichert" cell: "1" reads "Ja", "0" reads "Nein", anything else as stored.
QString gespeichertText(const QString& gespeichert);

// Clears the bookmark (and the new mark) of each scenario in turn and stamps it; every statement
// commits on its own, so the scenarios before a failing one stay cleared.
void hebeVormerkungenAuf(Database& con, const QStringList& ids);
} // namespace StatusListen
