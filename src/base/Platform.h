#pragma once

#include <QString>

// The few places where the program asks the system about the outside world,
// beyond the desktop (widgets/Desktop.h). Each is one narrow seam that tests
// can stand in for.
namespace Platform {

// The per-user preferences folder, where the saved word file lives.
QString preferencesFolder();

// Makes a write past the process's file-size limit fail with EFBIG, as a
// full disk fails, instead of ending the process with SIGXFSZ.
void failWritesPastFileSizeLimit();

// Test stand-in; an empty string restores the system's answer.
void setPreferencesFolderForTesting(const QString &folder);

}
