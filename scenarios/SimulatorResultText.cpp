#include "scenarios/SimulatorResultText.h"

#include "common/FkError.h"
#include "common/Stamps.h"

namespace {

QString anzahl(qint64 n, const QString& eins, const QString& mehrere)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? eins : mehrere);
}

} // namespace

std::optional<SimulatorDatabase::Eintrag> SimulatorResultText::ladeOderNichts(
    Database& con, const QString& routenNummer, const QString& scenarioNummer)
{
    if (routenNummer.isEmpty() && scenarioNummer.isEmpty())
        return std::nullopt;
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
    if (abschluss == SimulatorDatabase::completedSuccessfully()) {
        QString zeile = QStringLiteral("Im TS: erfolgreich abgeschlossen");
        if (eintrag->Punkte)
            zeile += QStringLiteral(", ") + anzahl(*eintrag->Punkte, QStringLiteral("Punkt"), QStringLiteral("Punkte"));
        if (eintrag->Medaillen) {
            zeile += QStringLiteral(", ")
                + anzahl(*eintrag->Medaillen, QStringLiteral("Medaille"), QStringLiteral("Medaillen"));
        }
        return zeile;
    }
    if (abschluss == SimulatorDatabase::completedFailed())
        return QStringLiteral("Im TS: nicht bestanden");
    if (abschluss == SimulatorDatabase::notCompleted())
        return QStringLiteral("Im TS: noch nicht abgeschlossen");
    return {};
}

QString SimulatorResultText::gespeichertZeile(const std::optional<SimulatorDatabase::Eintrag>& eintrag)
{
    if (!eintrag || eintrag->ZuletztGespeichert.isEmpty())
        return {};
    return QStringLiteral("Im TS zuletzt gespeichert: ") + AnzeigeDatum(eintrag->ZuletztGespeichert);
}

bool SimulatorResultText::erfolgreich(const std::optional<SimulatorDatabase::Eintrag>& eintrag)
{
    return eintrag && eintrag->Abschluss == SimulatorDatabase::completedSuccessfully();
}
