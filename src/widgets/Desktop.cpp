#include "widgets/Desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::function<bool()> &shiftOverride()
{
    static std::function<bool()> override;
    return override;
}

QRect &availableGeometryOverride()
{
    static QRect override;
    return override;
}

}

bool Desktop::shiftHeld()
{
    if (const auto &override = shiftOverride())
        return override();
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QRect Desktop::availableGeometry(const QPoint &at)
{
    if (!availableGeometryOverride().isEmpty())
        return availableGeometryOverride();
    QScreen *screen = QGuiApplication::screenAt(at);
    // When no screen is at the point, such as a point off every screen, the primary screen answers
    // instead.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Desktop::setShiftHeldForTesting(std::function<bool()> shiftHeld)
{
    shiftOverride() = std::move(shiftHeld);
}

void Desktop::setAvailableGeometryForTesting(const QRect &area)
{
    availableGeometryOverride() = area;
}
