// The typesetter's tests need fonts, which need a GUI application object (drawn offscreen).
#include <gtest/gtest.h>

#include "typeset/pdf_sheets.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const auto application = quad::PaintingApplication();
    return RUN_ALL_TESTS();
}
