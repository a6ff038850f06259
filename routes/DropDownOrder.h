#pragma once

#include <QStringList>

// The entries of a sorted drop-down list in the order it shows them: alphabetical without regard to
// letter case, umlauts beside their base letters; equal entries keep their order.
QStringList sortedLikeDropDown(QStringList entries);
