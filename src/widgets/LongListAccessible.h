#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;
class QModelIndex;

// What assistive technology is given of a one-column list of many rows: a
// table of one column. A screen reader asks a table for its number of rows
// and reads the rows it presents; a list's items it counts one by one, each
// a question over the accessibility bus, which for tens of thousands of
// rows silences it for half a minute every time the focus enters the list.
// Only the rows asked for get an interface of their own; the model gives
// their text as it does for the view.
class LongListAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit LongListAccessible(QAbstractItemView *view);
    ~LongListAccessible() override;

    QAccessible::Role role() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    // Rows came, went or moved: the interfaces of rows handed out so far
    // are withdrawn, and rows asked for again get new ones. (Until then a
    // row's interface reads whatever is in its place.)
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    QAbstractItemView *view() const;

private:
    QModelIndex indexAt(int row) const;
    void forgetCells();

    // The interfaces handed out, by row.
    mutable QHash<int, QAccessible::Id> m_cells;
};
