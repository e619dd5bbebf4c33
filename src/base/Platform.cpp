/*
 * Returns the preferences folder, replaced by a test override held in a function-local static
 * while that override is non-empty.
 */
#include "base/Platform.h"

#include <QStandardPaths>

#include <csignal>

namespace {

QString &preferencesOverride()
{
    static QString override;
    return override;
}

}

QString Platform::preferencesFolder()
{
    if (!preferencesOverride().isEmpty())
        return preferencesOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void Platform::failWritesPastFileSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void Platform::setPreferencesFolderForTesting(const QString &folder)
{
    preferencesOverride() = folder;
}
