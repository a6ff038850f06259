#include "locos/ui/LokBild.h"

#include "common/PathResolver.h"
#include "common/ui/TFrmImageList.h"
#include "locos/LokDateien.h"

QPixmap lokBild(const QString& rwVerzeichnis, const QString& lokoHtml)
{
    const QString datei = LokDateien::bildDatei(rwVerzeichnis, lokoHtml);
    if (!datei.isEmpty()) {
        const QPixmap bild(resolvePath(datei));
        if (!bild.isNull())
            return bild;
    }
    return TFrmImageList::bild(6);
}
