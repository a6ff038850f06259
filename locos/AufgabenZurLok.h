#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The scenarios that use one loco, as the rows of the list window, and the loco of its header.
struct AufgabenZurLokDaten
{
    // Cells: ID, Routenname, Aufgabe, Dauer, Wetter, Startzeit, Aufgabenart, Abgeschlossen, Plan;
    // in query order.
    QList<QStringList> zeilen;
    // The header shows the loco of the last scenario row read; all empty when there was none.
    QString lok;
    QString provider;
    QString kategorie;
    QString lokoHtml;
};

namespace AufgabenZurLok {

// Every scenario whose Lok equals the name, deleted ones included.
AufgabenZurLokDaten lese(Database& con, const QString& lok);

// "1" reads "Ja", "0" reads "Nein", anything else stays as stored.
QString markText(const QString& wert);

} // namespace AufgabenZurLok
