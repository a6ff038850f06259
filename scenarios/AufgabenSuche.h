#pragma once

#include "scenarios/AufgabeDaten.h"
#include "store/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The choices of the scenario finder: the item picked in each filter (empty when none), always the
// German item the search compares with whatever language the window shows, and the typed name
// fragment.
struct AufgabenFilter
{
    QString aufgArt; // ComboAufgArt
    QString jahrZeit; // ComboJahrZeit
    QString wetter; // ComboWetter
    QString aufgDauer; // ComboAufgDauer
    QString div; // ComboDiv
    QString startZeit; // ComboStartZeit
    QString kat; // ComboKat
    QString name; // Edit1
};

struct SuchStatement
{
    QString sql;
    SqlParams params;
};

// What the finder's detail area shows for one scenario.
struct AufgabenDetail
{
    enum class RoutenBild { Datei, Fehlt, Defekt };

    AufgabeDaten daten;
    // The route's properties file is missing from the simulator.
    bool ausgelagert = false;
    RoutenBild routenBild = RoutenBild::Fehlt;
    // Where each picture was found: the real path of the loose file or of the archive holding it;
    // empty when there is none. The windows load the pictures from their bytes.
    QString routenBildDatei;
    QByteArray routenBildDaten; // when routenBild is Datei
    QString lokBildDatei;
    QByteArray lokBildDaten; // empty when there is none or it cannot be read
};

// The scenario finder without its window: the filter items, the one search statement, and the
// values of the scenario shown.
namespace AufgabenSuche {

QStringList aufgArtItems();
QStringList jahrZeitItems();
QStringList aufgDauerItems();
QStringList divItems();
QStringList startZeitItems();
QStringList katItems();
QString wetterStatement();
// What the drop-down shows for one of the items above or for a stored weather value, in the
// language loaded; the item itself is kept as the entry's data.
QString itemText(const QString& item);

// Every distinct weather value, the missing one (as an empty text) first.
QStringList wetterWerte(Database& con);
// The two choices of ComboDiv that ask what the simulator recorded.
QString imTsAbgeschlossenItem(); // "Im TS abgeschlossen"
QString imTsNichtAbgeschlossenItem(); // "Im TS nicht abgeschlossen"
// Whether the choices need the simulator's results attached to the connection.
bool brauchtImTs(const AufgabenFilter& filter);
// The two choices of ComboDiv that ask what the rolling-stock check found, and whether one is chosen.
QString fahrzeugeVollstaendigItem(); // "Fahrzeuge vollständig"
QString fahrzeugeFehlenItem(); // "Fahrzeuge fehlen"
bool brauchtFahrzeuge(const AufgabenFilter& filter);

// The search for the choices: the text conditions always, the two ranges only when chosen.
SuchStatement suchStatement(const AufgabenFilter& filter);
// The same from "from" on, without the sort: the scenarios listed, for statements of their own.
SuchStatement suchBedingungen(const AufgabenFilter& filter);
// Names of the matching scenarios, sorted by name.
QStringList suche(Database& con, const AufgabenFilter& filter);
// The first stored scenario of that name; settings are read afresh.
AufgabenDetail zeigeAufgabe(Database& con, const QString& name);

// "1" shows "JA", "0" "NEIN", anything else "<>".
QString markenText(const QString& mark);
QString gefundenText(int anzahl);

} // namespace AufgabenSuche
