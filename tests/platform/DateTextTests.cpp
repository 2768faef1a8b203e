// SPDX-License-Identifier: MIT
// own
#include "DateText.h"
#include "Errors.h"

// Std
#include <gtest/gtest.h>

// Checks date text in both directions: each row is parsed, and an accepted date is formatted
// again, so the wanted text also pins the output form without leading zeros. A second test
// replaces the clock behind Today and Now with a fixed one, checks both, and then puts the real
// clock back, in that order.
TEST(DateText, ParsesMonthDayFourDigitYearOnly)
{
    struct Row {
        const char* text;
        const char* want; // nullptr: invalid
        // clang-format off
    } rows[] = {
        {"3/17/1972", "3/17/1972"}, {" 03/07/1972\t", "3/7/1972"}, {"2/29/2000", "2/29/2000"},
        {"12/31/9999", "12/31/9999"}, {"1/1/0001", "1/1/0001"},
        {"2/29/1900", nullptr}, {"2/29/2100", nullptr}, {"2/30/2000", nullptr}, {"4/31/1980", nullptr},
        {"13/1/1980", nullptr}, {"0/1/1980", nullptr}, {"1/0/1980", nullptr}, {"3/17/72", nullptr},
        {"3/17/19720", nullptr}, {"3-17-1972", nullptr}, {"3/17/1972x", nullptr}, {"+3/17/1972", nullptr},
        {"3 /17/1972", nullptr}, {"", nullptr}, {"   ", nullptr}, {"//", nullptr}, {"3/17/", nullptr},
        {"99999999999/1/1980", nullptr},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        auto parsed = platform::TryStrToDate(r.text);
        if (!r.want) {
            EXPECT_FALSE(parsed.has_value());
            continue;
        }
        // Stops here when parsing failed, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(platform::DateToStr(*parsed), r.want);
    }
    try {
        platform::StrToDate("abc");
        FAIL();
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid date");
    }
}

TEST(DateText, ReplaceableNow)
{
    using namespace std::chrono;
    platform::SetNowSource([] {
        // Midnight of 21 February 2000 plus 18 hours: Today has to drop the hours, while Now keeps
        // them.
        return platform::LocalTime(local_days(2000y / 2 / 21).time_since_epoch()) + hours{18};
    });
    EXPECT_EQ(platform::DateToStr(platform::Today()), "2/21/2000");
    // DaysOf counts days since 1970 with the time as fraction, so taking off the whole days leaves
    // 18 / 24 = 0.75.
    EXPECT_DOUBLE_EQ(platform::DaysOf(platform::Now()) -
                         (sys_days(2000y / 2 / 21).time_since_epoch().count()),
                     0.75);
    // An empty source brings back the real clock; without this, later tests in the same process
    // would still live in 2000.
    platform::SetNowSource({});
    EXPECT_GT(platform::Today(), sys_days(2020y / 1 / 1));
}
