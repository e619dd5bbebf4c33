// The word lists' view: rows placed by their numbers alone, scrolled to,
// moved through, clicked, and painted only where they show.

#include "wordset/GridLineDelegate.h"
#include "wordset/UniformListView.h"
#include "wordset/WordSetModel.h"

#include <QScrollBar>
#include <QTest>

#include <memory>
#include <set>

namespace {

// Builds count words named "word0", "word1" and so on, so each row's text gives its number; with
// 1000 the last row reads "word999", and after row 0 is removed row 0 reads "word1".
WordListPtr numberedWords(int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back("word" + std::to_string(i));
    return makeWordList(words);
}

// Notes the rows it paints.
class PaintedRows : public GridLineDelegate
{
public:
    using GridLineDelegate::GridLineDelegate;

    // Notes the row before drawing it, so a test can empty the set, force a repaint and see which
    // rows the view asked to paint.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        rows.insert(index.row());
        GridLineDelegate::paint(painter, option, index);
    }

    // Mutable because paint is const. A std::set keeps the rows sorted and once each, so begin and
    // rbegin give the first and last row painted, and a row painted twice counts once.
    mutable std::set<int> rows;
};

}

class TestListView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsLieWhereTheirNumbersSay();
    void scrollsToShowARow_data();
    void scrollsToShowARow();
    void keysMoveTheCurrentRow();
    void clickSelectsTheRowUnderIt();
    void paintsOnlyTheRowsInSight();
    void followsRowsAddedAndRemoved();

private:
    // The model's index in column 0 for a row number.
    QModelIndex row(int number) const { return model->index(number); }

    std::unique_ptr<WordSetModel> model;
    std::unique_ptr<UniformListView> view;
};

void TestListView::init()
{
    // 1000 rows are far more than fit in a 150-pixel-high view, so the view must scroll and can
    // show only a few rows at a time.
    model = std::make_unique<WordSetModel>(numberedWords(1000));
    view = std::make_unique<UniformListView>();
    view->setModel(model.get());
    view->resize(200, 150);
    view->show();
    view->activateWindow();
    // The key and mouse tests need an active window; if it never becomes active, init fails and
    // the test function does not run.
    QVERIFY(QTest::qWaitForWindowActive(view.get()));
}

void TestListView::cleanup()
{
    // The view goes before the model it shows, so it never points at a model already freed.
    view.reset();
    model.reset();
}

void TestListView::rowsLieWhereTheirNumbersSay()
{
    const QRect first = view->visualRect(row(0));
    QVERIFY(first.height() > 0);
    // Row 0 starts at the top, and every row spans the viewport's full width.
    QCOMPARE(first.top(), 0);
    QCOMPARE(first.width(), view->viewport()->width());
    for (const int number : {1, 2, 7, 999}) {
        const QRect rect = view->visualRect(row(number));
        QCOMPARE(rect.height(), first.height());
        // Each row starts at its number times one row height: with rows 20 pixels high, row 7
        // would start at 140.
        QCOMPARE(rect.top(), number * first.height());
        QCOMPARE(view->indexAt(rect.center()), row(number));
    }
    // Nothing lies beside the rows or below the last one.
    view->scrollToBottom();
    // After scrolling to the bottom, visualRect is in viewport coordinates, so the last row must
    // lie wholly inside the viewport.
    const QRect last = view->visualRect(row(999));
    QVERIFY(view->viewport()->rect().contains(last));
    // One row height below the last row's centre lies past the end of the list, and x = -1 lies
    // left of the rows; both must hit no row.
    QCOMPARE(view->indexAt(last.center() + QPoint(0, last.height())), QModelIndex());
    QCOMPARE(view->indexAt(QPoint(-1, last.center().y())), QModelIndex());
}

void TestListView::scrollsToShowARow_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("hint");

    // Two scroll modes times four hints give eight rows, named from the mode and the hint's
    // integer value.
    for (const auto mode : {QAbstractItemView::ScrollPerItem, QAbstractItemView::ScrollPerPixel}) {
        const char *modeName = mode == QAbstractItemView::ScrollPerItem ? "by rows" : "by pixels";
        for (const auto hint : {QAbstractItemView::EnsureVisible, QAbstractItemView::PositionAtTop,
                                QAbstractItemView::PositionAtCenter, QAbstractItemView::PositionAtBottom}) {
            QTest::addRow("%s, hint %d", modeName, int(hint)) << int(mode) << int(hint);
        }
    }
}

void TestListView::scrollsToShowARow()
{
    QFETCH(int, mode);
    QFETCH(int, hint);

    view->setVerticalScrollMode(QAbstractItemView::ScrollMode(mode));
    const auto scrollHint = QAbstractItemView::ScrollHint(hint);
    const QRect area = view->viewport()->rect();
    const int height = view->visualRect(row(0)).height();
    // The rows jump about the list, far down, near the top, last, first, then next to 500, so each
    // scroll starts from a different place.
    for (const int number : {500, 3, 999, 0, 501}) {
        view->scrollTo(row(number), scrollHint);
        const QRect rect = view->visualRect(row(number));
        QVERIFY2(area.contains(rect), qPrintable(QStringLiteral("row %1").arg(number)));
        if (number < 10 || number > 990)
            continue; // near an end the rows cannot move as far as asked
        if (scrollHint == QAbstractItemView::PositionAtTop)
            QCOMPARE(rect.top(), 0);
        if (scrollHint == QAbstractItemView::PositionAtBottom)
            QVERIFY(rect.bottom() > area.bottom() - height);
        if (scrollHint == QAbstractItemView::PositionAtCenter)
            QVERIFY(qAbs(rect.center().y() - area.center().y()) <= height);
    }
    // A row in sight stays where it is when it only has to be visible.
    view->scrollTo(row(500), QAbstractItemView::PositionAtCenter);
    // Row 501 lies just under the centred row 500, so it is already in sight.
    const QRect before = view->visualRect(row(501));
    view->scrollTo(row(501), QAbstractItemView::EnsureVisible);
    QCOMPARE(view->visualRect(row(501)), before);
}

void TestListView::keysMoveTheCurrentRow()
{
    view->setFocus();
    QTest::keyClick(view.get(), Qt::Key_Down); // the first row becomes current on focus
    QTest::keyClick(view.get(), Qt::Key_Down);
    QCOMPARE(view->currentIndex(), row(2));
    // Page is the number of whole rows that fit: a viewport 140 pixels high with 20-pixel rows
    // gives 7, and Page Down then moves from row 2 to row 9.
    const int page = view->viewport()->height() / view->visualRect(row(0)).height();
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    QCOMPARE(view->currentIndex(), row(2 + page));
    QTest::keyClick(view.get(), Qt::Key_End);
    QCOMPARE(view->currentIndex(), row(999));
    QVERIFY(view->viewport()->rect().contains(view->visualRect(row(999))));
    // At the last row Down, and at the first row Up, leave the current row as it is.
    QTest::keyClick(view.get(), Qt::Key_Down);
    QCOMPARE(view->currentIndex(), row(999));
    QTest::keyClick(view.get(), Qt::Key_Home);
    QCOMPARE(view->currentIndex(), row(0));
    QTest::keyClick(view.get(), Qt::Key_Up);
    QCOMPARE(view->currentIndex(), row(0));
}

void TestListView::clickSelectsTheRowUnderIt()
{
    view->scrollTo(row(600), QAbstractItemView::PositionAtTop);
    const QRect rect = view->visualRect(row(602));
    // Clicks go to the viewport, whose coordinates visualRect gives; row 602 lies two rows under
    // the top after the scroll.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(view->selectionModel()->selectedIndexes(), QModelIndexList {row(602)});
    QCOMPARE(view->currentIndex(), row(602));
}

void TestListView::paintsOnlyTheRowsInSight()
{
    // Parented to the view, so the delegate goes when the view does.
    auto *delegate = new PaintedRows(view.get());
    view->setItemDelegate(delegate);
    view->scrollTo(row(400), QAbstractItemView::PositionAtTop);
    // Rows painted during the scroll are dropped, so only the forced repaint counts.
    delegate->rows.clear();
    view->viewport()->repaint();

    const int height = view->visualRect(row(0)).height();
    // Counts every row that touches the viewport, a part row included: 130 pixels with 20-pixel
    // rows gives (130 + 19) / 20 = 7.
    const int shown = (view->viewport()->height() + height - 1) / height;
    QCOMPARE(delegate->rows.size(), std::size_t(shown));
    QCOMPARE(*delegate->rows.begin(), 400);
    QCOMPARE(*delegate->rows.rbegin(), 400 + shown - 1);
}

void TestListView::followsRowsAddedAndRemoved()
{
    view->scrollToBottom();
    const int scrollRange = view->verticalScrollBar()->maximum();
    for (int i = 0; i < 3; ++i)
        model->append("zzz" + std::to_string(i));
    // The range may follow the appended rows only once events are handled, hence QTRY; the
    // expected rise of 3 for three rows means the range is counted here in rows.
    QTRY_COMPARE(view->verticalScrollBar()->maximum(), scrollRange + 3);
    view->scrollTo(row(1002));
    // Rows 1000 to 1002 hold "zzz0" to "zzz2".
    QCOMPARE(view->indexAt(view->visualRect(row(1002)).center()).data().toString(), QStringLiteral("zzz2"));

    // Removing row 0 moves "word1" up to row 0 and leaves the range one row less than after the
    // appends.
    model->removeWordAt(0);
    QCOMPARE(view->indexAt(view->visualRect(row(0)).center()).data().toString(), QStringLiteral("word1"));
    QTRY_COMPARE(view->verticalScrollBar()->maximum(), scrollRange + 2);
    model->clear();
    // With no rows there is nothing to scroll, and any point in the viewport hits no row.
    QTRY_COMPARE(view->verticalScrollBar()->maximum(), 0);
    QCOMPARE(view->indexAt(QPoint(5, 5)), QModelIndex());
}

QTEST_MAIN(TestListView)
#include "tst_listview.moc"
