// SPDX-License-Identifier: MIT
// The main of every test that needs Qt: the program's own application object, on no screen.
// own
#include "Application.h"

// Qt
#include <QLoggingCategory>

// Std
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Listing the tests happens outside CTest's environment too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    platform::Application app(argc, argv);
    // Damaged pictures are expected in the tests; the decoder's complaints are noise.
    QLoggingCategory::setFilterRules("qt.gui.imageio=false");
    return RUN_ALL_TESTS();
}
