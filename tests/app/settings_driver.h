// The window driven as a teacher drives it, in a process of its own that a test kills.
#pragma once

#include <QString>

namespace quad::testing {

// The argument that makes the test program the driver instead of running the tests.
inline constexpr const char* kDriveSettings = "--drive-settings";

// Changes the window's settings on settingsPath until the process is killed.
int DriveSettings(const QString& settingsPath);

}  // namespace quad::testing
