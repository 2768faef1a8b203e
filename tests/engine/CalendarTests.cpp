// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "Reading.h"

// Std
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<std::string> starts(const TMagi& m)
{
    std::vector<std::string> texts;
    for (const magi::PeriodInfo& p : magi::Periods)
        texts.push_back((m.*p.date)());
    return texts;
}

} // namespace

TEST(Calendars, StartsAndCurrentPeriod)
{
    struct Row {
        const char* birthday;
        const char* today;
        TSpreadType type;
        std::vector<std::string> starts;
        const char* period; // nullptr: not checked
        // clang-format off
    } rows[] = {
        {"3/17/1972", "2/21/2000", spYearly,
         {"3/17/1999", "5/8/1999", "6/29/1999", "8/20/1999", "10/11/1999", "12/2/1999", "1/24/2000"}, "Neptune"},
        {"3/17/1972", "2/21/2000", sp7Year,
         {"3/17/1993", "3/17/1994", "3/17/1995", "3/17/1996", "3/17/1997", "3/17/1998", "3/17/1999"}, "Neptune"},
        {"3/17/1972", "2/21/2000", spLife,
         {"3/17/1972", "3/17/1985", "3/17/1998", "3/17/2011", "3/17/2024", "3/17/2037", "3/17/2050"}, "Mars"},
        {"3/17/1972", "2/21/2000", spSpiritual,
         {"3/17/1972", "3/17/1985", "3/17/1998", "3/17/2011", "3/17/2024", "3/17/2037", "3/17/2050"}, "Mars"},
        {"3/17/1972", "2/21/2000", sp7Week,
         {"2/11/2000", "2/18/2000", "2/25/2000", "3/3/2000", "3/10/2000", "3/17/2000", "3/24/2000"}, "Venus"},
        {"3/17/1972", "3/17/2000", spYearly,
         {"3/17/2000", "5/9/2000", "7/1/2000", "8/23/2000", "10/15/2000", "12/7/2000", "1/29/2001"}, "Mercury"},
        {"1/10/1980", "6/1/2000", spYearly,
         {"1/10/2000", "3/3/2000", "4/25/2000", "6/17/2000", "8/9/2000", "10/1/2000", "11/23/2000"}, "Mars"},
        {"2/29/1984", "6/1/2001", spLife,
         {"2/29/1984", "2/28/1997", "2/28/2010", "2/28/2023", "2/29/2036", "2/28/2049", "2/28/2062"}, nullptr},
        {"2/29/1984", "6/1/2001", spYearly,
         {"2/28/2001", "4/21/2001", "6/12/2001", "8/3/2001", "9/24/2001", "11/15/2001", "1/7/2002"}, nullptr},
        {"2/29/1984", "6/1/2001", sp7Year,
         {"2/28/1998", "2/28/1999", "2/29/2000", "2/28/2001", "2/28/2002", "2/28/2003", "2/29/2004"}, nullptr},
        {"2/29/1984", "2/28/2004", spYearly,
         {"2/29/2004", "4/22/2004", "6/14/2004", "8/6/2004", "9/28/2004", "11/20/2004", "1/12/2005"}, "Mercury"},
        // No 29 February 2100: the Gregorian rule makes it a common year.
        {"2/29/2048", "6/1/2050", spLife,
         {"2/29/2048", "2/28/2061", "2/28/2074", "2/28/2087", "2/28/2100", "2/28/2113", "2/28/2126"}, "Mercury"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.birthday) + " on " + r.today + " type " +
                     std::to_string(r.type));
        TMagi m;
        prepare(m, r.today);
        m.SetBirthday(r.birthday);
        m.SetSpreadType(r.type);
        EXPECT_EQ(starts(m), r.starts);
        if (r.period) {
            EXPECT_EQ(m.CurPeriod(), r.period);
        }
    }
}

TEST(Calendars, SevenDayCycleStartsOnTheWeekdayOfBirth)
{
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    m.SetSpreadType(sp7Day);
    for (int offset = 0; offset < 21; ++offset) {
        platform::Date d = day("1/1/2001") + std::chrono::days{offset};
        m.SetCurDate(platform::DateToStr(d));
        platform::Date mercury = day(m.MerDate());
        long lived = (d - day("3/17/1972")).count();
        EXPECT_EQ((mercury - day("3/17/1972")).count() % 7, 0);
        EXPECT_EQ(m.CurPeriod(), magi::planetName(magi::Planet(lived % 7)));
        EXPECT_EQ(m.QAge(), (mercury - day("3/17/1972")).count() / 7);
    }
}

TEST(Calendars, LeapYearsAndYearlySteps)
{
    EXPECT_TRUE(platform::IsLeapYear(2000));
    EXPECT_TRUE(platform::IsLeapYear(1972));
    EXPECT_FALSE(platform::IsLeapYear(1900));
    EXPECT_FALSE(platform::IsLeapYear(2100));
    EXPECT_FALSE(platform::IsLeapYear(2001));
    struct Row {
        const char* from;
        const char* to;
    } rows[] = {{"1/10/2000", "3/3/2000"},
                {"12/2/1999", "1/24/2000"},
                {"3/17/1999", "5/8/1999"},
                {"11/23/2000", "1/15/2001"},
                {"1/6/2001", "2/27/2001"}};
    for (const Row& r : rows)
        EXPECT_EQ(platform::DateToStr(MagiInternals::nextYearPeriodStart(day(r.from))), r.to)
            << r.from;
}
