// SPDX-License-Identifier: MIT
// own
#include "ReadingTool.h"
#include "TestPaths.h"
#include "ToolRun.h"

// Std
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

// Checks the month listing from three sides: its text lines against its JSON array, each JSON day
// against a separate seven-day reading of the same date, and selected lines against recorded text.
// A second test covers arguments the tool must refuse. Both go through one helper that adds the
// fixed date and the content folder, so results don't depend on the clock.
const std::string Content = PELLORA_CONTENT_DIR;

using support::ToolRun;

// Takes the arguments by value, so a caller's vector stays free of the additions and can be
// extended for another run.
ToolRun run(std::vector<std::string> args)
{
    args.insert(args.end(), {"--today", "6/1/2010", "--content", Content});
    return support::runTool(args);
}

// A final line break adds no empty entry, so the size can be compared with the number of days.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

} // namespace

// Every line of a month against the tool's own seven-day reading of that day.
TEST(MonthOption, EachDayIsTheDayCardOfThatDaysReading)
{
    struct Row {
        const char* name;
        std::string birthday;
        std::string month;
        std::vector<std::string> options;
        int days;
        // The birth date itself has a card: a birth on 3/17 leaves days 1 to 16, hence 16.
        int beforeBirth;
        // Fixed expectations catch an error that the month listing and the single reading share,
        // which comparing the two can't show.
        std::map<int, std::string> known; // lines by day, as recorded
    } rows[] = {
        // clang-format off
        {"June 2000", "1/10/1980", "6/2000", {}, 30, 0,
         {{1,  "6/1/2000    Mercury  10  10H"},
          {14, "6/14/2000   Neptune  36  10D"},
          {15, "6/15/2000   Mercury  16  3C"},
          {30, "6/30/2000   Venus    36  10D"}}},
        {"combination, king", "3/17/1972", "12/2000",
         {"--day-method", "combination", "--significator", "k"}, 31, 0,
         {{1,  "12/1/2000   Mercury   4  4H"},
          {15, "12/15/2000  Mercury  25  QC"},
          {31, "12/31/2000  Mars     24  JC"}}},
        {"month of birth", "3/17/1972", "3/1972", {}, 31, 16,
         {{1,  "3/1/1972    before the birth date"},
          {16, "3/16/1972   before the birth date"},
          {17, "3/17/1972   Mercury  43  4S"},
          {31, "3/31/1972   Mercury   4  4H"}}},
        {"leap-day birth, solar", "2/29/1984", "02/2004", {"--day-method", "solar"}, 29, 0,
         {{1,  "2/1/2004    Saturn   50  JS"},
          {17, "2/17/2004   Neptune  34  8D"},
          {29, "2/29/2004   Saturn   22  9C"}}},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> args = {"--birthday", r.birthday, "--month", r.month};
        args.insert(args.end(), r.options.begin(), r.options.end());
        const ToolRun text = run(args);
        ASSERT_EQ(text.status, 0) << text.err;
        args.push_back("--json");
        const ToolRun json = run(args);
        ASSERT_EQ(json.status, 0) << json.err;
        const auto month = nlohmann::json::parse(json.out);
        const auto printed = lines(text.out);
        // These two must stop the test on failure, since the loop below indexes both lists up to
        // r.days.
        ASSERT_EQ(int(printed.size()), r.days);
        ASSERT_EQ(int(month.size()), r.days);
        int before = 0;
        for (int i = 0; i < r.days; ++i) {
            const std::string date = month[i]["Date"];
            SCOPED_TRACE(date);
            if (month[i]["DayCard"].is_null()) {
                EXPECT_EQ(printed[i],
                          date + std::string(12 - date.size(), ' ') + "before the birth date");
                EXPECT_TRUE(month[i]["Planet"].is_null());
                ++before;
                continue;
            }
            // The row's options are added here too, because the day method and significator must
            // match those of the month for the cards to agree.
            std::vector<std::string> single = {"--birthday", r.birthday, "--date", date,
                                               "--spread",   "7day",     "--json"};
            single.insert(single.end(), r.options.begin(), r.options.end());
            const auto day = nlohmann::json::parse(run(single).out);
            EXPECT_EQ(month[i]["DayCard"], day["CurDayCard"]);
            EXPECT_EQ(month[i]["Planet"], day["CurPeriod"]);
            const int card = day["CurDayCard"];
            std::ostringstream line;
            // Dates fill 12 columns, planets 9 and cards 2: "12/1/2000" gets three spaces,
            // "Mercury" two, and card 4 a leading space, giving "12/1/2000   Mercury   4  4H".
            line << date << std::string(12 - date.size(), ' ')
                 << day["CurPeriod"].get<std::string>()
                 << std::string(9 - day["CurPeriod"].get<std::string>().size(), ' ')
                 << (card < 10 ? " " : "") << card << "  "
                 << month[i]["DayCardStr"].get<std::string>();
            EXPECT_EQ(printed[i], line.str());
        }
        EXPECT_EQ(before, r.beforeBirth);
        for (const auto& [day, line] : r.known) {
            SCOPED_TRACE("day " + std::to_string(day));
            // Days count from 1 and lines from 0, so day 14 is at index 13.
            EXPECT_EQ(printed[std::size_t(day - 1)], line);
        }
    }
}

TEST(MonthOption, RefusesWhatIsNotAMonthOrAsksForOneDayToo)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {"month 13", {"--month", "13/2000"}, "'13/2000' is not a month"},
        {"no year", {"--month", "6"}, "'6' is not a month"},
        {"a date", {"--month", "6/1/2000"}, "'6/1/2000' is not a month"},
        {"with a date", {"--month", "6/2000", "--date", "6/1/2000"}, "excludes"},
        {"with a spread", {"--month", "6/2000", "--spread", "life"}, "excludes"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A valid birth date in each row leaves the month arguments as the reason for the refusal.
        std::vector<std::string> args = {"--birthday", "3/17/1972"};
        args.insert(args.end(), r.args.begin(), r.args.end());
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, 2);
        EXPECT_TRUE(got.out.empty());
        // Only a fragment is matched, so the wording around it may change.
        EXPECT_NE(got.err.find(r.message), std::string::npos) << got.err;
    }
}
