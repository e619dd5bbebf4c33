/*
 * Answers the platform questions from the live keyboard, the standard config location and the
 * screens, unless a test has set an override; each override lives in a function-local static and
 * counts as unset while it is empty.
 */
#include "app/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <csignal>

namespace {

std::function<bool()> &shiftOverride()
{
    static std::function<bool()> override;
    return override;
}

QString &preferencesOverride()
{
    static QString override;
    return override;
}

QRect &availableGeometryOverride()
{
    static QRect override;
    return override;
}

}

bool Platform::shiftHeld()
{
    if (const auto &override = shiftOverride())
        return override();
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QString Platform::preferencesFolder()
{
    if (!preferencesOverride().isEmpty())
        return preferencesOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QRect Platform::availableGeometry(const QPoint &at)
{
    // With no screen at the point, the primary screen's area is used, and with no screen at all an
    // empty rectangle is returned.
    if (!availableGeometryOverride().isEmpty())
        return availableGeometryOverride();
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void Platform::failWritesPastFileSizeLimit()
{
#ifdef SIGXFSZ
    // With the signal ignored, the failing write returns an error; where SIGXFSZ is not defined
    // this does nothing.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void Platform::setShiftHeldForTesting(std::function<bool()> shiftHeld)
{
    shiftOverride() = std::move(shiftHeld);
}

void Platform::setPreferencesFolderForTesting(const QString &folder)
{
    preferencesOverride() = folder;
}

void Platform::setAvailableGeometryForTesting(const QRect &area)
{
    availableGeometryOverride() = area;
}
