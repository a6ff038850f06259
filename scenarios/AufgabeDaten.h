#pragma once

#include <QString>

class Database;

// One scenario row as the finder and the editor show it, with its route's name and its loco's
// information folder.
struct AufgabeDaten
{
    bool gefunden = false;
    QString id;
    QString RoutenNummer;
    QString ScenarioNummer;
    QString ScenarioClass;
    QString InFahrplan;
    QString ScenarioName;
    QString AufgabeAbgeschlossen;
    QString Vorgemerkt;
    QString NieWieder;
    QString StartZeit;
    QString Beschreibung;
    QString Briefing;
    QString Startpunkt;
    QString Lok;
    QString StartDatum;
    QString Jahreszeit;
    QString Wetter;
    QString Schwierigkeitsgrad;
    QString Bewertung;
    QString Komentar;
    QString DatensatzAktualisiert;
    int Aufgabendauer = 0; // a missing value reads as 0
    QString InFahrplanAufgenommen;
    QString AufgAbgDatum;
    QString Gespeichert;
    // Kept so that saving can write back the stamps the player did not touch.
    QString ZuletztGefahren;
    QString VorgemerktDatum;

    QString RoutenName;
    QString LokoHTML;
};

// The scenario with this id; all values empty (gefunden false) when there is none.
AufgabeDaten ladeAufgabeNachId(Database& con, const QString& id);
// The first stored scenario of this name (several may share it); empty when there is none.
AufgabeDaten ladeAufgabeNachName(Database& con, const QString& name);

// Difficulty values "1" to "4" have pictures (1 to 4); any other value has none (0).
int schwierigkeitsBildNummer(const QString& schwierigkeitsgrad);
