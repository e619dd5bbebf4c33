#include "app/MenuBarRow.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleOptionMenuItem>
#include <QStylePainter>

#include <utility>

MenuBarRow::MenuBarRow(QWidget *parent)
    : QMenuBar(parent)
{
}

bool MenuBarRow::eventFilter(QObject *watched, QEvent *event)
{
    // QMenuBar arms its keyboard mode on Alt pressed alone; the bar does
    // that once for all its rows.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt || key->key() == Qt::Key_Meta)
            return false;
    }
    return QMenuBar::eventFilter(watched, event);
}

void MenuBarRow::enterKeyboardMode()
{
    // A press and release of Alt alone is the one way into QMenuBar's
    // keyboard mode (the first title highlighted, the focus taken, Escape
    // and the menus' own keys working); it is played to the base class.
    // (A key event of Alt itself reports Alt as held: Qt flips the key's
    // own modifier.)
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QMenuBar::eventFilter(parentWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QMenuBar::eventFilter(this, &release);
}

bool MenuBarRow::inKeyboardMode() const
{
    return hasFocus() && activeAction();
}

bool MenuBarRow::menuOpen() const
{
    return activeAction() && activeAction()->menu() && activeAction()->menu()->isVisible();
}

QList<QAction *> MenuBarRow::titles() const
{
    QList<QAction *> shown;
    for (QAction *action : actions()) {
        if (action->isVisible() && !action->isSeparator())
            shown.append(action);
    }
    return shown;
}

void MenuBarRow::highlight(QAction *menu, bool open)
{
    m_openedByMouse = false;
    if (!inKeyboardMode())
        enterKeyboardMode();
    const qsizetype steps = actions().size();
    for (qsizetype i = 0; i < steps && activeAction() != menu; ++i) {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QMenuBar::keyPressEvent(&right);
    }
    if (open && !menuOpen()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QMenuBar::keyPressEvent(&down);
    }
}

void MenuBarRow::keyPressEvent(QKeyEvent *event)
{
    int key = event->key();
    if (key == Qt::Key_Tab)
        key = Qt::Key_Right;
    else if (key == Qt::Key_Backtab)
        key = Qt::Key_Left;
    if (isRightToLeft() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;

    const QList<QAction *> shown = titles();
    if (m_continued && activeAction() && !shown.isEmpty()
        && ((key == Qt::Key_Left && activeAction() == shown.first())
            || (key == Qt::Key_Right && activeAction() == shown.last()))) {
        event->accept();
        emit steppedOut(key == Qt::Key_Right ? 1 : -1);
        return;
    }
    if (key == Qt::Key_Escape && inKeyboardMode() && !menuOpen()) {
        event->accept();
        emit escaped();
        return;
    }
    QMenuBar::keyPressEvent(event);
}

bool MenuBarRow::event(QEvent *event)
{
    // Alt and a menu's letter: the menu is the keyboard's.
    if (event->type() == QEvent::Shortcut)
        m_openedByMouse = false;
    return QMenuBar::event(event);
}

void MenuBarRow::mousePressEvent(QMouseEvent *event)
{
    m_openedByMouse = true;
    emit pressed();
    QMenuBar::mousePressEvent(event);
}

void MenuBarRow::focusInEvent(QFocusEvent *event)
{
    if (m_moving)
        return;
    QMenuBar::focusInEvent(event);
    if (!activeAction()) {
        emit focusedIdle();
        return;
    }
    // Escape in a menu opened with the mouse hands the row the keyboard,
    // its title highlighted; the player never chose the menus by keyboard.
    // (Left once the application has noted where the focus came from.)
    if (std::exchange(m_openedByMouse, false) && !menuOpen())
        QMetaObject::invokeMethod(this, &MenuBarRow::escaped, Qt::QueuedConnection);
}

void MenuBarRow::paintEvent(QPaintEvent *event)
{
    QMenuBar::paintEvent(event);
    // Styles such as Fusion mark a title only while its menu is open; a title
    // the keyboard has reached is drawn the same way, so that it shows.
    if (!inKeyboardMode() || menuOpen())
        return;
    QStylePainter painter(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, activeAction());
    option.rect = actionGeometry(activeAction());
    option.state |= QStyle::State_Selected | QStyle::State_Sunken;
    painter.drawControl(QStyle::CE_MenuBarItem, option);
}
