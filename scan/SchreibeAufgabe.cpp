/*
 * Writes one scanned scenario in up to three statements: an INSERT OR IGNORE of its TblAufgaben
 * row, an UPDATE that sets the marks of the row just inserted to "0", and then an INSERT OR IGNORE
 * of its loco's TblLoks row. The loco step runs only for a named loco that is not yet in
 * knownLocos, and that loco is added to the set afterwards. The scenario row takes stamps.stamp()
 * and the loco row stamps.regionalStamp().
 */
#include "scan/SchreibeAufgabe.h"

#include "common/Cp1252.h"
#include "scan/ScanStamps.h"
#include "store/Database.h"

void SchreibeAufgabe(Database& con, const QString& route, const QString& scenario, const AufgabenSatz& satz,
    UpdateMode mode, ScanStamps& stamps, QSet<QByteArray>& knownLocos)
{
    // The id is the two names joined with no separator: route "R1" and scenario "S2" give "R1S2".
    const QString id = route + scenario;
    // Every flag column is written as the text "0"; Neu is "1" only when the mode is
    // UpdateMode::Update.
    const QString null = QStringLiteral("0");
    // If the insert is ignored, last_insert_rowid() still points at the connection's earlier
    // insert, which may be another scenario's row; the id test in the next statement keeps the
    // UPDATE off that row.
    con.execute(QStringLiteral(
                    "INSERT OR IGNORE INTO TblAufgaben (Lok,ID, "
                    "RoutenNummer,ScenarioNummer,ScenarioName,Beschreibung,Briefing,Startpunkt,ScenarioClass,StartZeit,"
                    "Aufgabendauer,StartDatum,Jahreszeit,Schwierigkeitsgrad,Wetter,Neu,DatensatzAngelegt,NieWieder,"
                    "NochEinmal,Deleted)VALUES "
                    "(:Lok,:ID,:RoutenNummer,:ScenarioNummer,:Scenarioname,:Beschreibung,:Briefing,:StartPunkt,:"
                    "ScenarioClass,:StartZeit,:Aufgabendauer,:StartDatum,:JahresZeit,:Schwierigkeitsgrad,:Wetter,:Neu,:"
                    "DatensatzAngelegt,:NieWieder,:NochEinmal,:Deleted)"),
        {
            { QStringLiteral("Lok"), satz.lok.lok },
            { QStringLiteral("ID"), id },
            { QStringLiteral("RoutenNummer"), route },
            { QStringLiteral("ScenarioNummer"), scenario },
            { QStringLiteral("Scenarioname"), satz.scenarioName },
            { QStringLiteral("Beschreibung"), satz.beschreibung },
            { QStringLiteral("Briefing"), satz.briefing },
            { QStringLiteral("StartPunkt"), satz.lok.startpunkt },
            { QStringLiteral("ScenarioClass"), satz.scenarioClass },
            { QStringLiteral("StartZeit"), satz.startZeit },
            { QStringLiteral("Aufgabendauer"), satz.aufgabendauer },
            { QStringLiteral("StartDatum"), satz.startDatum },
            { QStringLiteral("JahresZeit"), satz.jahreszeit },
            { QStringLiteral("Schwierigkeitsgrad"), satz.schwierigkeitsgrad },
            { QStringLiteral("Wetter"), satz.wetter },
            { QStringLiteral("Neu"), mode == UpdateMode::Update ? QStringLiteral("1") : null },
            { QStringLiteral("DatensatzAngelegt"), stamps.stamp() },
            { QStringLiteral("NieWieder"), null },
            { QStringLiteral("NochEinmal"), null },
            { QStringLiteral("Deleted"), null },
        });
    // The table has no index, so the fresh row is found by its row number; the id test keeps the
    // update to that row, as the scan never stores an id twice.
    con.execute(QStringLiteral("UPDATE TblAufgaben SET InFahrplan='0', AufgabeAbgeschlossen='0', Vorgemerkt='0', "
                               "Bewertung='0', Gespeichert='0' WHERE rowid=last_insert_rowid() AND id=:id"),
        { { QStringLiteral("id"), id } });

    // This text is the fallback leseSpielerLok sets when the file names no loco, so such a
    // scenario adds no TblLoks row and nothing to knownLocos.
    if (satz.lok.lok == QStringLiteral("Keine Lok ausgewählt"))
        return;
    // The loco is the table's key, compared as stored.
    const QByteArray storedName = toCp1252(satz.lok.lok);
    if (knownLocos.contains(storedName))
        return;
    // The loco row takes the regional stamp, not the scenario row's stamp(); OR IGNORE leaves a
    // conflicting row as it was.
    con.execute(QStringLiteral("INSERT OR IGNORE INTO TblLoks "
                               "(Lok,LokProvider,LokProdukt,LokKategorie,DatensatzAngelegt,LokoHTML,Deleted) VALUES "
                               "(:Lok,:LokProvider,:LokProdukt,:LokKategorie,:DatensatzAngelegt, :LokoHTML,:Deleted)"),
        {
            { QStringLiteral("Lok"), satz.lok.lok },
            { QStringLiteral("LokProvider"), satz.lok.provider },
            { QStringLiteral("LokProdukt"), satz.lok.produkt },
            { QStringLiteral("LokKategorie"), satz.lok.kategorie },
            { QStringLiteral("DatensatzAngelegt"), stamps.regionalStamp() },
            { QStringLiteral("LokoHTML"), satz.lok.lokoHtml },
            { QStringLiteral("Deleted"), null },
        });
    // Added whether the insert wrote a row or was ignored, so later scenarios with this loco skip
    // the statement.
    knownLocos.insert(storedName);
}
