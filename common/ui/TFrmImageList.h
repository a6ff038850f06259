#pragma once

#include <QPixmap>

// The picture holder: eight pictures the windows copy into their own picture controls, drawn in
// code. Image1 to Image4: the difficulty gauges of the levels 1 to 4; Image5: no route picture;
// Image6: no loco picture; Image7: route picture file damaged; Image8: the same, small.
class TFrmImageList
{
public:
    // The picture "Image<nummer>", nummer 1 to 8; a null pixmap for other numbers.
    static QPixmap bild(int nummer);
    // The program's logo for the title bands.
    static QPixmap logo();
};
