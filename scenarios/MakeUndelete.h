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

    // Where the scenario lies in the simulator, both numbers from the scenario's row.
    struct Ort
    {
        // The scenario's folder: RWVerzeichnis + "\Content\Routes\" + route number + "\Scenarios\" +
        // scenario number. Empty when either number is empty or is no plain folder name.
        QString ordner;
        // The scenario's route folder, RWVerzeichnis + "\Content\Routes\" + route number, which the
        // scenario folder must lie strictly inside (where a link of the player's leads, when it is one).
        QString routenOrdner;
        // The scenario folder in RouteOut, when it is not in the simulator but lies moved out there.
        QString ausgelagert;
        // The real path of the route's archive that holds the scenario's properties file, when the
        // file is neither loose nor packed in the scenario's own folder; such a scenario cannot be
        // cut out of the archive and is not removed. Empty otherwise.
        QString routenArchiv;
    };
    static Ort szenarioOrt(Database& con, const QString& rwVerzeichnis, const QString& id);
    // What the player is told when the scenario lies packed in its route's archive.
    static QString gepacktText(const QString& routenArchiv);

    // Removes the scenario's folder without a question and without a trash, then its row. A folder
    // that is not there needs no removal, nor does a row without usable numbers; a folder that
    // cannot be removed, or lies moved out, keeps the row. Returns what the player is told then,
    // empty when the scenario went.
    static QString entferne(Database& con, FileOperations& files, const Ort& ort, const QString& id);
};
