// SPDX-License-Identifier: MIT
// pellora-reading over a damaged data file: a reading or a message, never a crash.
// own
#include "ReadingTool.h"
#include "VerticleFile.h"

// Qt
#include <QTemporaryDir>

// Std
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct DataCase {
    const char* name;
    std::function<support::VerticleFile()> file;
    int status;
    const char* message; // a part of the message on standard error
};

TEST(ReadingToolDataFile, DamagedFilesGiveAMessageAndNoReading)
{
    using support::VerticleFile;
    // clang-format off
    const DataCase cases[] = {
        {"junk",                    [] { return VerticleFile::junk(1); },                                       1, "which is not a slot number"},
        {"1 MB, whole table first", [] { return VerticleFile::shipped().followedBy(support::junk(1 << 20, 2)); }, 0, ""},
        {"slot out of range",       [] { return VerticleFile::shipped().withField(47, 1, 66); },                1, "record 47, field 1 holds 66, which is not a slot number"},
        {"negative slot",           [] { return VerticleFile::shipped().withField(3, 7, -1); },                 1, "record 3, field 7 holds -1, which is not a slot number"},
        {"51 records",              [] { return VerticleFile::shipped().firstRecords(51); },                    1, "Read beyond end of file"},
        {"empty",                   [] { return VerticleFile::shipped().firstRecords(0); },                     1, "Read beyond end of file"},
    };
    // clang-format on
    for (const DataCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        c.file().writeTo(dir.filePath(QStringLiteral("Verticle.DTA")).toStdString());
        std::ostringstream out, err;
        const int status =
            cli::runReading({"--birthday", "3/17/1972", "--today", "2/21/2000", "--spread", "7day",
                             "--content", dir.path().toStdString()},
                            out, err);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(err.str(), "");
            EXPECT_NE(out.str().find("Day Card"), std::string::npos) << out.str();
        } else {
            EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
            EXPECT_EQ(out.str(), "");
        }
    }
}

} // namespace
