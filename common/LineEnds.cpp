/*
 * Rewrites each line break as CR LF in one pass, taking a CR directly followed by LF as one break:
 * "a\r\nb\nc\r" becomes "a\r\nb\r\nc\r\n".
 */
#include "common/LineEnds.h"

QString withCrLf(const QString& text)
{
    QString result;
    result.reserve(text.size() + text.count(QLatin1Char('\n')));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            result += QLatin1String("\r\n");
        } else {
            result += c;
        }
    }
    return result;
}
