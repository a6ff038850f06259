#pragma once

#include <QString>
#include <QStringList>

class Database;

// The values of one TblLoks row the loco windows show; all empty when no row matched.
struct LokDaten
{
    QString Lok;
    QString LokKategorie;
    QString LokProvider;
    QString LokInformation;
    QString LokHandhabung;
    QString Komentar;
    QString LokoHTML;
    QString LokPDF;
    QString UserPDF;
};

// The reads of the loco shed: lists of names, the search and one loco with its usage.
namespace Lokschuppen {

// The row whose Lok equals the name exactly, deleted ones included.
LokDaten leseLok(Database& con, const QString& name);

// Names of the locos not marked deleted, for the opening list.
QStringList alleLoks(Database& con);
// Every category and every provider, deleted locos included.
QStringList kategorien(Database& con);
QStringList provider(Database& con);

// Names of the locos not marked deleted whose name, category and provider contain the three texts
// (LIKE, so % and _ act as wildcards); a NULL category or provider never matches.
QStringList sucheLoks(Database& con, const QString& name, const QString& kategorie, const QString& provider);

// How many scenarios use the loco, deleted ones included.
int aufgabenZahl(Database& con, const QString& name);

QString zaehlZeile(int anzahl);
// Empty for a loco no scenario uses.
QString nutzungsZeile(int anzahl);

} // namespace Lokschuppen
