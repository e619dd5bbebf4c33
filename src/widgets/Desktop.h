#pragma once

#include <QRect>

#include <functional>

// What the program asks of the desktop it runs on: the keyboard and the
// screens. Each is one narrow seam that tests can stand in for.
namespace Desktop {

// Whether the Shift key is held down at this instant (not as of some event).
bool shiftHeld();

// The part of the screen at a point that windows may take, without the
// desktop's panels and docks (of the primary screen where no screen is at
// the point). Empty where there is no screen at all.
QRect availableGeometry(const QPoint &at);

// Test stand-ins; an empty function or rectangle restores the desktop's answer.
void setShiftHeldForTesting(std::function<bool()> shiftHeld);
void setAvailableGeometryForTesting(const QRect &area);

}
