// SPDX-License-Identifier: MIT
// The tool as a script runs it: output that does not arrive whole is a failure, never success.
// own
#include "FullDisk.h"
#include "TempFolder.h"
#include "TestPaths.h"

// Std
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

const std::string Tool = PELLORA_READING_TOOL;
const std::string Reading =
    " --content " PELLORA_CONTENT_DIR " --birthday 3/17/1972 --today 2/21/2000";

struct Ended {
    int status;
    std::string err;
};

// Runs a shell line in which TOOL is the tool with its reading's arguments, in the folder, and
// gives the tool's status and errors. A pipe's status is its last command's, so a line with a
// pipe writes the tool's to the file "status" and its errors to "err" itself.
Ended runLine(const support::Folder& folder, std::string line)
{
    const std::string tool = Tool + Reading;
    for (std::size_t at; (at = line.find("TOOL")) != std::string::npos;)
        line.replace(at, 4, tool);
    if (line.find('|') == std::string::npos)
        line += " 2>err; echo $? >status";
    const std::string command =
        "cd '" + folder.path().string() + "' && { " + line + "; } </dev/null";
    const int shell = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(shell)) << line;
    return {std::atoi(support::readBytes(folder / "status").c_str()),
            support::readBytes(folder / "err")};
}

TEST(OutputFailure, EveryOutputThatCannotBeWrittenFailsWithTheSystemsWords)
{
    struct Case {
        const char* name;
        const char* line;
        const char* words;
    };
    const Case cases[] = {
        {"plain reading, full device", "TOOL >/dev/full", "No space left on device"},
        {"json, full device", "TOOL --json >/dev/full", "No space left on device"},
        {"written, full device", "TOOL --written >/dev/full", "No space left on device"},
        {"month, full device", "TOOL --month 2/2000 >/dev/full", "No space left on device"},
        {"calendar, full device", "TOOL --calendar - >/dev/full", "No space left on device"},
        {"two people, full device", "TOOL --with 10/25/1980 --written >/dev/full",
         "No space left on device"},
        {"plain reading, output closed", "TOOL >&-", "Bad file descriptor"},
        {"calendar, output closed", "TOOL --calendar - >&-", "Bad file descriptor"},
        {"help, full device", "TOOL --help >/dev/full", "No space left on device"},
        // More than a pipe holds, so the reader is gone before the last write.
        {"calendar, reader gone, SIGPIPE ignored",
         "trap '' PIPE; { TOOL --calendar - 2>err; echo $? >status; } | head -c1 >/dev/null",
         "Broken pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::Folder folder;
        const Ended ended = runLine(folder, c.line);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.err, std::string("pellora-reading: write error: ") + c.words + "\n");
    }
}

// With SIGPIPE at its default the tool may end by it, as the system's own tools do; it never
// ends well.
TEST(OutputFailure, AReaderGoneWithSigpipeAtItsDefaultNeverEndsWell)
{
    support::Folder folder;
    const Ended ended =
        runLine(folder, "{ TOOL --calendar - 2>err; echo $? >status; } | head -c1 >/dev/null");
    EXPECT_TRUE(ended.status == 1 || ended.status == 128 + SIGPIPE) << ended.status;
}

// A calendar cut off by a full disk must not look complete to the script that asked for it.
TEST(OutputFailure, ACalendarOnAFullDiskIsAFailure)
{
    support::FullDisk disk;
    if (!disk.isTmpfs())
        GTEST_SKIP() << "no small disk of the test's own can be mounted here";
    support::Folder folder;
    const std::string year = (disk / "year.ics").string();
    disk.fill();
    const Ended ended = runLine(folder, "TOOL --calendar - >" + year);
    disk.release();
    EXPECT_EQ(ended.status, 1);
    EXPECT_EQ(ended.err, "pellora-reading: write error: No space left on device\n");
}

} // namespace
