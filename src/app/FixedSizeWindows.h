#pragma once

#include <QObject>

// Keeps every window of a fixed size at that size when the window system
// maximises it or makes it full screen anyway: the window asks to be
// restored at once. Desktops can ask this of any window: Qt's own title bar
// on Wayland has a maximise button on every window, whatever its flags, and
// compositors have keys for both. On Wayland the window also draws nothing
// until the compositor has restored it, since a compositor may end the
// program for a maximised window of any other size than the one it gave.
// Watches every window of the application while it exists.
class FixedSizeWindows : public QObject
{
public:
    // Strict as the platform is: on Wayland.
    explicit FixedSizeWindows(QObject *parent = nullptr);
    // strict: whether a maximised window may show no frame of another size
    // than the one the window system gave it.
    explicit FixedSizeWindows(bool strict, QObject *parent = nullptr);
    ~FixedSizeWindows() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_strict = false;
};
