#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;

// The scenarios marked new by an update run, and the three ways of taking them over: bookmark
// them, mark them deleted, or just clear the new mark. Every way clears the new mark, so the
// scenarios leave the list.
class WasNeu
{
public:
    using RowSink = std::function<void(const QStringList& cells)>;

    // Columns: Route, Aufgabe, Lok, ID, Aufgabenart, Angelegt.
    static constexpr int idSpalte = 3;

    // Newest first, with the creation stamp in its display form.
    static void ladeVoll(Database& con, const RowSink& addRow);
    // In table order, with the creation stamp as stored.
    static void ladeEinfach(Database& con, const RowSink& addRow);

    // One statement per scenario, in the given order; each commits on its own.
    static void vormerken(Database& con, const QStringList& ids);
    static void uebernehmen(Database& con, const QStringList& ids);
    static void alsGeloeschtMarkieren(Database& con, const QStringList& ids);

private:
    static void lade(Database& con, const QString& sql, bool anzeigeDatum, const RowSink& addRow);
    static void setzeVormerkung(Database& con, const QStringList& ids, const QString& vorgemerkt);
};
