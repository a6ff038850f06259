/*
 * Loads a scenario's row from the simulator's results and turns it into the lines the windows
 * show. ladeOderNichts gives nothing instead of throwing. The three text functions take that
 * optional directly, so a missing or unreadable row gives empty texts and false, and callers need
 * no checks of their own.
 */
#include "scenarios/SimulatorResultText.h"

#include "common/FkError.h"
#include "common/Stamps.h"

#include <QCoreApplication>

std::optional<SimulatorDatabase::Eintrag> SimulatorResultText::ladeOderNichts(
    Database& con, const QString& routenNummer, const QString& scenarioNummer)
{
    // With neither number given there is nothing to look up, and no query is made.
    if (routenNummer.isEmpty() && scenarioNummer.isEmpty())
        return std::nullopt;
    // Every FkError from the load becomes nothing, so a results problem never stops the window
    // from showing the scenario.
    try {
        return SimulatorDatabase::lade(con, routenNummer, scenarioNummer);
    } catch (const FkError&) {
        return std::nullopt;
    }
}

QString SimulatorResultText::ergebnisZeile(const std::optional<SimulatorDatabase::Eintrag>& eintrag)
{
    if (!eintrag)
        return {};
    const QString& abschluss = eintrag->Abschluss;
    // Points and medals are added only when the row has them: Punkte 85 and no Medaillen gives the
    // heading followed by ", 85 Punkte" and nothing more.
    if (abschluss == SimulatorDatabase::completedSuccessfully()) {
        QString zeile = QCoreApplication::translate("SimulatorResultText", "Im TS: erfolgreich abgeschlossen");
        // Singular and plural as German and English both form them: one alone is singular.
        if (const std::optional<qint64> punkte = eintrag->Punkte) {
            zeile += QStringLiteral(", ")
                + (*punkte == 1 ? QCoreApplication::translate("SimulatorResultText", "%1 Punkt")
                                : QCoreApplication::translate("SimulatorResultText", "%1 Punkte"))
                      .arg(*punkte);
        }
        if (const std::optional<qint64> medaillen = eintrag->Medaillen) {
            zeile += QStringLiteral(", ")
                + (*medaillen == 1 ? QCoreApplication::translate("SimulatorResultText", "%1 Medaille")
                                   : QCoreApplication::translate("SimulatorResultText", "%1 Medaillen"))
                      .arg(*medaillen);
        }
        return zeile;
    }
    if (abschluss == SimulatorDatabase::completedFailed())
        return QCoreApplication::translate("SimulatorResultText", "Im TS: nicht bestanden");
    if (abschluss == SimulatorDatabase::notCompleted())
        return QCoreApplication::translate("SimulatorResultText", "Im TS: noch nicht abgeschlossen");
    // Any Abschluss value other than the three known ones shows no line, as if there were no
    // result.
    return {};
}

QString SimulatorResultText::gespeichertZeile(const std::optional<SimulatorDatabase::Eintrag>& eintrag)
{
    // An entry without ZuletztGespeichert text counts as no save and shows no line.
    if (!eintrag || eintrag->ZuletztGespeichert.isEmpty())
        return {};
    return QCoreApplication::translate("SimulatorResultText", "Im TS zuletzt gespeichert: %1")
        .arg(AnzeigeDatum(eintrag->ZuletztGespeichert));
}

bool SimulatorResultText::erfolgreich(const std::optional<SimulatorDatabase::Eintrag>& eintrag)
{
    return eintrag && eintrag->Abschluss == SimulatorDatabase::completedSuccessfully();
}
