#include "app/WrappingMenuBar.h"

#include "app/MenuBarRow.h"
#include "app/MenuKeyboardStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

WrappingMenuBar::WrappingMenuBar(const QList<QMenu *> &menus, int width, QWidget *parent)
    : QWidget(parent)
    , m_menus(menus)
    , m_style(new MenuKeyboardStyle)
{
    m_style->setParent(this);
    MenuBarRow *row = nullptr;
    for (QMenu *menu : menus) {
        menu->setParent(this, menu->windowFlags());
        menu->setStyle(m_style);
        if (row) {
            row->addMenu(menu);
            if (row->sizeHint().width() <= width)
                continue;
            row->removeAction(menu->menuAction());
        }
        row = new MenuBarRow(this);
        row->setStyle(m_style);
        row->addMenu(menu);
        m_rows.append(row);
    }
    int top = 0;
    for (MenuBarRow *bar : std::as_const(m_rows)) {
        const int height = bar->sizeHint().height();
        bar->setGeometry(0, top, width, height);
        bar->setContinued(m_rows.size() > 1);
        top += height;
        connect(bar, &MenuBarRow::steppedOut, this, [this, bar](int direction) { step(bar, direction); });
        connect(bar, &MenuBarRow::pressed, this, [this] {
            // The menus' window keeps its focus under an open menu; it is
            // where Escape goes back to.
            if (QWidget *focus = window()->focusWidget(); !isRow(focus))
                m_returnFocus = focus;
        });
        connect(bar, &MenuBarRow::escaped, this, &WrappingMenuBar::leave);
        connect(bar, &MenuBarRow::focusedIdle, this, &WrappingMenuBar::leave);
        // A command chosen by keyboard leaves the row with the focus when
        // no control had it before: the menus are left once it has run.
        connect(bar, &QMenuBar::triggered, this, &WrappingMenuBar::leave, Qt::QueuedConnection);
    }
    setFixedSize(width, top);

    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &WrappingMenuBar::toggleKeyboardMode);
    connect(qApp, &QApplication::focusChanged, this, &WrappingMenuBar::focusChanged);
}

QList<QMenuBar *> WrappingMenuBar::rows() const
{
    QList<QMenuBar *> rows;
    for (MenuBarRow *row : m_rows)
        rows.append(row);
    return rows;
}

bool WrappingMenuBar::isRow(const QWidget *widget) const
{
    for (MenuBarRow *row : m_rows) {
        if (row == widget)
            return true;
    }
    return false;
}

bool WrappingMenuBar::inKeyboardMode() const
{
    for (MenuBarRow *row : m_rows) {
        if (row->inKeyboardMode())
            return true;
    }
    return false;
}

void WrappingMenuBar::toggleKeyboardMode()
{
    if (m_rows.isEmpty() || !isVisible())
        return;
    if (inKeyboardMode()) {
        leave();
        return;
    }
    MenuBarRow *first = m_rows.first();
    first->highlight(first->actions().first(), false);
}

void WrappingMenuBar::step(MenuBarRow *from, int direction)
{
    const qsizetype index = m_rows.indexOf(from);
    MenuBarRow *to = m_rows[(index + direction + m_rows.size()) % m_rows.size()];
    const bool open = from->menuOpen();
    QAction *target = direction > 0 ? to->actions().first() : to->actions().last();
    // Closing the menu gives the focus back to its row for a moment; that
    // row must not highlight a title of its own meanwhile.
    from->setMoving(true);
    if (open)
        from->activeAction()->menu()->hide();
    to->highlight(target, open);
    from->setMoving(false);
}

void WrappingMenuBar::leave()
{
    // The window's own focus, also once a command has brought another
    // window to the front: it is where the focus goes back to.
    QWidget *focus = window()->focusWidget();
    if (!isRow(focus))
        return;
    if (m_returnFocus && m_returnFocus->isVisible() && m_returnFocus->isEnabled()
        && m_returnFocus->window() == window()) {
        m_returnFocus->setFocus(Qt::MenuBarFocusReason);
    } else {
        // No control had the focus: the window itself takes it. (Clearing
        // it would tell screen readers that the row it leaves has it.)
        window()->setFocus(Qt::MenuBarFocusReason);
    }
}

void WrappingMenuBar::focusChanged()
{
    // The window's own focus, which a menu that opens over it leaves as it
    // is: when the rows take it, where it was is where it goes back.
    QWidget *current = window()->focusWidget();
    if (isRow(current) && !isRow(m_windowFocus))
        m_returnFocus = m_windowFocus;
    m_windowFocus = current;
}

bool WrappingMenuBar::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange) {
        // Alt is seen by the window, whichever of its widgets has the focus.
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window() != this ? window() : nullptr;
        if (m_window)
            m_window->installEventFilter(this);
    }
    return QWidget::event(event);
}

bool WrappingMenuBar::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_altPressed) {
        if (watched == m_window && event->type() == QEvent::ShortcutOverride && isVisible()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier) {
                // Alt alone so far: watch everything until it is released
                // or something else happens.
                m_altPressed = true;
                qApp->installEventFilter(this);
            }
        }
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt) {
            if (event->type() == QEvent::KeyPress)
                break;
            m_altPressed = false;
            qApp->removeEventFilter(this);
            toggleKeyboardMode();
            break;
        }
        Q_FALLTHROUGH();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
    case QEvent::Shortcut:
        m_altPressed = false;
        qApp->removeEventFilter(this);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
