/*
 * Turns the simulator's start-time text, in seconds, into "HH:MM". Any fraction after '.' or ','
 * is cut and a leading '+' is dropped; text that is then not plain digits gives nothing.
 */
#include "scan/StartZeit.h"

namespace {

QString zweistellig(qint64 value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

// Deletes 20 characters from the first occurrence of the separator on.
void cutAt(QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at >= 0)
        text.remove(at, 20);
}

} // namespace

std::optional<QString> StartZeit(const QString& sekunden)
{
    QString text = sekunden;
    cutAt(text, QLatin1Char('.'));
    cutAt(text, QLatin1Char(','));
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // At most 15 digits, so the value always fits a qint64. For example, "3725.9" becomes "3725",
    // which is 1 hour and 2 minutes, giving "01:02".
    if (text.isEmpty() || text.size() > 15)
        return std::nullopt;
    for (const QChar c : std::as_const(text)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 value = text.toLongLong();
    const qint64 stunden = value / 3600;
    const qint64 minuten = (value - stunden * 3600) / 60;
    return zweistellig(stunden) + QLatin1Char(':') + zweistellig(minuten);
}
