// SPDX-License-Identifier: MIT
// own
#include "Application.h"

// Std
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Listing the tests happens outside CTest's environment too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
