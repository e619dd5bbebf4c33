/*
 * Hosts a fixed-size content widget under an optional menu bar and sizes the window to fit both
 * exactly; setMenuBar re-runs that layout, and the position setters move the window without
 * resizing it.
 */
#include "app/ContentWindow.h"

#include "app/Accessibility.h"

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
    // Content 400 by 306 under a 24-pixel bar gives a 400 by 330 window, with the content at y 24.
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
