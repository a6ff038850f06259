/*
 * Wraps a QTreeWidget as a flat, single-selection report of text rows whose order follows a shared
 * SortState. setColumns sets captions, widths and alignment, and makeItem copies these into each
 * new row, so columns are set before rows are added. addRow either appends a row or, when the list
 * keeps itself sorted, inserts it where sortsBefore places it. A header click updates the shared
 * state and rebuilds every row in the new order.
 */
#include "common/ui/ReportList.h"

#include <QHeaderView>

ReportList::ReportList(QWidget* parent)
    : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt's own sorting stays off so that row order comes only from sortsBefore and the shared
    // SortState.
    setSortingEnabled(false);
    header()->setSectionsClickable(true);
    header()->setStretchLastSection(false);
    // A key column of width 1 must stay that narrow; the header clamps every width to its minimum.
    header()->setMinimumSectionSize(1);
    connect(header(), &QHeaderView::sectionClicked, this, &ReportList::headerClicked);
    // A double-click on any row emits rowActivated, which carries no row index.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { Q_EMIT rowActivated(); });
}

void ReportList::setColumns(const QList<ReportColumn>& columns)
{
    setColumnCount(int(columns.size()));
    QStringList captions;
    for (const ReportColumn& column : columns)
        captions << column.caption;
    setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, columns[i].width);
        headerItem()->setTextAlignment(i, columns[i].alignment | Qt::AlignVCenter);
    }
}

QString ReportList::spaltenBreiten() const
{
    QStringList breiten;
    for (int i = 0; i < columnCount(); ++i)
        breiten << QString::number(columnWidth(i));
    return breiten.join(QLatin1Char(' '));
}

void ReportList::setSpaltenBreiten(const QString& breiten)
{
    // Widths apply by position: "1 285" on a three-column list sets columns 0 and 1 and leaves
    // column 2 as it was. A part that is not a number sets width 0, and doubled blanks are
    // skipped.
    const QStringList teile = breiten.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i < teile.size(); ++i)
        setColumnWidth(i, teile[i].toInt());
}

void ReportList::setSortState(SortState* state, bool keepSorted)
{
    // The pointer is kept, so the state must outlive the list; a null state turns off both sorted
    // insertion and header sorting.
    m_sortState = state;
    m_keepSorted = keepSorted;
}

void ReportList::clearRows()
{
    clear();
}

QTreeWidgetItem* ReportList::makeItem(const QStringList& cells) const
{
    auto* item = new QTreeWidgetItem(cells);
    // Every cell takes the alignment of its column's header.
    for (int i = 0; i < columnCount(); ++i)
        item->setTextAlignment(i, Qt::Alignment(headerItem()->textAlignment(i)));
    if (m_checkable) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting the check state explicitly is what makes the box appear; the flag alone shows
        // none.
        item->setCheckState(0, Qt::Unchecked);
    }
    return item;
}

void ReportList::addRow(const QStringList& cells)
{
    QTreeWidgetItem* item = makeItem(cells);
    if (!m_keepSorted || !m_sortState) {
        addTopLevelItem(item);
        return;
    }
    // Binary search for the place after every row that does not sort behind the new one, so equal
    // rows keep the order in which they came.
    int low = 0;
    // Example, assuming sortsBefore is false for equal rows: the rows sort as a, b, b, c and a new
    // b arrives. Middle 2 (b) moves low to 3, then middle 3 (c) moves high to 3, so the new row
    // goes in at 3, after both b rows.
    int high = topLevelItemCount();
    while (low < high) {
        const int middle = (low + high) / 2;
        if (sortsBefore(cells, rowTexts(middle), *m_sortState))
            high = middle;
        else
            low = middle + 1;
    }
    insertTopLevelItem(low, item);
}

QStringList ReportList::rowTexts(int row) const
{
    QStringList texts;
    const QTreeWidgetItem* item = topLevelItem(row);
    if (!item)
        return texts;
    for (int i = 0; i < columnCount(); ++i)
        texts << item->text(i);
    return texts;
}

QString ReportList::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

bool ReportList::isChecked(int row) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item && item->checkState(0) == Qt::Checked;
}

void ReportList::setChecked(int row, bool checked)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void ReportList::setAllChecked(bool checked)
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        setChecked(row, checked);
}

int ReportList::selectedRow() const
{
    for (int row = 0; row < topLevelItemCount(); ++row) {
        if (topLevelItem(row)->isSelected())
            return row;
    }
    return -1;
}

void ReportList::selectRow(int row)
{
    // Clearing first means an out-of-range index leaves nothing selected.
    clearSelection();
    if (QTreeWidgetItem* item = topLevelItem(row)) {
        item->setSelected(true);
        setCurrentItem(item);
    }
}

void ReportList::headerClicked(int column)
{
    if (!m_sortState)
        return;
    applyHeaderClick(*m_sortState, column);
    // Like a list whose automatic sorting was switched on by the click: from now on every refill of
    // this list keeps the order the player chose.
    m_keepSorted = true;
    resort();
}

void ReportList::resort()
{
    struct Row
    {
        QStringList cells;
        Qt::CheckState check;
        bool selected;
    };
    QList<Row> rows;
    // Rows are copied out as texts plus check and selection state, because clear() deletes the
    // items; stable_sort keeps equal rows in their current order.
    rows.reserve(topLevelItemCount());
    for (int row = 0; row < topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = topLevelItem(row);
        rows.append({ rowTexts(row), item->checkState(0), item->isSelected() });
    }
    std::stable_sort(rows.begin(), rows.end(),
        [this](const Row& a, const Row& b) { return sortsBefore(a.cells, b.cells, *m_sortState); });
    clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const Row& row : rows) {
        QTreeWidgetItem* item = makeItem(row.cells);
        // makeItem resets the box to unchecked, so the saved state is put back afterwards.
        if (m_checkable)
            item->setCheckState(0, row.check);
        items.append(item);
    }
    addTopLevelItems(items);
    // Selection is applied only after addTopLevelItems has put the items into the tree.
    for (int i = 0; i < rows.size(); ++i)
        items[i]->setSelected(rows[i].selected);
}
