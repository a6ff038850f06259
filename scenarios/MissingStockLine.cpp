#include "scenarios/MissingStockLine.h"

#include "scenarios/StockText.h"

std::optional<StockNeed> missingStockAtLine(const QList<StockNeed>& missing, int line)
{
    // The list is made again rather than parsed: each need is found by the very line it gives.
    const QStringList zeilen = missingStockList(missing).split(QLatin1Char('\n'));
    if (line < 0 || line >= zeilen.size())
        return std::nullopt;
    int ueberschrift = line;
    while (ueberschrift > 0 && zeilen[ueberschrift].startsWith(QLatin1Char(' ')))
        --ueberschrift;
    QList<StockNeed> treffer;
    for (const StockNeed& need : missing) {
        if (QString(need.provider + QStringLiteral(" / ") + need.product)
                .compare(zeilen[ueberschrift], Qt::CaseInsensitive)
            != 0)
            continue;
        // A need's own line, made as the list makes it.
        if (line == ueberschrift || missingStockList({ need }).section(QLatin1Char('\n'), 1) == zeilen[line])
            treffer << need;
    }
    if (treffer.size() != 1)
        return std::nullopt;
    return treffer.first();
}
