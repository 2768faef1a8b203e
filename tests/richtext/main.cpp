// SPDX-License-Identifier: MIT
// Qt
#include <QApplication>
#include <QLoggingCategory>

// Std
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Listing the tests happens outside CTest's environment too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Damaged pictures are expected here; the decoder's complaints are noise.
    QLoggingCategory::setFilterRules("qt.gui.imageio=false");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
