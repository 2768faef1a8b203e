// SPDX-License-Identifier: MIT
// A file replaced whole: what a writer killed at any moment leaves, and what the next write of
// the file clears away.
// own
#include "Files.h"
#include "TempFolder.h"

// Std
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ReplaceStep;
using namespace support;

// A process that has ended, so that its number names no running writer.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(ReplaceFile, TemporaryFilesOfWritersNoLongerRunningAreRemoved)
{
    Folder folder;
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getppid());
    writeBytes(folder / "People.json", "old");
    const std::set<std::string> kept = {
        "People.json",
        "People.json." + running + "-0.tmp",  // a writer still at work
        "People.json." + ended + "-x.tmp",    // not a name the writers give
        "People.json.bak",                    // the user's
        "People.json." + ended + ".tmp",      //
        "Pellora.ini." + ended + "-0.tmp",    // another file's, cleared by its own next write
        "People.json." + ended + "-0.tmp.ics" //
    };
    for (const std::string& name : kept)
        if (name != "People.json")
            writeBytes(folder / name, "");
    // A folder is never taken for a temporary file.
    fs::create_directory(folder / ("People.json." + ended + "-7.tmp"));
    writeBytes(folder / ("People.json." + ended + "-0.tmp"), "a whole copy");
    writeBytes(folder / ("People.json." + ended + "-12.tmp"), "");

    ASSERT_FALSE(platform::ReplaceFile(folder / "People.json", "new"));
    std::set<std::string> want = kept;
    want.insert("People.json." + ended + "-7.tmp");
    EXPECT_EQ(folder.names(), want);
    EXPECT_EQ(support::readBytes(folder / "People.json"), "new");
}

// What a kill at each moment leaves beside the file, with and without an unnamed temporary file.
TEST(ReplaceFile, AKilledWriterLeavesAtMostItsOwnTemporaryFileTillTheNextWrite)
{
    struct Kill {
        ReplaceStep step;
        int count; // the how-manieth time the moment comes
        bool unnamed;
        bool leavesTemporary;
        bool replaced;
    };
    // clang-format off
    const Kill kills[] = {
        {ReplaceStep::Opened,  1, true,  false, false},
        {ReplaceStep::Wrote,   1, true,  false, false},
        {ReplaceStep::Wrote,   3, true,  false, false},
        {ReplaceStep::Synced,  1, true,  false, false},
        {ReplaceStep::Named,   1, true,  true,  false},
        {ReplaceStep::Renamed, 1, true,  false, true},
        {ReplaceStep::Opened,  1, false, true,  false},
        {ReplaceStep::Wrote,   1, false, true,  false},
        {ReplaceStep::Wrote,   3, false, true,  false},
        {ReplaceStep::Synced,  1, false, true,  false},
        {ReplaceStep::Named,   1, false, true,  false},
        {ReplaceStep::Renamed, 1, false, false, true},
    };
    // clang-format on
    const std::string old = "the old file, whole\n";
    const std::string bytes(300'000, 'n'); // five parts
    for (const Kill& kill : kills) {
        SCOPED_TRACE(std::to_string(int(kill.step)) + " #" + std::to_string(kill.count) +
                     (kill.unnamed ? " unnamed" : " named"));
        Folder folder;
        const fs::path target = folder / "year.ics";
        writeBytes(target, old);
        const pid_t writer = ::fork();
        if (writer == 0) {
            static ReplaceStep step;
            static int left;
            step = kill.step;
            left = kill.count;
            platform::SetReplaceWatch({[](ReplaceStep at, const fs::path&) {
                                           if (at == step && --left == 0)
                                               ::raise(SIGKILL);
                                       },
                                       kill.unnamed});
            platform::ReplaceFile(target, bytes);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        EXPECT_EQ(support::readBytes(target) == bytes, kill.replaced);
        if (!kill.replaced)
            EXPECT_EQ(support::readBytes(target), old);
        std::set<std::string> left = folder.names();
        EXPECT_EQ(left.erase("year.ics"), 1u);
        EXPECT_EQ(left.size(), kill.leavesTemporary ? 1u : 0u);
        for (const std::string& name : left) // its own, by its name
            EXPECT_TRUE(name.starts_with("year.ics." + std::to_string(writer) + "-") &&
                        name.ends_with(".tmp"))
                << name;

        ASSERT_FALSE(platform::ReplaceFile(target, "the next\n"));
        EXPECT_EQ(folder.names(), std::set<std::string>{"year.ics"});
    }
}

} // namespace
