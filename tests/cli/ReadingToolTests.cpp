// SPDX-License-Identifier: MIT
// own
#include "Reading.h"
#include "ReadingTool.h"
#include "TestPaths.h"

// Std
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

ToolRun run(std::vector<std::string> args, const std::string& answers = "",
            bool interactive = false)
{
    std::ostringstream out, err;
    std::istringstream in(answers);
    int status = cli::runReading(args, out, err, interactive ? &in : nullptr);
    return {status, out.str(), err.str()};
}

const std::string Content = PELLORA_CONTENT_DIR;

// A content folder whose Verticle.DTA holds 51 of its 52 records.
std::string shortContent()
{
    const auto folder = std::filesystem::temp_directory_path() / "pellora-cli-short";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(Content + "/Verticle.DTA", folder / "Verticle.DTA",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(folder / "Verticle.DTA", 51 * TMagi::VERTICAL_RECORD_SIZE);
    return folder.string();
}
const std::string ShortContent = shortContent();

} // namespace

TEST(ReadingTool, JsonHasEveryPropertyByName)
{
    ToolRun r = run({"--birthday", "3/17/1972", "--today", "6/1/2010", "--date", "2/21/2000",
                     "--spread", "7day", "--content", Content, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["Birthday"], "3/17/1972");
    EXPECT_EQ(j["CurDate"], "2/21/2000");
    EXPECT_EQ(j["SpreadType"], "sp7Day");
    EXPECT_EQ(j["Card"], "sBC");
    EXPECT_EQ(j["DayCardMethod"], "dcmQuadrate");
    EXPECT_EQ(j["QAge"], 1457);
    EXPECT_EQ(j["LR"], 17);
    EXPECT_EQ(j["VNep"], 52);
    EXPECT_EQ(j["CurDayCard"], 18);
    EXPECT_EQ(j["ScorpioMars"], false);
    EXPECT_EQ(j["JupDate"], "2/21/2000");
    std::vector<std::string> keys = {
        "Birthday",  "CurDate",       "BC",         "BCStr",       "Planet",        "PRCard",
        "PRCardStr", "PRCard2",       "PRCard2Str", "ScorpioMars", "RulerSupplied", "Age",
        "CurAge",    "QAge",          "SpreadType", "Card",        "DayCardMethod", "CurCard",
        "CurPeriod", "CurPeriodCard", "CurDayCard"};
    for (const magi::PositionInfo& p : magi::Positions)
        keys.emplace_back(p.key);
    for (const magi::PeriodInfo& p : magi::Periods)
        keys.emplace_back(p.dateKey);
    EXPECT_EQ(j.size(), keys.size());
    for (const std::string& key : keys)
        EXPECT_TRUE(j.contains(key)) << key;
}

TEST(ReadingTool, TableNamesPositionsAndMarksCurrentPeriod)
{
    ToolRun r = run({"--birthday", "1/10/1980", "--today", "6/1/2000", "--content", Content});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    for (const char* text : {"Moon Card", "Direct Mercury", "Vertical Neptune", "Environment Card",
                             "Long Range Card", "> Mars      4/25/2000   current"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
}

TEST(ReadingTool, CuspAnswerFromOptionPromptOrFirstSign)
{
    auto planet = [](const ToolRun& r) { return nlohmann::json::parse(r.out)["Planet"]; };
    std::vector<std::string> base = {"--birthday", "10/23/1980", "--today", "6/1/2010",
                                     "--content",  Content,      "--json"};
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), base.begin(), base.end());
        return extra;
    };
    EXPECT_EQ(planet(run(with({"--cusp", "second"}))), "Pluto");
    EXPECT_EQ(planet(run(with({"--cusp", "first"}))), "Venus");
    EXPECT_EQ(planet(run(base)), "Venus");
    ToolRun asked = run(base, "x\n2\n", true);
    EXPECT_EQ(planet(asked), "Pluto");
    EXPECT_NE(asked.err.find("Libra and Scorpio"), std::string::npos);
    ToolRun scorpio = run(with({"--cusp", "second", "--scorpio-mars", "--significator", "pr"}));
    EXPECT_EQ(nlohmann::json::parse(scorpio.out)["CurCard"], 52);
}

TEST(ReadingTool, BadInputSaysWhyOnStandardErrorOnly)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    } rows[] = {
        // clang-format off
        {"no birthday", {"--today", "6/1/2010"}, 2, "--birthday"},
        {"invalid birthday", {"--birthday", "2/30/2000"}, 2, "Invalid or No Date.\nPlease enter a valid Date\n"},
        {"blank birthday", {"--birthday", ""}, 2, "Invalid or No Date."},
        {"invalid today", {"--birthday", "3/17/1972", "--today", "31/12/2000"}, 2, "'31/12/2000' is not a valid date"},
        {"invalid date", {"--birthday", "3/17/1972", "--date", "x"}, 2, "'x' is not a valid date"},
        {"date before birth", {"--birthday", "3/17/1972", "--date", "1/1/1970"}, 2, "before the birth date"},
        {"unknown spread", {"--birthday", "3/17/1972", "--spread", "weekly"}, 2, "--spread"},
        {"unknown option", {"--birthday", "3/17/1972", "--colour"}, 2, "--colour"},
        {"missing data file", {"--birthday", "3/17/1972", "--content", "/nonexistent"}, 1,
         "pellora-reading: /nonexistent/Verticle.DTA: File not found\n"},
        {"short data file", {"--birthday", "3/17/1972", "--content", ShortContent}, 1,
         "pellora-reading: " + ShortContent + "/Verticle.DTA: Read beyond end of file\n"},
        {"too old", {"--birthday", "1/1/1300", "--today", "1/1/2000", "--spread", "7day"}, 1, "out of range"},
        // clang-format on
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        if (std::find(r.args.begin(), r.args.end(), "--content") == r.args.end())
            r.args.insert(r.args.end(), {"--content", Content});
        ToolRun got = run(r.args);
        EXPECT_EQ(got.status, r.status);
        EXPECT_TRUE(got.out.empty()) << got.out;
        EXPECT_NE(got.err.find(r.message), std::string::npos) << got.err;
    }
}

TEST(ReadingTool, HelpGoesToStandardOutput)
{
    ToolRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--birthday"), std::string::npos);
}
