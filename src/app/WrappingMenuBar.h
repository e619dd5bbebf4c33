#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class MenuBarRow;
class QMenu;
class QMenuBar;
class QStyle;

// A menu bar for a window narrower than its menus. Like the menu bars of
// narrow windows elsewhere, it goes on in a second row instead of hiding
// menus behind an overflow button. Each row is a QMenuBar of its own, so
// mnemonics and the menus' own keyboard handling keep working; the bar
// joins the rows into one for the keyboard: F10 or Alt pressed alone
// highlights the first menu, Left and Right go through every menu in order
// across the rows and round again, and Escape gives the focus back.
class WrappingMenuBar : public QWidget
{
    Q_OBJECT

public:
    // Takes ownership of the menus.
    WrappingMenuBar(const QList<QMenu *> &menus, int width, QWidget *parent = nullptr);

    QList<QMenu *> menus() const { return m_menus; }
    QList<QMenuBar *> rows() const;

    // F10, or Alt pressed and released alone: highlights the first menu, or
    // leaves the menus when one is highlighted.
    void toggleKeyboardMode();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inKeyboardMode() const;
    void step(MenuBarRow *from, int direction);
    // Gives the focus back to where it was before the menus took it.
    void leave();
    void focusChanged();
    bool isRow(const QWidget *widget) const;

    QList<QMenu *> m_menus;
    QStyle *m_style = nullptr;
    QList<MenuBarRow *> m_rows;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_returnFocus;
    QPointer<QWidget> m_windowFocus;
    bool m_altPressed = false;
};
