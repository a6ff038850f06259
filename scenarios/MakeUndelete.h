#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Database;
class FileOperations;

// The scenarios marked deleted, and the two ways out for each: restore it, or remove its folder
// from the simulator and its row from the database.
class MakeUndelete
{
public:
    using RowSink = std::function<void(const QStringList& cells)>;

    // One row per deleted scenario, in the statement's order, in the columns ID, Route, Aufgabe,
    // Aufgabenart, Gelöscht.
    static void ladeGeloeschte(Database& con, const RowSink& addRow);

    // Clears the deleted mark and marks the scenario new; its change stamp stays as it was.
    static void stelleWiederHer(Database& con, const QString& id);

    // The scenario's folder inside the simulator: RWVerzeichnis + "\Content\Routes\" + route number
    // + "\Scenarios\" + scenario number, both numbers from the scenario's row. Empty when either
    // number is empty or is no plain folder name.
    static QString szenarioOrdner(Database& con, const QString& rwVerzeichnis, const QString& id);

    // Removes the folder (when there is one) without a question and without a trash, then the row;
    // a folder that cannot be removed does not keep the row. Returns whether the folder went.
    static bool entferne(
        Database& con, FileOperations& files, const QString& rwVerzeichnis, const QString& folder, const QString& id);
};
