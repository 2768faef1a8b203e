// SPDX-License-Identifier: MIT
// pellora-reading over a damaged data file: a reading or a message, never a crash.
// own
#include "ReadingTool.h"
#include "VerticleFile.h"

// Qt
#include <QTemporaryDir>

// Std
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The tool says what the engine says, after its own name and the file's, and prints no reading.
TEST(ReadingToolDataFile, DamagedFilesGiveAMessageAndNoReading)
{
    using Error = support::DamagedDataFile::Error;
    for (const support::DamagedDataFile& damaged : support::damagedDataFiles()) {
        SCOPED_TRACE(damaged.name);
        QTemporaryDir dir;
        const std::string path = dir.filePath(QStringLiteral("Verticle.DTA")).toStdString();
        if (damaged.file)
            damaged.file->writeTo(path);
        std::ostringstream out, err;
        const int status =
            cli::runReading({"--birthday", "3/17/1972", "--today", "2/21/2000", "--spread", "7day",
                             "--content", dir.path().toStdString()},
                            out, err);
        if (damaged.error == Error::None) {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(err.str(), "");
            EXPECT_NE(out.str().find("Day Card"), std::string::npos) << out.str();
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_EQ(err.str().find("pellora-reading: " + path + ": "), 0u) << err.str();
            EXPECT_TRUE(err.str().ends_with(damaged.message + "\n")) << err.str();
            EXPECT_EQ(out.str(), "");
        }
    }
}

} // namespace
