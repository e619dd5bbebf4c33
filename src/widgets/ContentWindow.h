#pragma once

#include <QWidget>

#include <optional>

// A document window laid out by absolute positions on a content area of fixed
// design size. Where windows carry their own menu bar, it sits above the
// content, which keeps its size; the window cannot be resized.
class ContentWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ContentWindow(QSize contentSize, QWidget *parent = nullptr);

    // The area the design's coordinates are relative to.
    QWidget *content() const { return m_content; }

    // Puts a menu bar above the content (null removes it).
    void setMenuBar(QWidget *menuBar);
    QWidget *menuBar() const { return m_menuBar; }

    // Position of the window's client area on screen.
    int left() const;
    int top() const;
    void setLeft(int left);
    void setTop(int top);

    // Puts the window at its designed place, the position of its client
    // area as setLeft and setTop take it, unless the window would be there
    // partly outside the part of the screen that windows may take (a small
    // screen, a large scale): then it goes inside, as far as it fits, its
    // title bar first. Checked again as the window is next shown, with the
    // size it has by then.
    void place(int left, int top);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitToContent();
    // Moves the window to its designed place, or inside the area; returns
    // whether the window manager's frame was known, so that the place is
    // final.
    bool fitPlace(QPoint place);
    // The window manager's frame around the client area; none before the
    // window has been framed.
    QMargins frameMargins() const;

    // A designed place still to be checked as the window shows, or once it
    // has been framed. Made before the content: making the content sends the
    // window an event, whose handler reads it.
    std::optional<QPoint> m_place;
    QWidget *m_content = nullptr;
    QWidget *m_menuBar = nullptr;
};
