#pragma once

#include "common/ListSort.h"

#include <QTreeWidget>

struct ReportColumn
{
    QString caption;
    int width = 50; // a width of 1 keeps a key column practically hidden
    Qt::Alignment alignment = Qt::AlignLeft;
};

// A report-style list: text rows in columns, optional check boxes, whole-row selection, and the
// program's header-click sorting with the sort state of its window class. Column 0 is the row's
// caption. In a form, the header's columns give the captions and the alignment of each column's
// cells, and spaltenBreiten the widths ("1 285 60": one width per column, separated by blanks).
class ReportList : public QTreeWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ checkable WRITE setCheckable)
    Q_PROPERTY(QString spaltenBreiten READ spaltenBreiten WRITE setSpaltenBreiten)
public:
    explicit ReportList(QWidget* parent = nullptr);

    void setColumns(const QList<ReportColumn>& columns);
    bool checkable() const { return m_checkable; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    QString spaltenBreiten() const;
    void setSpaltenBreiten(const QString& breiten);
    // The sort state lives for the whole run (sortStateOf). A list that keeps itself sorted puts
    // each new row in its place; the others show rows in the order they came until a header click.
    void setSortState(SortState* state, bool keepSorted);

    void clearRows();
    void addRow(const QStringList& cells);
    int rowCount() const { return topLevelItemCount(); }
    QStringList rowTexts(int row) const;
    QString cell(int row, int column) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    // Index of the first selected row, or -1.
    int selectedRow() const;
    void selectRow(int row);

    // What a click on a column header does; public so that tests can click without a mouse.
    void headerClicked(int column);

Q_SIGNALS:
    void rowActivated();

private:
    QTreeWidgetItem* makeItem(const QStringList& cells) const;
    void resort();

    SortState* m_sortState = nullptr;
    bool m_keepSorted = false;
    bool m_checkable = false;
};
