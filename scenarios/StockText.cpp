/*
 * Reads a scenario's stored vehicle check and turns it into the summary and the grouped list the
 * windows show. stockOf attaches the simulator database to the connection before it asks whether
 * check results exist and loads them. missingStockList builds the text whose lines
 * missingStockAtLine maps back to single needs, so the two must group and sort alike.
 */
#include "scenarios/StockText.h"

#include "store/SimulatorDatabase.h"

#include <QCoreApplication>
#include <QMap>
#include <QStringList>

std::optional<ScenarioStockRecord> stockOf(Database& con, const QString& id)
{
    // An empty id gives nothing without touching the database.
    if (id.isEmpty())
        return std::nullopt;
    SimulatorDatabase::attach(con);
    if (!stockResultsAvailable(con))
        return std::nullopt;
    return loadScenarioStock(con, id);
}

QString stockSummary(const std::optional<ScenarioStockRecord>& record)
{
    if (!record)
        return QCoreApplication::translate("StockText", "Fahrzeuge: nicht geprüft");
    switch (record->status) {
    case StockStatus::Complete:
        return QCoreApplication::translate("StockText", "Fahrzeuge: vollständig");
    case StockStatus::Missing: {
        // Three needs give "Es fehlen 3 Fahrzeuge"; one gives the singular text, which takes no
        // number.
        const qsizetype n = record->missing.size();
        // German and English both use the singular for one alone.
        QString text = n == 1 ? QCoreApplication::translate("StockText", "Es fehlt 1 Fahrzeug")
                              : QCoreApplication::translate("StockText", "Es fehlen %1 Fahrzeuge").arg(n);
        if (record->playerMissing())
            text += QCoreApplication::translate("StockText", ", davon die Lok des Spielers");
        return text;
    }
    case StockStatus::Unknown:
        break;
    }
    // Unknown, and any status the switch does not return for, ends here.
    return QCoreApplication::translate("StockText", "Fahrzeuge: unbekannt");
}

QString missingStockList(const QList<StockNeed>& missing)
{
    // Case-folded keys sort as a player reads names; the first spelling met is shown.
    QMap<QString, std::pair<QString, QStringList>> products;
    for (const StockNeed& need : missing) {
        const QString heading = need.provider + QStringLiteral(" / ") + need.product;
        // Headings that differ only by case share one key: "ABC / Loco" and "abc / loco" form one
        // group, shown with the first spelling met.
        auto& entry = products[heading.toCaseFolded()];
        if (entry.first.isEmpty())
            entry.first = heading;
        entry.second.append(
            need.path + (need.player ? QCoreApplication::translate("StockText", " (Zug des Spielers)") : QString()));
    }
    QStringList lines;
    for (auto& [heading, paths] : products) {
        lines.append(heading);
        // Paths are sorted only within their heading; headings come in the QMap's order of folded
        // keys.
        paths.sort(Qt::CaseInsensitive);
        for (const QString& path : std::as_const(paths))
            lines.append(QStringLiteral("    ") + path);
    }
    // Lines are joined without a trailing newline, so each split line is one heading or one
    // indented path.
    return lines.join(QLatin1Char('\n'));
}
