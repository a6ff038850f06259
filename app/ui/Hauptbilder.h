#pragma once

#include <QPixmap>

// The two pictures in the centre of the main window, drawn in code: the landscape shown while
// idle (Image6) and the same landscape with the notice that the data is being updated (Image2).
QPixmap ruhebild(QSize groesse);
QPixmap arbeitsbild(QSize groesse);
