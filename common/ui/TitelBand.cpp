/*
 * Gives the title band its gradient style from the shared colours and fills the logo label with
 * the cached logo picture.
 */
#include "common/ui/TitelBand.h"

#include "common/ui/Farben.h"
#include "common/ui/TFrmImageList.h"

TitelBand::TitelBand(QWidget* parent)
    : QFrame(parent)
{
    // The TitelBand selector keeps these rules off other frames; the QLabel rule reaches labels
    // inside the band.
    setStyleSheet(QStringLiteral("TitelBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1,"
                                 " stop:1 %2); border-bottom: 3px solid %3; }"
                                 "TitelBand QLabel { color: %3; background: transparent; }")
                      .arg(farben::titelOben.name(), farben::titelUnten.name(), farben::dunkelblau.name()));
}

LogoBild::LogoBild(QWidget* parent)
    : QLabel(parent)
{
    setPixmap(TFrmImageList::logo());
}
