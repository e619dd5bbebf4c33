#pragma once

#include <QRect>
#include <QString>

#include <functional>

// The few places where the program asks the platform about the outside world.
// Each is one narrow seam that tests can stand in for.
namespace Platform {

// Whether the Shift key is held down at this instant (not as of some event).
bool shiftHeld();

// The per-user preferences folder, where the saved word file lives.
QString preferencesFolder();

// Makes a write past the process's file-size limit fail with EFBIG, as a
// full disk fails, instead of ending the process with SIGXFSZ.
void failWritesPastFileSizeLimit();

// The part of the screen at a point that windows may take, without the
// desktop's panels and docks (of the primary screen where no screen is at
// the point). Empty where there is no screen at all.
QRect availableGeometry(const QPoint &at);

// Test stand-ins; an empty function, string or rectangle restores the
// platform's answer.
void setShiftHeldForTesting(std::function<bool()> shiftHeld);
void setPreferencesFolderForTesting(const QString &folder);
void setAvailableGeometryForTesting(const QRect &area);

}
