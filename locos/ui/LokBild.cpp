/*
 * Reads the loco's picture from the add-on archive when packed, else from the resolved loose path;
 * an empty or unreadable result gives the placeholder picture.
 */
#include "locos/ui/LokBild.h"

#include "common/ui/TFrmImageList.h"
#include "content/PathResolver.h"
#include "locos/LokDateien.h"

QPixmap lokBild(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    const ContentFile datei = LokDateien::bild(rwVerzeichnis, lokoHtml);
    QPixmap bild;
    if (datei.isPacked())
        bild.loadFromData(datei.readOrEmpty());
    else if (datei.exists())
        bild.load(resolvePath(datei.pathText()));
    return bild.isNull() ? TFrmImageList::bild(6) : bild;
}
