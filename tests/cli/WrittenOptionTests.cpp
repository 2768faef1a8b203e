// SPDX-License-Identifier: MIT
// pellora-reading --written: the reading in words, recorded for two readings, combined with the
// options that choose a reading and refused with those that print something else.

// own
#include "ReadingTool.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "ToolRun.h"

// Std
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

namespace fs = std::filesystem;

using support::ToolRun;

// Checks the tool's reading in words: two recorded readings, the options that may accompany
// --written, those that are refused, and the width its lines may take. The runs have no input
// stream, so a birth date between two signs is read by the first sign unless --cusp says
// otherwise. Whole readings are compared with recorded files, while single phrases are looked up
// in text passed through flat(), because line wrapping may split them. The width test runs no
// reading and calls cli::terminalColumns directly.
ToolRun run(const std::vector<std::string>& args)
{
    return support::runTool(args);
}

const std::string Content = PELLORA_CONTENT_DIR;

// The text with every run of blanks and line breaks made one blank, so that a phrase wrapped
// across lines is found.
std::string flat(const std::string& text)
{
    // Blanks at the start are dropped, but a run at the end leaves one blank: "\n a \n b\n"
    // becomes "a b ". Tabs are kept as they are.
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    return out;
}

std::string golden(const std::string& name)
{
    return support::readBytes(std::string(PELLORA_GOLDEN_DIR) + "/" + name);
}

// The cases golden/record.sh records into NAME.txt.
std::vector<support::GoldenCase> writtenCases()
{
    return support::goldenCases(std::string(PELLORA_GOLDEN_DIR) + "/written-cases.txt");
}

} // namespace

TEST(WrittenOption, ReadingsAreAsRecorded)
{
    const std::vector<support::GoldenCase> cases = writtenCases();
    ASSERT_EQ(cases.size(), 4u);
    for (const auto& [name, args] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> withContent = args;
        withContent.insert(withContent.end(), {"--content", Content});
        const ToolRun got = run(withContent);
        EXPECT_EQ(got.status, 0);
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.out, golden(name + ".txt"));
    }
}

// Every option that chooses the reading reaches the written reading.
TEST(WrittenOption, CombinesWithTheOptionsThatChooseTheReading)
{
    const std::vector<std::string> base = {"--birthday", "10/23/1980", "--today",  "6/1/2010",
                                           "--content",  Content,      "--written"};
    const ToolRun plain = run(base);
    ASSERT_EQ(plain.status, 0) << plain.err;
    // A cusp birthday read without an answer says which sign it took and which it left.
    EXPECT_NE(flat(plain.out).find(
                  "Born 10/23/1980, read as Libra; Scorpio is the other sign of "
                  "this cusp, and no sign was chosen: your reading for today, 6/1/2010."),
              std::string::npos)
        << plain.out.substr(0, 400);
    EXPECT_NE(flat(plain.out).find("in the yearly spread, which lays out one year from birthday "
                                   "to birthday"),
              std::string::npos);
    EXPECT_NE(flat(plain.out).find("The day card is found by quadration"), std::string::npos);
    struct Row {
        const char* name;
        std::vector<std::string> more;
        const char* says;
        // clang-format off
    } rows[] = {
        {"--date",         {"--date", "3/1/2009"}, "your reading for 3/1/2009."},
        {"--spread",       {"--spread", "7week"}, "in the seven-week spread"},
        {"--significator", {"--significator", "q"}, "a court card of your Birth Card's suit,"},
        {"--day-method",   {"--day-method", "solar"}, "The day card is found by the sun's path"},
        {"--cusp",         {"--cusp", "second"}, "Born 10/23/1980, read as Scorpio (the sign chosen for this cusp)"},
        {"--cusp, ruler",  {"--cusp", "second"}, "Your sun sign is Scorpio, ruled by Pluto"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = base;
        args.insert(args.end(), r.more.begin(), r.more.end());
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, 0) << got.err;
        EXPECT_NE(flat(got.out).find(r.says), std::string::npos) << got.out.substr(0, 400);
        EXPECT_NE(got.out, plain.out);
    }

    // A saved person is named at the top, and read from the content folder that has the texts.
    support::Folder folder;
    for (const char* item :
         {"Verticle.DTA", "Places", "basic", "BCards", "InPlace", "DayPlanets.txt"})
        fs::copy(Content + "/" + item, folder / item, fs::copy_options::recursive);
    support::writeBytes(
        folder / "People.json",
        R"({"people": [{"name": "Ivo Vostra", "birthday": "8/4/1969", "sign": ""}], "cusps": []})");
    const ToolRun person = run({"--person", "Ivo Vostra", "--today", "2/22/2000", "--content",
                                folder.path().string(), "--written"});
    EXPECT_EQ(person.status, 0) << person.err;
    EXPECT_EQ(person.out.rfind("The reading of Ivo Vostra\n=========================\n\nIvo "
                               "Vostra, born 8/4/1969: your reading for today, 2/22/2000.",
                               0),
              0u)
        << person.out.substr(0, 200);
}

TEST(WrittenOption, RefusedWithJsonAndMonthOrWithoutItsTexts)
{
    const std::vector<std::string> base = {"--birthday", "3/17/1972", "--content", Content,
                                           "--written"};
    // The element type is spelled out because a loop over a braced list cannot deduce it from bare
    // inner braces.
    for (const std::vector<std::string>& more :
         {std::vector<std::string>{"--json"}, std::vector<std::string>{"--month", "6/2000"}}) {
        SCOPED_TRACE(more.front());
        std::vector<std::string> args = base;
        args.insert(args.end(), more.begin(), more.end());
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, 2);
        EXPECT_EQ(got.out, "");
        EXPECT_NE(got.err.find("--written"), std::string::npos) << got.err;
    }

    // A content folder with the data file but not the texts fails the reading, naming the file.
    support::Folder folder;
    // Only the data file is copied, so the run gets past it and fails at the first text it looks
    // for.
    fs::copy(Content + "/Verticle.DTA", folder / "Verticle.DTA");
    const ToolRun got =
        run({"--birthday", "3/17/1972", "--content", folder.path().string(), "--written"});
    // Status 1, not 2: the arguments are in order and it is a file that is missing.
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err,
              "pellora-reading: " + (folder / "Places/Words.txt").string() + ": File not found\n");
}

TEST(WrittenOption, WidthFromColumnsThenTheTerminalThenEighty)
{
    struct Row {
        const char* name;
        const char* columns;
        int terminal;
        int width;
        // clang-format off
    } rows[] = {
        {"nothing says",          nullptr, 0,   80},
        {"the terminal",          nullptr, 132, 132},
        {"COLUMNS first",         "100",   132, 100},
        {"COLUMNS not a number",  "wide",  132, 132},
        {"COLUMNS empty",         "",      0,   80},
        {"COLUMNS too narrow",    "5",     0,   80},
        {"terminal too narrow",   nullptr, 10,  80},
        {"COLUMNS with junk",     "90x",   0,   80},
        // Each bound is a width of its own; one past it is not.
        {"COLUMNS at the least",  "20",    132, 20},
        {"COLUMNS below it",      "19",    132, 132},
        {"COLUMNS at the most",   "10000", 0,   10000},
        {"COLUMNS past it",       "10001", 0,   80},
        {"terminal at the least", nullptr, 20,  20},
        {"terminal below it",     nullptr, 19,  80},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(cli::terminalColumns(r.columns, r.terminal), r.width);
    }
}
