#pragma once

#include <QMenuBar>

// One row of a WrappingMenuBar. The rows of a bar share one keyboard mode:
// the bar decides when it starts and ends, and where Left and Right go past
// the ends of a row; a row leaves Alt alone, so that pressing it does not
// put every row into its own keyboard mode at once.
class MenuBarRow : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBarRow(QWidget *parent = nullptr);

    // Whether Left and Right past this row's ends go on in another row.
    void setContinued(bool continued) { m_continued = continued; }

    // Takes the keyboard focus with the given menu highlighted, and opens
    // it when asked to.
    void highlight(QAction *menu, bool open);
    bool inKeyboardMode() const;
    // Whether the menu of the highlighted title is open.
    bool menuOpen() const;

    // While set, a focus that comes back to the row when a menu closes does
    // not highlight a title: the bar is moving to another row.
    void setMoving(bool moving) { m_moving = moving; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // Left (-1) or Right (+1) was pressed on the first or last title.
    void steppedOut(int direction);
    // Escape was pressed on a highlighted title, or in a menu opened with
    // the mouse.
    void escaped();
    // A menu is about to open under the mouse.
    void pressed();
    // The focus came back to the row without a highlighted title (as Qt
    // does when a menu of another row closes): it belongs elsewhere.
    void focusedIdle();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void enterKeyboardMode();
    QList<QAction *> titles() const;

    bool m_continued = false;
    bool m_moving = false;
    // The open menu was opened with the mouse: Escape there closes it and
    // leaves the menus at once, instead of stopping at its title.
    bool m_openedByMouse = false;
};
