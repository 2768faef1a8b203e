// SPDX-License-Identifier: MIT
// Every file the program writes, its writer killed (SIGKILL) at each moment of the write: the
// file stays the old one until the new one replaces it whole, at most the writer's own
// temporary file is left beside it, and the next write of the file clears that away.
// own
#include "ContentFolder.h"
#include "TempFolder.h"

// Std
#include <gtest/gtest.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

// Starts kill_writer as a child process in a fresh content folder, has it die at a chosen moment
// of a write, and looks at what is on disk. The test runs once per kind of file and goes through
// the moments in a loop. Each round runs the writer twice: first to be killed, then without a
// moment, to show that an ordinary write still succeeds and clears up.
extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Kind {
    const char* name; // kill_writer's
    const char* file; // in the content folder
    // Must differ from what the writer produces, since a replaced file is recognised only by no
    // longer being equal to this.
    std::string old;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Kind& kind)
{
    return out << kind.name;
}

// The kill_writer run in the folder: its status as waitpid gives it.
int runWriter(const fs::path& folder, const std::vector<std::string>& args)
{
    std::vector<std::string> all = {KILL_WRITER};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers lead into the strings of "all", so that vector must be complete before the
    // loop and stay untouched until the spawn has returned.
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the directory of the child only; the test's own current directory stays as it is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawn(&child, KILL_WRITER, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno. The -1 fails both of the caller's
    // checks: it is not 0 and does not read as death by a signal.
    if (error != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// The program's content: links to the shipped files and a Texts folder of its own, where the
// information dialog saves its page.
void linkContent(const fs::path& folder)
{
    const fs::path shipped = support::shippedPath().toStdString();
    for (const auto& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        // The two files are left out because the test or the writer makes them here, and Texts
        // because a link to it would send the page and its temporary file into the shipped folder.
        if (name != "Texts" && name != "Pellora.ini" && name != "People.json")
            fs::create_symlink(entry.path(), folder / name);
    }
    fs::create_directory(folder / "Texts");
    for (const auto& entry : fs::directory_iterator(shipped / "Texts"))
        fs::create_symlink(entry.path(), folder / "Texts" / entry.path().filename());
}

class Kill : public ::testing::TestWithParam<Kind> {};

TEST_P(Kill, AtEveryMomentTheFileIsWholeAndTheNextWriteLeavesNothingBeside)
{
    const Kind& kind = GetParam();
    struct Moment {
        const char* step;
        const char* count;
        bool named;
        // An unnamed temporary file vanishes with its process, so only a kill at "named" leaves
        // one; with a name from the start, each moment before "renamed" does.
        bool leavesTemporary;
        bool replaced;
    };
    // clang-format off
    const Moment moments[] = {
        {"opened",  "1", false, false, false},
        {"wrote",   "1", false, false, false},
        {"synced",  "1", false, false, false},
        {"named",   "1", false, true,  false},
        {"renamed", "1", false, false, true},
        {"opened",  "1", true,  true,  false},
        {"wrote",   "1", true,  true,  false},
        {"synced",  "1", true,  true,  false},
        {"named",   "1", true,  true,  false},
        {"renamed", "1", true,  false, true},
    };
    // clang-format on
    int kills = 0, left = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::string(m.step) + (m.named ? ", named" : ", unnamed"));
        support::Folder folder;
        linkContent(folder.path());
        const fs::path file = folder / kind.file;
        // Comes before the old content: for the settings kind both writes go to Pellora.ini, and
        // the later one, with 07/07/1977, is what the comparison expects.
        support::writeBytes(folder / "Pellora.ini",
                            "[Main]\nName=Kill Tester\nBirthday=7/7/1977\n");
        support::writeBytes(file, kind.old);
        const fs::path place = file.parent_path();
        // Taken once the old file exists, so that anything extra later was left by the writer.
        const std::set<std::string> before = support::Folder::namesIn(place);

        std::vector<std::string> args = {kind.name, m.step, m.count};
        if (m.named)
            args.push_back("named");
        const int status = runWriter(folder.path(), args);
        // A writer that ended by itself never reached the moment, and the checks below would prove
        // nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ++kills;
        const std::string now = support::readBytes(file);
        if (m.replaced)
            EXPECT_NE(now, kind.old);
        else
            EXPECT_EQ(now, kind.old);
        std::set<std::string> stray = support::Folder::namesIn(place);
        for (const std::string& name : before)
            stray.erase(name);
        EXPECT_EQ(stray.size(), m.leavesTemporary ? 1u : 0u);
        for (const std::string& name : stray)
            EXPECT_TRUE(name.starts_with(fs::path(kind.file).filename().string() + ".") &&
                        name.ends_with(".tmp"))
                << name;
        left += int(stray.size());

        // With no moment given the writer runs to its end; a whole status of 0 means a normal exit
        // with code 0.
        ASSERT_EQ(runWriter(folder.path(), {kind.name}), 0);
        EXPECT_EQ(support::Folder::namesIn(place), before);
        EXPECT_NE(support::readBytes(file), kind.old);
    }
    std::cout << "[ kills    ] " << kind.file << ": " << kills << " kills, " << left
              << " temporary files left, each removed by the next write\n";
}

const std::string OldPdf = "%PDF-1.4\n% an earlier reading, whole\n%%EOF\n";
const std::string OldCalendar = "BEGIN:VCALENDAR\nEND:VCALENDAR\n";

INSTANTIATE_TEST_SUITE_P(EveryFile, Kill,
                         ::testing::Values(Kind{"people", "People.json",
                                                "{\n  \"people\": [{\"name\": \"Ansel\", "
                                                "\"birthday\": \"5/5/1980\", \"sign\": \"\"}],\n"
                                                "  \"cusps\": []\n}\n"},
                                           Kind{"settings", "Pellora.ini",
                                                "[Main]\nName=Kill Tester\nBirthday=07/07/1977\n"},
                                           Kind{"pdf", "reading.pdf", OldPdf},
                                           Kind{"page", "Texts/temp.rtf",
                                                "{\\rtf1 an earlier page\\par}"},
                                           Kind{"calendar-window", "year.ics", OldCalendar},
                                           Kind{"calendar-tool", "tool.ics", OldCalendar}),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // calendar-window becomes calendar_window.
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
