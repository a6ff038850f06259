/*
 * Sorts the copy it is given with a German, case-insensitive collator, and stable_sort keeps equal
 * entries in their given order.
 */
#include "routes/DropDownOrder.h"

#include <QCollator>
#include <algorithm>

QStringList sortedLikeDropDown(QStringList entries)
{
    QCollator collator { QLocale(QLocale::German, QLocale::Germany) };
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(
        entries.begin(), entries.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return entries;
}
