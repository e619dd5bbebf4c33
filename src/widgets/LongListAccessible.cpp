/*
 * Presents a list view to assistive technology as a table with one column. Row counts and
 * selection come straight from the view's model and selection model. One cell interface per row is
 * made when first asked for, registered with QAccessible, and its id is cached by row in m_cells.
 * forgetCells unregisters them all when the model reports a change and when this interface is
 * destroyed. A cell holds only a guarded pointer to the view and its row number, and it looks up
 * its model index on every question, so it reads whatever is in that row at the time.
 */
#include "widgets/LongListAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QAccessibleTableCellInterface>
#include <QItemSelectionModel>
#include <QListView>
#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// The index in a QListView's shown column, or in column 0 for other views, under the view's root.
// It is invalid when there is no view, no model or a negative row.
QModelIndex indexOfRow(const QAbstractItemView *list, int row)
{
    if (!list || !list->model() || row < 0)
        return QModelIndex();
    const auto *oneColumn = qobject_cast<const QListView *>(list);
    return list->model()->index(row, oneColumn ? oneColumn->modelColumn() : 0, list->rootIndex());
}

// One row of the list, as a cell of the table's one column. It stands for
// its place: after a change of rows it reads the word now in that place.
class RowAccessible : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface
{
public:
    RowAccessible(QAbstractItemView *view, int row)
        : m_view(view)
        , m_row(row)
    {
    }

    bool isValid() const override { return index().isValid(); }
    // The cell has no QObject of its own: it is registered directly and found by its id, not
    // through an object.
    QObject *object() const override { return nullptr; }

    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override
    {
        // Answers with whatever interface the view has registered, which is the table once the
        // list has been described as a long list.
        return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr;
    }

    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return QString();
        const QModelIndex place = index();
        switch (type) {
        case QAccessible::Name: {
            // The model's accessible text comes before the displayed text, and an item without one
            // is named by what it shows.
            const QVariant spoken = place.data(Qt::AccessibleTextRole);
            return spoken.isValid() ? spoken.toString() : place.data(Qt::DisplayRole).toString();
        }
        case QAccessible::Description:
            return place.data(Qt::AccessibleDescriptionRole).toString();
        default:
            return QString();
        }
    }

    void setText(QAccessible::Text, const QString &) override { }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // visualRect is in viewport coordinates, so it is mapped to global screen coordinates, as
        // accessibility rectangles are given.
        const QRect area = m_view->visualRect(index());
        return QRect(m_view->viewport()->mapToGlobal(area.topLeft()), area.size());
    }

    // As Qt's own item views report their rows: the current row is the
    // focused one, a row out of sight is invisible.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QModelIndex place = index();
        if (!place.isValid())
            return state;
        // The viewport's area on screen; a row whose rectangle misses it, such as one scrolled
        // away, reads as invisible.
        const QRect shown(m_view->viewport()->mapToGlobal(QPoint(0, 0)), m_view->viewport()->size());
        if (!shown.intersects(rect()))
            state.invisible = true;
        QItemSelectionModel *selection = m_view->selectionModel();
        if (selection && selection->isSelected(place))
            state.selected = true;
        if (selection && selection->currentIndex() == place)
            state.focused = true;
        // Selectable rows are also focusable; the multi-selectable and extended-selectable flags
        // follow the view's selection mode.
        if (place.flags() & Qt::ItemIsSelectable) {
            state.selectable = true;
            state.focusable = true;
            state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
            state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    // -1 once no item is left at this row, for example after the list has grown shorter.
    int rowIndex() const override { return isValid() ? m_row : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    // Choosing the row, as a click on it does.
    QStringList actionNames() const override { return {toggleAction()}; }

    void doAction(const QString &name) override
    {
        if (name != toggleAction() || !isValid() || !m_view->selectionModel())
            return;
        // Makes the row current and the only one selected, as a plain click does.
        m_view->selectionModel()->setCurrentIndex(index(), QItemSelectionModel::ClearAndSelect);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QModelIndex index() const { return indexOfRow(m_view, m_row); }

    QPointer<QAbstractItemView> m_view;
    int m_row = 0;
};

}

LongListAccessible::LongListAccessible(QAbstractItemView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{
}

LongListAccessible::~LongListAccessible()
{
    // Unregisters the cached cells so that none outlives the table whose cache holds their ids.
    forgetCells();
}

QAbstractItemView *LongListAccessible::view() const
{
    // Null once the object is no longer an item view, which is why every method below checks it.
    return qobject_cast<QAbstractItemView *>(object());
}

QModelIndex LongListAccessible::indexAt(int row) const
{
    return indexOfRow(view(), row);
}

QAccessible::Role LongListAccessible::role() const
{
    return QAccessible::Table;
}

int LongListAccessible::childCount() const
{
    return rowCount();
}

QAccessibleInterface *LongListAccessible::child(int index) const
{
    return cellAt(index, 0);
}

int LongListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const QAccessibleTableCellInterface *cell =
        child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
    // Since there is one column, a cell's row is its child index; a cell of any other table gives
    // -1.
    return cell && cell->table() == this ? cell->rowIndex() : -1;
}

QAccessibleInterface *LongListAccessible::childAt(int x, int y) const
{
    const QAbstractItemView *list = view();
    if (!list)
        return nullptr;
    // Turns the global screen point into viewport coordinates, the coordinates that indexAt takes.
    const QModelIndex index = list->indexAt(list->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), 0) : nullptr;
}

QAccessibleInterface *LongListAccessible::focusChild() const
{
    const QAbstractItemView *list = view();
    // No row is reported as focused while the list lacks the focus, even when it still has a
    // current row.
    if (!list || !list->hasFocus() || !list->currentIndex().isValid())
        return nullptr;
    return cellAt(list->currentIndex().row(), 0);
}

void *LongListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    // Only the table interface is answered here; every other kind is left to QAccessibleWidget.
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *LongListAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface *LongListAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface *LongListAccessible::cellAt(int row, int column) const
{
    // Only column 0 and rows in range get a cell: in a 5-row list, cellAt(5, 0) and cellAt(0, 1)
    // both give null.
    if (column != 0 || row < 0 || row >= rowCount())
        return nullptr;
    // An absent row gives a zero id, and an id whose interface is gone finds nothing; in either
    // case a new cell is made. Otherwise the same cell answers for the row each time.
    if (const QAccessible::Id id = m_cells.value(row)) {
        if (QAccessibleInterface *cell = QAccessible::accessibleInterface(id))
            return cell;
    }
    auto *cell = new RowAccessible(view(), row);
    // QAccessible takes the cell once it is registered; its id is cached for the next request for
    // this row.
    m_cells.insert(row, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int LongListAccessible::selectedCellCount() const
{
    return selectedRowCount();
}

QList<QAccessibleInterface *> LongListAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    // In ascending row order, because selectedRows sorts.
    for (int row : selectedRows())
        cells.append(cellAt(row, 0));
    return cells;
}

QString LongListAccessible::columnDescription(int) const
{
    return QString();
}

QString LongListAccessible::rowDescription(int) const
{
    return QString();
}

int LongListAccessible::selectedColumnCount() const
{
    return 0;
}

int LongListAccessible::selectedRowCount() const
{
    return int(selectedRows().size());
}

int LongListAccessible::columnCount() const
{
    // One column whenever there is a model, none without one.
    return view() && view()->model() ? 1 : 0;
}

int LongListAccessible::rowCount() const
{
    const QAbstractItemView *list = view();
    // The size is asked of the model in a single call, under the view's root.
    return list && list->model() ? list->model()->rowCount(list->rootIndex()) : 0;
}

QList<int> LongListAccessible::selectedColumns() const
{
    return {};
}

QList<int> LongListAccessible::selectedRows() const
{
    QList<int> rows;
    const QAbstractItemView *list = view();
    if (!list || !list->selectionModel())
        return rows;
    // One entry for each selected index, sorted afterwards.
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool LongListAccessible::isColumnSelected(int) const
{
    return false;
}

bool LongListAccessible::isRowSelected(int row) const
{
    const QAbstractItemView *list = view();
    return list && list->selectionModel() && list->selectionModel()->isSelected(indexAt(row));
}

bool LongListAccessible::selectRow(int row)
{
    QAbstractItemView *list = view();
    const QModelIndex index = indexAt(row);
    // Refused when the row has no valid index, when there is no selection model, and when the list
    // allows no selection.
    if (!list || !list->selectionModel() || !index.isValid() || list->selectionMode() == QAbstractItemView::NoSelection)
        return false;
    const bool single = list->selectionMode() == QAbstractItemView::SingleSelection;
    // In single selection the row replaces the selected one; in other modes it is added. Unlike
    // doAction, this leaves the current row where it is.
    list->selectionModel()->select(index, single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    return true;
}

bool LongListAccessible::selectColumn(int)
{
    return false;
}

bool LongListAccessible::unselectRow(int row)
{
    QAbstractItemView *list = view();
    const QModelIndex index = indexAt(row);
    if (!list || !list->selectionModel() || !index.isValid())
        return false;
    // Deselects this row only; a row that was not selected still returns true.
    list->selectionModel()->select(index, QItemSelectionModel::Deselect);
    return true;
}

bool LongListAccessible::unselectColumn(int)
{
    return false;
}

void LongListAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // After any change of rows every cached cell is dropped, and the next cellAt makes fresh ones.
    forgetCells();
}

void LongListAccessible::forgetCells()
{
    // Each cached id is unregistered, then the cache is emptied so that cellAt never looks up an
    // id that was deleted here.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}
