// The one rule by which list windows sort their columns, and the report list that applies it.

#include "common/ListSort.h"
#include "common/ui/ReportList.h"

#include <gtest/gtest.h>

namespace {

// Reduces any comparison result to -1, 0 or 1, so the cases do not depend on its size: sign(-7) =
// 0 - 1 = -1.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Reads column 0 of each row in display order.
QStringList captions(const ReportList& list)
{
    QStringList result;
    for (int row = 0; row < list.rowCount(); ++row)
        result << list.cell(row, 0);
    return result;
}

} // namespace

// Character-by-character text order: "10" sorts before "9" because '1' < '9'. "31.12.2023" sorts
// after "01.01.2024" because '3' > '0'.
TEST(SpineSort, ComparesAsTextIgnoringTheCaseOfAToZOnly)
{
    const struct
    {
        QString a;
        QString b;
        int expected;
    } cases[] = {
        { QStringLiteral("10"), QStringLiteral("9"), -1 }, { QStringLiteral("abc"), QStringLiteral("ABC"), 0 },
        { QStringLiteral("abc"), QStringLiteral("ABD"), -1 },
        { QStringLiteral("Zug"), QStringLiteral("Ägypten"), -1 }, // umlauts by their code, after the letters
        { QStringLiteral("ä"), QStringLiteral("Ä"), 1 }, // no case folding outside A to Z
        { QStringLiteral("ab"), QStringLiteral("abc"), -1 },
        { QStringLiteral("[x]"), QStringLiteral("_x"), -1 }, // '[' 0x5B before '_' 0x5F
        { QStringLiteral("_x"), QStringLiteral("ax"), 1 }, // 'a' counts as 'A' 0x41, before '_' 0x5F
        { QStringLiteral("31.12.2023"), QStringLiteral("01.01.2024"), 1 }, // dates sort by day first
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sign(compareSortText(c.a, c.b)), c.expected) << c.a.toStdString() << " / " << c.b.toStdString();
        // Each case is also checked with the operands swapped, so the comparison must give the
        // opposite sign both ways.
        EXPECT_EQ(sign(compareSortText(c.b, c.a)), -c.expected);
    }
}

TEST(SpineSort, HeaderClicksFlipTheSameColumnAndStartAnotherAscending)
{
    SortState state;
    // Clicking column 0 on a fresh state gives descending, so column 0 is treated as the column
    // already sorted.
    applyHeaderClick(state, 0);
    EXPECT_EQ(state.spalte, 0);
    EXPECT_TRUE(state.absteigend);
    applyHeaderClick(state, 2);
    EXPECT_EQ(state.spalte, 2);
    EXPECT_FALSE(state.absteigend);
    applyHeaderClick(state, 2);
    EXPECT_TRUE(state.absteigend);

    // Only column 2 differs between the rows. As text "10" < "9", so a comes first ascending and
    // last descending.
    const QStringList a { QStringLiteral("x"), QString(), QStringLiteral("10") };
    const QStringList b { QStringLiteral("y"), QString(), QStringLiteral("9") };
    EXPECT_FALSE(sortsBefore(a, b, state));
    EXPECT_TRUE(sortsBefore(b, a, state));
    state.absteigend = false;
    EXPECT_TRUE(sortsBefore(a, b, state));
    // A row is not before itself. Equal rows compare false both ways, which lets a stable sort
    // keep them in arrival order.
    EXPECT_FALSE(sortsBefore(a, a, state));
}

TEST(SpineSort, AListThatKeepsItselfSortedPlacesEachRowAndKeepsEqualRowsInArrivalOrder)
{
    // The list keeps a pointer to this state, and headerClicked writes into it (checked below).
    // The state is declared before the list, so it outlives it.
    SortState state { 1, false };
    ReportList list;
    list.setColumns({ { QStringLiteral("Name") }, { QStringLiteral("Wert") } });
    list.setSortState(&state, true);
    const QList<QStringList> rows {
        { QStringLiteral("a"), QStringLiteral("9") },
        { QStringLiteral("b"), QStringLiteral("10") },
        { QStringLiteral("c"), QStringLiteral("9") },
        { QStringLiteral("d"), QStringLiteral("Ärger") },
        { QStringLiteral("e"), QStringLiteral("zug") },
        { QStringLiteral("f"), QStringLiteral("9") },
    };
    for (const QStringList& row : rows)
        list.addRow(row);
    // Trace on column 1: "10" < "9" puts b first. The three "9" rows stay in arrival order a, c,
    // f. "zug" comes before "Ärger" because Ä's code lies above every ASCII letter.
    EXPECT_EQ(captions(list), QStringList({ "b", "a", "c", "f", "e", "d" }));

    list.headerClicked(1); // same column: descending, equal rows still in arrival order
    EXPECT_TRUE(state.absteigend);
    // Descending reverses the keys only; a, c, f still keep their arrival order among themselves.
    EXPECT_EQ(captions(list), QStringList({ "d", "e", "a", "c", "f", "b" }));

    list.headerClicked(0);
    EXPECT_EQ(state.spalte, 0);
    EXPECT_FALSE(state.absteigend);
    EXPECT_EQ(captions(list), QStringList({ "a", "b", "c", "d", "e", "f" }));

    // A new row joins in its place under the state of the last click.
    list.addRow({ QStringLiteral("cc"), QStringLiteral("1") });
    // "cc" follows "c" because it is longer with the same start, and it comes before "d".
    EXPECT_EQ(captions(list), QStringList({ "a", "b", "c", "cc", "d", "e", "f" }));
}

TEST(SpineSort, AListThatDoesNotKeepItselfSortedShowsRowsInArrivalOrderUntilAClick)
{
    SortState state;
    ReportList list;
    list.setColumns({ { QStringLiteral("Name") } });
    // With false the list does not sort rows on arrival; it still records header clicks in the
    // state.
    list.setSortState(&state, false);
    for (const char* name : { "b", "C", "a" })
        list.addRow({ QString::fromLatin1(name) });
    EXPECT_EQ(captions(list), QStringList({ "b", "C", "a" }));
    // Clicking column 1 first moves the state away from column 0, so the next click on column 0
    // counts as a new column and sorts ascending.
    list.headerClicked(1);
    list.headerClicked(0);
    // "C" lands between "a" and "b" because case is ignored for A to Z.
    EXPECT_EQ(captions(list), QStringList({ "a", "b", "C" }));
}
