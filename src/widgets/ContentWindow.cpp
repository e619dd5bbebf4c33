#include "widgets/ContentWindow.h"

#include "widgets/Accessibility.h"
#include "widgets/Desktop.h"

#include <QApplication>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

ContentWindow::ContentWindow(QSize contentSize, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_content(new QWidget(this))
{
    m_content->setFixedSize(contentSize);
    fitToContent();
    Accessibility::describeWindow(this);
}

void ContentWindow::setMenuBar(QWidget *menuBar)
{
    if (m_menuBar == menuBar)
        return;
    delete m_menuBar;
    m_menuBar = menuBar;
    if (m_menuBar)
        m_menuBar->setParent(this);
    fitToContent();
}

void ContentWindow::fitToContent()
{
    const int menuHeight = m_menuBar ? m_menuBar->height() : 0;
    if (m_menuBar) {
        m_menuBar->setGeometry(0, 0, m_content->width(), menuHeight);
        m_menuBar->show();
    }
    m_content->move(0, menuHeight);
    setFixedSize(m_content->width(), m_content->height() + menuHeight);
}

int ContentWindow::left() const
{
    return geometry().left();
}

int ContentWindow::top() const
{
    return geometry().top();
}

void ContentWindow::setLeft(int left)
{
    setGeometry(QRect(QPoint(left, top()), size()));
}

void ContentWindow::setTop(int top)
{
    setGeometry(QRect(QPoint(left(), top), size()));
}

void ContentWindow::place(int left, int top)
{
    m_place = QPoint(left, top);
    if (fitPlace(*m_place) && isVisible())
        m_place.reset();
}

void ContentWindow::showEvent(QShowEvent *event)
{
    // Before the window is mapped, with its final size.
    if (m_place && !event->spontaneous() && fitPlace(*m_place))
        m_place.reset();
    QWidget::showEvent(event);
}

bool ContentWindow::event(QEvent *event)
{
    // The window manager's frame is known once it has framed the window and
    // given it the focus or moved it: a place checked without the frame is
    // checked again.
    const bool framed = event->type() == QEvent::Move || event->type() == QEvent::WindowActivate;
    if (m_place && framed && isVisible() && !frameMargins().isNull()) {
        const QPoint designed = *std::exchange(m_place, std::nullopt);
        fitPlace(designed);
    }
    return QWidget::event(event);
}

QMargins ContentWindow::frameMargins() const
{
    const QWindow *handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool ContentWindow::fitPlace(QPoint place)
{
    const QRect designed(place, size());
    const QRect area = Desktop::availableGeometry(designed.topLeft());
    // The window manager's frame; before it has framed this window, as it
    // framed another of the program's windows.
    QMargins margins = frameMargins();
    bool frameKnown = !margins.isNull();
    for (QWidget *other : QApplication::topLevelWidgets()) {
        auto *framed = qobject_cast<ContentWindow *>(other);
        if (frameKnown || !framed || framed == this || !framed->isVisible())
            continue;
        margins = framed->frameMargins();
        frameKnown = !margins.isNull();
    }
    const QRect outer = designed.marginsAdded(margins);
    if (area.isEmpty() || area.contains(outer)) {
        setGeometry(designed);
        return frameKnown;
    }
    // Inside as far as it fits: a window taller or wider than the area
    // keeps its title bar inside.
    const QPoint inside(std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width())),
                        std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height())));
    setGeometry(QRect(inside + QPoint(margins.left(), margins.top()), size()));
    return frameKnown;
}
