#pragma once

#include "content/ContentFile.h"
#include "scenarios/AufgabeDaten.h"
#include "store/Database.h"
#include "store/Settings.h"
#include "store/SimulatorDatabase.h"
#include "store/StockTables.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The four mark boxes of the editor and the date texts beside them. Every change of a box's state
// runs its rule, whether it comes from a click or from loading, and sets the changed mark.
class AufgabeMarken
{
    Q_DECLARE_TR_FUNCTIONS(AufgabeMarken)

public:
    static QString keinDatum(); // "Kein Datum"

    // Sets the boxes from a loaded row as loading does, then clears the changed mark.
    void lade(const AufgabeDaten& daten);

    void setzeImFahrplan(bool ticked);
    void setzeAbgeschlossen(bool ticked);
    void setzeGespeichert(bool ticked);
    void setzeVorgemerkt(bool ticked);
    // Edits of the comment or the rating.
    void markiereGeaendert() { m_geaendert = true; }
    void loescheGeaendert() { m_geaendert = false; }

    bool imFahrplan() const { return m_imFahrplan; }
    bool abgeschlossen() const { return m_abgeschlossen; }
    bool abgeschlossenSichtbar() const { return m_abgeschlossenSichtbar; }
    bool gespeichert() const { return m_gespeichert; }
    bool vorgemerkt() const { return m_vorgemerkt; }
    bool geaendert() const { return m_geaendert; }
    const QString& fahrplanDatumText() const { return m_fahrplanDatumText; } // Label19
    const QString& abschlussDatumText() const { return m_abschlussDatumText; } // Label63
    const QString& vormerkText() const { return m_vormerkText; } // Label39

private:
    void fahrplanRegel();
    void abschlussRegel();

    bool m_imFahrplan = false;
    bool m_abgeschlossen = false;
    bool m_abgeschlossenSichtbar = true;
    bool m_gespeichert = false;
    bool m_vorgemerkt = false;
    bool m_geaendert = false;
    QString m_fahrplanDatumText;
    QString m_abschlussDatumText;
    QString m_vormerkText = tr("Für spätere Bearbeitung vormerken");
    QString m_geladenesFahrplanDatum; // display text of the stored timetable stamp, empty when none
};

// The texts of the editor's editable and carried-through fields, as they are written back.
struct AufgabeEingaben
{
    QString Startpunkt;
    QString Lok;
    QString ScenarioClass;
    QString StartDatum;
    QString Jahreszeit;
    QString Wetter;
    QString Aufgabendauer;
    QString StartZeit;
    QString Komentar;
    QString Bewertung;
    QString Beschreibung;
    QString Briefing;
};

// The editor's work without a window: loading the handed-over scenario, the mark rules, saving
// and deleting. Runs on the editor's own connection.
class AufgabeBearbeiten
{
    Q_DECLARE_TR_FUNCTIONS(AufgabeBearbeiten)

public:
    static QString updateStatement();
    static QString nichtDefiniert(); // "Nicht definiert", the stored value

    explicit AufgabeBearbeiten(Database& con);

    // Reads the hand-over, the settings and the scenario; sets the marks as loading does.
    void lade();
    // Whether lade() ran to its end. Until then saving writes nothing and deleting fails: fields
    // that were never filled would overwrite the stored row.
    bool geladen() const { return m_geladen; }

    const QString& id() const { return m_id; }
    const AufgabeDaten& daten() const { return m_daten; }
    const Settings& settings() const { return m_settings; }
    AufgabeMarken& marken() { return m_marken; }
    const AufgabeMarken& marken() const { return m_marken; }
    // True when the route's properties file was missing from the simulator at loading.
    bool ausgelagert() const { return m_ausgelagert; }
    // Where the loco picture was found (the real path of the loose file or of the archive holding
    // it), else empty; and its bytes, empty when there is none or it cannot be read.
    const QString& lokBildDatei() const { return m_lokBildDatei; }
    const QByteArray& lokBildDaten() const { return m_lokBildDaten; }
    // The scenario's properties file as found at loading: loose, packed or missing.
    const ContentFile& eigenschaften() const { return m_eigenschaften; }
    // 1 to 4 for the difficulty pictures, 0 for none.
    int schwierigkeitsBild() const;
    // What the simulator recorded for the scenario, when it recorded anything.
    const std::optional<SimulatorDatabase::Eintrag>& imTs() const { return m_imTs; }
    // The simulator reports a successful completion the player has not marked (yet).
    bool imTsUebernehmbar() const;
    // Ticks "Aufgabe abgeschlossen" as a click on the box does; only when imTsUebernehmbar().
    void uebernehmeImTs();
    // What the last rolling-stock check found for the scenario, when it was checked.
    const std::optional<ScenarioStockRecord>& fahrzeuge() const { return m_fahrzeuge; }

    // The fields as loading fills them.
    AufgabeEingaben anfangsEingaben() const;
    // The parameters of the update for these field texts and the current marks; the multi-line
    // texts are stored with CR LF line breaks, whatever the text boxes gave.
    SqlParams speicherParameter(const AufgabeEingaben& eingaben) const;
    void speichere(const AufgabeEingaben& eingaben);
    void loesche();

private:
    Database& m_con;
    QString m_id;
    Settings m_settings;
    AufgabeDaten m_daten;
    AufgabeMarken m_marken;
    bool m_ausgelagert = false;
    QString m_lokBildDatei;
    QByteArray m_lokBildDaten;
    ContentFile m_eigenschaften;
    std::optional<SimulatorDatabase::Eintrag> m_imTs;
    std::optional<ScenarioStockRecord> m_fahrzeuge;
    bool m_geladen = false;
};
