/*
 * Places rows by arithmetic instead of a stored layout: row r's top is r times m_rowHeight less
 * the scroll offset, so visualRect, indexAt, setSelection and painting compute rows from pixel
 * heights without keeping anything per row. doItemsLayout measures that one height from the first
 * row's size hint, and updateGeometries sizes the vertical scroll bar from it, counting rows or
 * pixels as the scroll mode says. offset() turns the bar's value into pixels in either mode, and
 * rowAtY turns a viewport height back into a row. viewportEvent tracks the hovered row for
 * painting, and currentChanged and selectionChanged tell assistive technology the row number as
 * the child.
 */
#include "wordset/UniformListView.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <climits>

namespace {

// Keeps a 64-bit pixel or row value within half the int range, so that it fits the int-based Qt
// calls and the sum of two such values still cannot overflow an int.
int clampedToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, INT_MIN / 2, INT_MAX / 2));
}

}

UniformListView::UniformListView(QWidget *parent)
    : QListView(parent)
{
    // QListView's own flag says so too, for whoever asks it.
    setUniformItemSizes(true);
}

int UniformListView::rows() const
{
    // Without a model the view counts as empty, which makes every method below a no-op or return
    // an invalid index.
    return model() ? model()->rowCount(rootIndex()) : 0;
}

QModelIndex UniformListView::indexOfRow(int row) const
{
    return model() ? model()->index(row, modelColumn(), rootIndex()) : QModelIndex();
}

void UniformListView::settleLayout() const
{
    // A change of rows or of their look takes effect at the next pass of
    // the event loop; whoever asks where a row lies before then is told
    // after it, as QListView does.
    const_cast<UniformListView *>(this)->executeDelayedItemsLayout();
}

qint64 UniformListView::offset() const
{
    const qint64 value = verticalScrollBar()->value();
    // In ScrollPerItem mode the bar counts rows: a value of 5 with rows 20 pixels high gives an
    // offset of 100 pixels.
    return verticalScrollMode() == ScrollPerItem ? value * m_rowHeight : value;
}

qint64 UniformListView::rowAtY(int y) const
{
    const qint64 content = offset() + y;
    // Rounded down, also above the first row.
    return content >= 0 ? content / m_rowHeight : (content - m_rowHeight + 1) / m_rowHeight;
}

int UniformListView::rowsPerPage() const
{
    // At least 1, so that a viewport shorter than a row still pages by one row; a 50-pixel
    // viewport with 20-pixel rows gives 2.
    return std::max(1, viewport()->height() / m_rowHeight);
}

QRect UniformListView::visualRect(const QModelIndex &index) const
{
    // Only rows of this view's root and column have a place; any other index gets an empty rect.
    if (!index.isValid() || index.parent() != rootIndex() || index.column() != modelColumn())
        return {};
    settleLayout();
    // Worked in 64 bits, so a row far below the view yields a large top that is clamped instead of
    // overflowing.
    const qint64 top = qint64(index.row()) * m_rowHeight - offset();
    return {0, clampedToInt(top), viewport()->width(), m_rowHeight};
}

QModelIndex UniformListView::indexAt(const QPoint &point) const
{
    settleLayout();
    const qint64 row = rowAtY(point.y());
    // A point beside the viewport, above the first row or below the last gives an invalid index.
    if (point.x() < 0 || point.x() >= viewport()->width() || row < 0 || row >= rows())
        return {};
    return indexOfRow(static_cast<int>(row));
}

void UniformListView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    if (!index.isValid() || index.parent() != rootIndex())
        return;
    // Brings m_rowHeight and the scroll range up to date before they are used to place the row.
    executeDelayedItemsLayout();
    // The scroll bar counts rows or pixels; either way, the first one in
    // sight that shows the row as asked. The scroll bar keeps to its range.
    const bool perRow = verticalScrollMode() == ScrollPerItem;
    const qint64 unit = perRow ? 1 : m_rowHeight;
    const qint64 top = index.row() * unit;
    const qint64 page = perRow ? rowsPerPage() : viewport()->height();
    const qint64 shown = verticalScrollBar()->value();
    qint64 wanted = shown;
    switch (hint) {
    case EnsureVisible:
        // Per row, with a page of 10 rows, row 0 shown at top and row 15 asked for: 16 exceeds 10,
        // so wanted is 16 - 10 = 6 and rows 6 to 15 are in sight.
        if (top < shown)
            wanted = top;
        else if (top + unit > shown + page)
            wanted = top + unit - page;
        break;
    case PositionAtTop:
        wanted = top;
        break;
    case PositionAtBottom:
        wanted = top + unit - page;
        break;
    case PositionAtCenter:
        // Leaves (page - unit) / 2 units above the row: a page of 10 rows centres row 15 by
        // showing from row 11.
        wanted = top - (page - unit) / 2;
        break;
    }
    verticalScrollBar()->setValue(clampedToInt(wanted));
}

void UniformListView::doItemsLayout()
{
    // An empty list leaves the height as it was, 1 at first.
    if (rows() > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const QModelIndex first = indexOfRow(0);
        // The first row's height stands for every row; at least 1 so that the divisions by
        // m_rowHeight never divide by zero.
        m_rowHeight = std::max(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
    }
    // Not QListView's layout, which would visit every row.
    QAbstractItemView::doItemsLayout();
}

void UniformListView::updateGeometries()
{
    const qint64 content = qint64(rows()) * m_rowHeight;
    QScrollBar *bar = verticalScrollBar();
    if (verticalScrollMode() == ScrollPerItem) {
        const int page = rowsPerPage();
        // The bar's maximum leaves the last full page in sight: 100 rows and a page of 10 give 0
        // to 90.
        bar->setRange(0, std::max(0, rows() - page));
        bar->setPageStep(page);
        bar->setSingleStep(1);
    } else {
        // In pixels the maximum is the content's height less the viewport's, never below 0.
        bar->setRange(0, clampedToInt(std::max<qint64>(0, content - viewport()->height())));
        bar->setPageStep(viewport()->height());
        bar->setSingleStep(m_rowHeight);
    }
    // Rows are as wide as the viewport, so there is never anything to scroll sideways.
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void UniformListView::scrollContentsBy(int dx, int dy)
{
    Q_UNUSED(dx);
    // dy arrives in the bar's units, so in ScrollPerItem mode it is made pixels before the
    // viewport moves; dx is ignored because the horizontal range is 0.
    const qint64 pixels = verticalScrollMode() == ScrollPerItem ? qint64(dy) * m_rowHeight : dy;
    QAbstractItemView::scrollContentsBy(0, clampedToInt(pixels));
}

int UniformListView::horizontalOffset() const
{
    return 0;
}

int UniformListView::verticalOffset() const
{
    return clampedToInt(offset());
}

QModelIndex UniformListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers);
    const int count = rows();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    // With no current row any move lands on the first row.
    if (!current.isValid())
        return indexOfRow(0);
    qint64 row = current.row();
    switch (action) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= rowsPerPage();
        break;
    case MovePageDown:
        row += rowsPerPage();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    // Left and Right keep the current row in a one-column list.
    case MoveLeft:
    case MoveRight:
        break;
    }
    // Clamping makes Page Down near the end land on the last row and Page Up near the top on the
    // first.
    return indexOfRow(static_cast<int>(std::clamp<qint64>(row, 0, count - 1)));
}

void UniformListView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    // Normalized, so that a rubber band dragged upward or leftward covers the same rows.
    const QRect area = rect.normalized();
    const qint64 first = std::max<qint64>(0, rowAtY(area.top()));
    const qint64 last = std::min<qint64>(rows() - 1, rowAtY(area.bottom()));
    QItemSelection selection;
    // A rectangle outside the rows or the viewport's width selects nothing, yet select is still
    // called with the empty selection, so a command that clears still clears.
    if (first <= last && area.right() >= 0 && area.left() < viewport()->width())
        selection.select(indexOfRow(static_cast<int>(first)), indexOfRow(static_cast<int>(last)));
    selectionModel()->select(selection, command);
}

QRegion UniformListView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        // Ranges under another parent, or not spanning the shown column, have nothing in this
        // view.
        if (range.parent() != rootIndex() || range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        const QRect top = visualRect(indexOfRow(range.top()));
        const QRect bottom = visualRect(indexOfRow(range.bottom()));
        // One rectangle from the first row's top-left to the last row's bottom-right, cut to the
        // viewport, so a range of a million rows costs two visualRect calls.
        region += QRect(top.topLeft(), bottom.bottomRight()).intersected(viewport()->rect());
    }
    return region;
}

void UniformListView::paintEvent(QPaintEvent *event)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QPainter painter(viewport());
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    // The option is reused across rows, so the view's own state is kept here and restored for each
    // row before its flags are added.
    const QStyle::State state = option.state;
    const bool enabled = state & QStyle::State_Enabled;

    // Only the rows that meet the damaged area are painted.
    const qint64 first = std::max<qint64>(0, rowAtY(event->rect().top()));
    const qint64 last = std::min<qint64>(rows() - 1, rowAtY(event->rect().bottom()));
    for (qint64 row = first; row <= last; ++row) {
        const QModelIndex index = indexOfRow(static_cast<int>(row));
        option.rect = visualRect(index);
        option.state = state;
        if (selectionModel() && selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        // When the whole view is disabled the rows keep the disabled state they inherit; only an
        // enabled view disables single rows.
        if (enabled) {
            const bool rowEnabled = model()->flags(index) & Qt::ItemIsEnabled;
            option.state.setFlag(QStyle::State_Enabled, rowEnabled);
            option.palette.setCurrentColorGroup(rowEnabled ? QPalette::Normal : QPalette::Disabled);
        }
        if (focus && index == current) {
            option.state |= QStyle::State_HasFocus;
            if (this->state() == EditingState)
                option.state |= QStyle::State_Editing;
        }
        // m_hover is an invalid index outside the viewport, and then no row shows the mouse-over
        // look.
        option.state.setFlag(QStyle::State_MouseOver, index == m_hover);
        // Odd rows are the alternate ones, so the first row takes the normal colour.
        option.features.setFlag(QStyleOptionViewItem::Alternate, alternatingRowColors() && row % 2 == 1);
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

bool UniformListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // The hovered row is remembered here and read when painting; indexAt gives an invalid
        // index over empty space.
        m_hover = indexAt(static_cast<QHoverEvent *>(event)->position().toPoint());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hover = QPersistentModelIndex();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void UniformListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
#if QT_CONFIG(accessibility)
    // Only a current row in a focused view is announced as focus.
    if (QAccessible::isActive() && current.isValid() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(current.row());
        QAccessible::updateAccessibility(&event);
    }
#endif
    QAbstractItemView::currentChanged(current, previous);
}

void UniformListView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
#if QT_CONFIG(accessibility)
    if (QAccessible::isActive()) {
        // The first row of each: a selection of every row would otherwise
        // list them all.
        const QModelIndex added = selected.isEmpty() ? QModelIndex() : QModelIndex(selected.first().topLeft());
        if (added.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionAdd);
            event.setChild(added.row());
            QAccessible::updateAccessibility(&event);
        }
        const QModelIndex removed = deselected.isEmpty() ? QModelIndex() : QModelIndex(deselected.first().topLeft());
        if (removed.isValid()) {
            QAccessibleEvent event(this, QAccessible::SelectionRemove);
            event.setChild(removed.row());
            QAccessible::updateAccessibility(&event);
        }
    }
#endif
    QAbstractItemView::selectionChanged(selected, deselected);
}
