#pragma once

#include <QString>

// The program's texts break lines with CR LF; labels and message boxes break them at a plain line
// feed. The text as a widget shows it.
QString displayText(const QString& text);
