// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "Reading.h"

// Std
#include <gtest/gtest.h>
#include <vector>

namespace {

// Holds the engine's dates against tables of expected ones: the starts of a spread's seven
// periods, the period a day falls in, the count of seven-day cycles and the single yearly step.
// The starts are read through the member function pointers in magi::Periods, so expected lists
// must keep that table's order, Mercury to Neptune. A test sets today's date with prepare, then
// the birthday, then the spread type, and only then reads results. Leap years and the yearly step
// are checked without a TMagi, by calling the functions directly.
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
    // Birthdays on 29 February fall on the 28th in common years. Each start is counted from the
    // birth date and not from the start before it: 2/29/1984 gives 2/28/2023 and then 2/29/2036,
    // where counting on from the 28th would lose the leap day for good. The row for 2/28/2004
    // expects a card year that begins a day later, on 2/29/2004, and already reads Mercury.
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
        {"2/29/1996", "2/29/2024", spYearly,
         {"2/29/2024", "4/22/2024", "6/14/2024", "8/6/2024", "9/28/2024", "11/20/2024", "1/12/2025"}, "Mercury"},
        {"2/29/1984", "6/1/2008", sp7Year,
         {"2/28/2005", "2/28/2006", "2/28/2007", "2/29/2008", "2/28/2009", "2/28/2010", "2/28/2011"}, "Jupiter"},
        // The yearly step across 29 February: a step that ends on 28 February stays there, one
        // that would end on 29 February takes a day more.
        {"1/7/1980", "6/1/2000", spYearly,
         {"1/7/2000", "2/28/2000", "4/21/2000", "6/13/2000", "8/5/2000", "9/27/2000", "11/19/2000"}, "Mars"},
        {"1/8/1980", "6/1/2000", spYearly,
         {"1/8/2000", "3/1/2000", "4/23/2000", "6/15/2000", "8/7/2000", "9/29/2000", "11/21/2000"}, "Mars"},
        // No 29 February 2100: the Gregorian rule makes it a common year.
        {"2/29/2048", "6/1/2050", spLife,
         {"2/29/2048", "2/28/2061", "2/28/2074", "2/28/2087", "2/28/2100", "2/28/2113", "2/28/2126"}, "Mercury"},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The type shows as its number in a failure message, so the birthday and date are what
        // lead back to the row.
        SCOPED_TRACE(std::string(r.birthday) + " on " + r.today + " type " +
                     std::to_string(r.type));
        // A new object for each row, so no date or spread type carries over from the row before.
        TMagi m;
        prepare(m, r.today);
        m.SetBirthday(r.birthday);
        m.SetSpreadType(r.type);
        // Someone born 3/17/1972 is 27 on 2/21/2000. Seven-year spreads start at ages divisible by
        // 7, here 21, hence 3/17/1993; life periods start every 13 years from birth, hence 1972,
        // 1985, 1998.
        EXPECT_EQ(starts(m), r.starts);
        if (r.period) {
            // At age 27, 27 / 13 = 2 full life periods have passed, so the third, Mars, is
            // current; 27 % 7 = 6 gives the seventh period, Neptune, in the seven-year spread.
            EXPECT_EQ(m.CurPeriod(), r.period);
        }
    }
}

// Born on a Friday: every cycle starts on a Friday, and the days lived since birth, counted on
// a calendar, name the day's planet.
TEST(Calendars, SevenDayCycleStartsOnTheWeekdayOfBirth)
{
    // The rows are 21 days in a row and cross from Neptune to Mercury three times, where the start
    // date and the count must change together.
    struct Row {
        const char* today;
        const char* mercury;
        const char* period;
        int qAge; // cycles lived before this one
        // clang-format off
    } rows[] = {
        {"1/1/2001",  "12/29/2000", "Jupiter", 1502},
        {"1/2/2001",  "12/29/2000", "Saturn",  1502},
        {"1/3/2001",  "12/29/2000", "Uranus",  1502},
        {"1/4/2001",  "12/29/2000", "Neptune", 1502},
        {"1/5/2001",  "1/5/2001",   "Mercury", 1503},
        {"1/6/2001",  "1/5/2001",   "Venus",   1503},
        {"1/7/2001",  "1/5/2001",   "Mars",    1503},
        {"1/8/2001",  "1/5/2001",   "Jupiter", 1503},
        {"1/9/2001",  "1/5/2001",   "Saturn",  1503},
        {"1/10/2001", "1/5/2001",   "Uranus",  1503},
        {"1/11/2001", "1/5/2001",   "Neptune", 1503},
        {"1/12/2001", "1/12/2001",  "Mercury", 1504},
        {"1/13/2001", "1/12/2001",  "Venus",   1504},
        {"1/14/2001", "1/12/2001",  "Mars",    1504},
        {"1/15/2001", "1/12/2001",  "Jupiter", 1504},
        {"1/16/2001", "1/12/2001",  "Saturn",  1504},
        {"1/17/2001", "1/12/2001",  "Uranus",  1504},
        {"1/18/2001", "1/12/2001",  "Neptune", 1504},
        {"1/19/2001", "1/19/2001",  "Mercury", 1505},
        {"1/20/2001", "1/19/2001",  "Venus",   1505},
        {"1/21/2001", "1/19/2001",  "Mars",    1505},
    };
    // clang-format on
    TMagi m;
    // This date is only a beginning: each row replaces it through SetCurDate.
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    m.SetSpreadType(sp7Day);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.today);
        // Only the date changes on one and the same object, so the rows also show that the start,
        // period and count follow a new date without the birthday being set again.
        m.SetCurDate(r.today);
        EXPECT_EQ(m.MerDate(), r.mercury);
        EXPECT_EQ(m.CurPeriod(), r.period);
        // From 3/17/1972 to 1/1/2001 are 10517 days: 1502 full cycles and 3 days over. Three days
        // back is 12/29/2000, and the fourth planet is Jupiter. On 1/5/2001 it is 10521 days,
        // exactly 1503 cycles, so Mercury begins.
        EXPECT_EQ(m.QAge(), r.qAge);
    }
}

TEST(Calendars, LeapYearsAndYearlySteps)
{
    // 2000 divides by 400 and is a leap year; 1900 and 2100 divide by 100 but not by 400 and are
    // not.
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
    // The step is not a fixed 52 days. In these rows it is 52 inside a common year (3/17/1999 to
    // 5/8/1999), but 53 inside a leap year (1/10/2000 to 3/3/2000) and across New Year (12/2/1999
    // to 1/24/2000). Plain addition of 52 days would fail three of the five rows.
    for (const Row& r : rows)
        EXPECT_EQ(platform::DateToStr(MagiInternals::nextYearPeriodStart(day(r.from))), r.to)
            << r.from;
}
