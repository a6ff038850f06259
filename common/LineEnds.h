#pragma once

#include <QString>

// The stored texts break their lines with CR LF, as the texts the player wrote with the earlier
// program do; a text box hands its lines back joined by a plain LF. The text with every line break
// (CR LF, LF or a lone CR) written as CR LF.
QString withCrLf(const QString& text);
