/*
 * Brings the database in line after a swap or undo has changed a scenario's files.
 * afterFilesChanged rewrites the stored loco from the properties bytes it is given, and
 * recheckStock runs the stock check again over the stored scenarios. Both catch FkError and write
 * it to the error log instead of passing it on, so a database failure never reverses or blocks
 * file changes already made.
 */
#include "scenarios/BlueprintSwapDatabase.h"

#include "common/ErrorLog.h"
#include "common/FkError.h"
#include "common/Stamps.h"
#include "scan/SpielerLok.h"
#include "scan/stock/StockCheck.h"
#include "store/Database.h"

namespace swapdatabase {

namespace {

// Brings the scenario's loco in TblAufgaben (and its TblLoks row, when new) to what the properties
// file now names, as the scan would.
void updateStoredLoco(Database& con, const ScenarioRef& scenario, const QByteArray& properties)
{
    const SpielerLok lok = leseSpielerLok(properties);
    // commit is reached only when the TblAufgaben update and the TblLoks insert both ran without
    // throwing, so the two change together.
    Transaction transaction(con);
    con.execute(QStringLiteral("UPDATE TblAufgaben SET Lok=:Lok WHERE RoutenNummer=:r AND ScenarioNummer=:s"),
        { { QStringLiteral("Lok"), lok.lok }, { QStringLiteral("r"), scenario.routenNummer },
            { QStringLiteral("s"), scenario.scenarioNummer } });
    // A scenario without a chosen loco gets no TblLoks row; INSERT OR IGNORE leaves a row it would
    // conflict with as it is, so a loco already stored keeps its data.
    if (lok.lok != QStringLiteral("Keine Lok ausgewählt")) {
        con.execute(
            QStringLiteral("INSERT OR IGNORE INTO TblLoks "
                           "(Lok,LokProvider,LokProdukt,LokKategorie,DatensatzAngelegt,LokoHTML,Deleted) VALUES "
                           "(:Lok,:LokProvider,:LokProdukt,:LokKategorie,:DatensatzAngelegt,:LokoHTML,:Deleted)"),
            { { QStringLiteral("Lok"), lok.lok }, { QStringLiteral("LokProvider"), lok.provider },
                { QStringLiteral("LokProdukt"), lok.produkt }, { QStringLiteral("LokKategorie"), lok.kategorie },
                { QStringLiteral("DatensatzAngelegt"), regionalStampNow() },
                { QStringLiteral("LokoHTML"), lok.lokoHtml }, { QStringLiteral("Deleted"), std::nullopt } });
    }
    transaction.commit();
}

} // namespace

void afterFilesChanged(SwapSetup& setup, const ScenarioRef& scenario, const QByteArray* properties)
{
    try {
        // Null properties: the swap left the properties file alone, so the stored loco stays.
        if (properties)
            updateStoredLoco(setup.con, scenario, *properties);
    } catch (const FkError& error) {
        SchreibeFehlerLog(setup.programFolder, error.message());
    }
}

void recheckStock(SwapSetup& setup)
{
    if (!setup.recheckStock)
        return;
    try {
        PruefeFahrzeuge(setup.con, setup.rwVerzeichnis, setup.programFolder, nullptr);
    } catch (const FkError& error) {
        SchreibeFehlerLog(setup.programFolder, error.message());
    }
}

} // namespace swapdatabase
