// Runs the window tests inside one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "settings_driver.h"

int main(int argc, char** argv) {
    // Listing the tests at build time happens without a display as well.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    // The settings test runs this program as the teacher it kills.
    if (argc == 3 && std::strcmp(argv[1], quad::testing::kDriveSettings) == 0) {
        return quad::testing::DriveSettings(QString::fromLocal8Bit(argv[2]));
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
