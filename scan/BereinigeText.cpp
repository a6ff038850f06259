#include "scan/BereinigeText.h"

#include <algorithm>

QString BereinigeText(const QString& text)
{
    // Most names hold nothing to repair; every step needs one of these characters.
    const auto needsRepair = [](QChar c) {
        return c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('&') || c == QChar(0x00C3);
    };
    if (std::none_of(text.begin(), text.end(), needsRepair))
        return text;
    QString result = text;
    // The order matters: "&quot;" between the two bytes of a letter goes before the letter is
    // joined, and "&apos;" is removed only after the literal apostrophes became hyphens.
    result.replace(QLatin1Char('\''), QLatin1Char('-'));
    result.remove(QLatin1Char('"'));
    result.remove(QLatin1String("&quot;"));
    result.replace(QStringLiteral("\u00C3\u00BC"), QStringLiteral("\u00FC")); // bytes C3 BC
    result.replace(QStringLiteral("\u00C3\u2013"), QStringLiteral("\u00D6")); // bytes C3 96
    result.replace(QStringLiteral("\u00C3\u0178"), QStringLiteral("\u00DF")); // bytes C3 9F
    result.remove(QLatin1String("&apos;"));
    return result;
}
