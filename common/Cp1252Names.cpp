/*
 * Checks whether a name survives a round trip through Windows-1252 and, for the log, spells out
 * the characters that do not.
 */
#include "common/Cp1252Names.h"

#include "common/Cp1252.h"

#include <QList>

bool storableInCp1252(const QString& text)
{
    return fromCp1252(toCp1252(text)) == text;
}

QString loggableName(const QString& text)
{
    QString shown;
    for (const char32_t c : text.toUcs4()) {
        // A literal '?' is kept because cp1252Code returns '?' for it too; code points above
        // 0xFFFF always take the <U+...> form, for example <U+1F600>.
        if (c <= 0xFFFF && (c == U'?' || cp1252Code(QChar(char16_t(c))) != '?'))
            shown += QChar(char16_t(c));
        else
            shown += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    }
    return shown;
}
