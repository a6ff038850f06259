/*
 * Locates a loco's picture, description and manual. Picture and description are found through
 * findLocoFile with fixed tails. The manual is picked between the player's path and the
 * catalogue's path.
 */
#include "locos/LokDateien.h"

#include "content/ContainedPath.h"
#include "content/PathResolver.h"

namespace LokDateien {

QStringList beschreibungsTeile()
{
    // German comes before English, and each capitalised folder before its lower-case spelling. A
    // loco with only "\en\Description.html" is found on the fourth try.
    return { QStringLiteral("\\De\\Description.html"), QStringLiteral("\\En\\Description.html"),
        QStringLiteral("\\de\\Description.html"), QStringLiteral("\\en\\Description.html") };
}

ContentFile bild(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    return findLocoFile(rwVerzeichnis, lokoHtml, QStringLiteral("\\Image.png"));
}

ContentFile beschreibung(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    for (const QString& tail : beschreibungsTeile()) {
        ContentFile datei = findLocoFile(rwVerzeichnis, lokoHtml, tail);
        // Stops at the first tail whose file exists; later tails are not tried.
        if (datei.exists())
            return datei;
    }
    return {};
}

QString manualOrdner(const QString& rwVerzeichnis)
{
    // Ends in a backslash and is appended to the folder text as it stands.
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
    // An empty simulator folder rules out the catalogue's file, so only the player's file can be
    // returned.
    return {};
}

} // namespace LokDateien
