#pragma once

#include <QListView>
#include <QPersistentModelIndex>

// A one-column list whose rows all have one height, so that where a row lies
// follows from its number: adding or removing a row of a list of millions
// costs the view nothing, and painting costs the rows in sight. (QListView
// lays out every row again after each change, tens of milliseconds for two
// million rows, and keeps two numbers per row.) It shows what the word lists
// need: no wrapping, no hidden rows, no dragging; rows are as wide as the
// view.
class UniformListView : public QListView
{
    Q_OBJECT

public:
    explicit UniformListView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void doItemsLayout() override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    // QListView tells assistive technology which row changed by its own
    // layout, which this view leaves empty: here the row is the child.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void settleLayout() const;
    int rows() const;
    QModelIndex indexOfRow(int row) const;
    // The row at a height in the viewport, which may lie outside the rows.
    qint64 rowAtY(int y) const;
    // The content's top edge above the viewport's, in pixels.
    qint64 offset() const;
    // Rows wholly in sight at once.
    int rowsPerPage() const;

    int m_rowHeight = 1;
    QPersistentModelIndex m_hover;
};
