#include "locos/LokDateien.h"

#include "common/ContainedPath.h"
#include "common/PathResolver.h"

namespace LokDateien {

std::optional<QString> lokDatei(const QString& rwVerzeichnis, const QString& lokoHtml, const QString& tail)
{
    QString relativ = lokoHtml + tail;
    // The stored folder begins with its separator; the folder joins with one of its own.
    while (relativ.startsWith(QLatin1Char('\\')) || relativ.startsWith(QLatin1Char('/')))
        relativ.remove(0, 1);
    if (rwVerzeichnis.isEmpty())
        return std::nullopt;
    return joinInside(rwVerzeichnis, relativ);
}

QString bildDatei(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    const std::optional<QString> datei = lokDatei(rwVerzeichnis, lokoHtml, QStringLiteral("\\Image.png"));
    return datei && fileExists(*datei) ? *datei : QString();
}

QStringList beschreibungsTeile()
{
    return { QStringLiteral("\\De\\Description.html"), QStringLiteral("\\En\\Description.html"),
        QStringLiteral("\\de\\Description.html"), QStringLiteral("\\en\\Description.html") };
}

QString beschreibungsDatei(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    for (const QString& tail : beschreibungsTeile()) {
        const std::optional<QString> datei = lokDatei(rwVerzeichnis, lokoHtml, tail);
        if (datei && fileExists(*datei))
            return *datei;
    }
    return {};
}

ContentFile bild(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    return findLocoFile(rwVerzeichnis, lokoHtml, QStringLiteral("\\Image.png"));
}

ContentFile beschreibung(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    for (const QString& tail : beschreibungsTeile()) {
        ContentFile datei = findLocoFile(rwVerzeichnis, lokoHtml, tail);
        if (datei.exists())
            return datei;
    }
    return {};
}

QString manualOrdner(const QString& rwVerzeichnis)
{
    return rwVerzeichnis + QStringLiteral("\\Manuals\\");
}

QString pdfDatei(const QString& rwVerzeichnis, const QString& userPdf, const QString& lokPdf)
{
    // The player picked this file; it may lie anywhere.
    if (!userPdf.isEmpty() && fileExists(userPdf))
        return userPdf;
    // The catalogue's file came from the manuals folder and must still lie there.
    if (!lokPdf.isEmpty() && !rwVerzeichnis.isEmpty() && liesInside(lokPdf, manualOrdner(rwVerzeichnis))
        && fileExists(lokPdf))
        return lokPdf;
    return {};
}

} // namespace LokDateien
