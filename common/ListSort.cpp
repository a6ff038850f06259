/*
 * Keeps one sort state per window class name in a static hash and compares rows by the text of the
 * chosen column.
 */
#include "common/ListSort.h"

#include "common/Cp1252.h"

#include <QHash>

SortState& sortStateOf(const QString& windowClass)
{
    static QHash<QString, SortState> states;
    // An unknown class gets a new state here: column 0, ascending.
    return states[windowClass];
}

void applyHeaderClick(SortState& state, int column)
{
    if (column == state.spalte) {
        state.absteigend = !state.absteigend;
    } else {
        state.spalte = column;
        state.absteigend = false;
    }
}

namespace {
int foldedCode(QChar c)
{
    int code = cp1252Code(c);
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    return code;
}
} // namespace

int compareSortText(const QString& a, const QString& b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const int diff = foldedCode(a[i]) - foldedCode(b[i]);
        if (diff != 0)
            return diff;
    }
    // On an equal common part the shorter text comes first: "ab" before "abc".
    return int(a.size() - b.size());
}

bool sortsBefore(const QStringList& a, const QStringList& b, const SortState& state)
{
    // value() gives an empty text for a column the row lacks, so such a row sorts as empty.
    const QString left = a.value(state.spalte);
    const QString right = b.value(state.spalte);
    const int result = compareSortText(left, right);
    return state.absteigend ? result > 0 : result < 0;
}
