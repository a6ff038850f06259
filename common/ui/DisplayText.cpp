/*
 * Turns CR LF pairs into line feeds; a lone CR stays unchanged.
 */
#include "common/ui/DisplayText.h"

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}
