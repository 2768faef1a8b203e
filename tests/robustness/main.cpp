// SPDX-License-Identifier: MIT
// own
#include "Application.h"

// Std
#include <gtest/gtest.h>

// Runs the tests while one application object lives, offscreen by default.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Strips GoogleTest's own flags from argv before the application sees it.
    testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    return RUN_ALL_TESTS();
}
