/*
 * Reads the player's loco from a scenario properties file. leseSpielerLokZeilen picks the raw
 * lines at the player driver's position, and each value is the text between a line's first '>' and
 * its first "</". ErmittleSpielerLok also checks that the provider's asset folder exists, and when
 * it does not, it logs the folder and drops the loco.
 */
#include "scan/SpielerLok.h"

#include "common/ErrorLog.h"
#include "scan/BereinigeText.h"
#include "scan/Klassifikation.h"
#include "scan/PropertiesLines.h"

namespace {

struct Span
{
    qsizetype start;
    qsizetype length;
};

// For "<a>xyz</a>": afterGreater is 3, closing is 6+1=7, so the length is 7-3-1=3 and the value is
// "xyz". For "<a></a>" the length is 0. For "<a/>" there is no "</", so closing is 0 and the
// length is 0-4-1=-5.
Span spanOf(const QString& zeile)
{
    const qsizetype afterGreater = zeile.indexOf(QLatin1Char('>')) + 1; // 0 when absent
    const qsizetype closing = zeile.indexOf(QLatin1String("</")) + 1; // 1-based, 0 when absent
    return { afterGreater, closing - afterGreater - 1 };
}

} // namespace

QString ZeilenWert(const QString& zeile)
{
    const Span span = spanOf(zeile);
    // A length of zero or less gives an empty string.
    return span.length > 0 ? zeile.mid(span.start, span.length) : QString();
}

qsizetype ZeilenWertLaenge(const QString& zeile)
{
    return spanOf(zeile).length;
}

SpielerLok leseSpielerLok(const QByteArray& bytes)
{
    return leseSpielerLok(bytes, spielerFahrerPosition(bytes));
}

SpielerLok leseSpielerLok(const QByteArray& bytes, qsizetype spielerFahrer)
{
    const SpielerLokZeilen zeilen = leseSpielerLokZeilen(bytes, spielerFahrer);
    SpielerLok lok;
    // A German name line written as <German></German> defers to English; one that closes itself
    // has a negative span and leaves the name empty.
    lok.lok = ZeilenWertLaenge(zeilen.german1) == 0 ? ZeilenWert(zeilen.english1) : ZeilenWert(zeilen.german1);
    if (lok.lok.isEmpty())
        lok.lok = QStringLiteral("Keine Lok ausgewählt");
    lok.lok = BereinigeText(lok.lok);
    lok.provider = ZeilenWert(zeilen.provider);
    lok.produkt = ZeilenWert(zeilen.produkt);
    lok.startpunkt = ZeilenWert(zeilen.german2);
    // The English start point is used only when the German value is empty; the loco name above
    // instead tests the German span for zero length.
    if (lok.startpunkt.isEmpty())
        lok.startpunkt = ZeilenWert(zeilen.english2);
    lok.startpunkt = BereinigeText(lok.startpunkt);
    lok.kategorie = ErmittleLokKategorie(zeilen.lokKlasse);
    // Built even when dateiPfad has no value, which gives "\Assets\\LocoInformation".
    lok.lokoHtml = QStringLiteral("\\Assets\\") + ZeilenWert(zeilen.dateiPfad) + QStringLiteral("\\LocoInformation");
    return lok;
}

QString ProviderOrdner(const QString& rwVerzeichnis, const SpielerLok& lok)
{
    // With an empty provider, this is the Assets folder itself, so the test that follows checks
    // that folder.
    return rwVerzeichnis + QStringLiteral("\\Assets\\") + lok.provider;
}

void MeldeFehlendenProvider(const QString& programFolder, const QString& providerOrdner)
{
    SchreibeFehlerLog(programFolder,
        QStringLiteral("Provider ") + providerOrdner + QStringLiteral(" existiert nicht. Lok ignoriert !"));
}

std::optional<SpielerLok> ErmittleSpielerLok(const QByteArray& bytes, const QString& rwVerzeichnis,
    const QString& programFolder, const std::function<bool(const QString&)>& providerFolderExists)
{
    SpielerLok lok = leseSpielerLok(bytes);
    const QString providerOrdner = ProviderOrdner(rwVerzeichnis, lok);
    // The existence test is supplied by the caller, so the caller decides how folders are looked
    // up or cached.
    if (!providerFolderExists(providerOrdner)) {
        MeldeFehlendenProvider(programFolder, providerOrdner);
        return std::nullopt;
    }
    return lok;
}
