#include "app/FixedSizeWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates Grown = Qt::WindowMaximized | Qt::WindowFullScreen;

// Set on a window while it draws nothing, on its way back from maximised.
constexpr char Held[] = "wraithlex_heldAtFixedSize";

QWidget *widgetOf(const QWindow *window)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return nullptr;
}

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Asks for the state once the widget has taken the one reported, which it
// does after the window's own event; a frame drawn by then is on screen.
void request(QWidget *widget, Qt::WindowStates states)
{
    QPointer<QWidget> target(widget);
    QMetaObject::invokeMethod(
        widget,
        [target, states] {
            if (!target)
                return;
            target->repaint();
            target->setWindowState((target->windowState() & ~Grown) | states);
        },
        Qt::QueuedConnection);
}

void hold(QWidget *widget, bool held)
{
    if (widget->property(Held).toBool() == held)
        return;
    widget->setProperty(Held, held ? QVariant(true) : QVariant());
    widget->setUpdatesEnabled(!held);
}

}

FixedSizeWindows::FixedSizeWindows(QObject *parent)
    : FixedSizeWindows(onWayland(), parent)
{
}

FixedSizeWindows::FixedSizeWindows(bool strict, QObject *parent)
    : QObject(parent)
    , m_strict(strict)
{
    qApp->installEventFilter(this);
}

FixedSizeWindows::~FixedSizeWindows()
{
    qApp->removeEventFilter(this);
}

bool FixedSizeWindows::eventFilter(QObject *watched, QEvent *event)
{
    // The window's own event carries each state the window system reports,
    // also one the widget already has.
    if (event->type() != QEvent::WindowStateChange || !watched->isWindowType())
        return false;
    auto *window = static_cast<QWindow *>(watched);
    QWidget *widget = widgetOf(window);
    if (!widget || widget->minimumSize() != widget->maximumSize())
        return false;

    const Qt::WindowStates states = window->windowStates();
    if (!(states & Grown)) {
        hold(widget, false);
        return false;
    }
    if (!m_strict) {
        request(widget, {});
        return false;
    }
    // A Wayland compositor may end the program for a maximised frame of any
    // other size than the one it gave; Weston does. Neither will it restore
    // a window that has not drawn a frame in the maximised state. A window
    // may draw a smaller frame full screen, though: so it draws nothing,
    // goes full screen, draws its frame there, and is restored from there.
    if (states & Qt::WindowMaximized) {
        hold(widget, true);
        request(widget, Qt::WindowFullScreen);
    } else {
        hold(widget, false);
        request(widget, {});
    }
    return false;
}
