#pragma once

#include <QString>

class Database;

// What the loco edit window may change; name, provider and category are never written.
struct LokAenderung
{
    QString LokoHTML;
    QString UserPDF;
    QString LokInformation;
    QString LokHandhabung;
    QString Komentar;
};

namespace LokBearbeiten {

// Writes the player's values of the loco and stamps it as edited (also when every text is empty,
// so the backup takes it). The notes are stored with CR LF line breaks, whatever the text box gave.
// A name without a row changes nothing.
void speichere(Database& con, const QString& lok, const LokAenderung& werte);

} // namespace LokBearbeiten
