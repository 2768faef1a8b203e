// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "Month.h"
#include "PeriodSpans.h"

// Std
#include <gtest/gtest.h>

// Each day of a month against a seven-day reading of that day alone, as the reading tool and
// the main window make it.
TEST(Month, EveryDayIsTheDayCardOfItsOwnReading)
{
    // The `before` column leaves the engine on a different spread from row to row, so the month
    // must come out right whatever spread it was asked from.
    struct Row {
        const char* name;
        const char* birthday;
        int year, month;
        TDayCardMethod method;
        TSignificator significator;
        TSpreadType before; // the spread the engine holds when the month is asked for
    } rows[] = {
        {"June 2000", "1/10/1980", 2000, 6, dcmQuadrate, sBC, spYearly},
        {"solar", "1/10/1980", 2000, 6, dcmSolar, sBC, sp7Day},
        {"combination over the new year", "3/17/1972", 2000, 12, dcmCombination, sBC, spLife},
        {"queen significator", "3/17/1972", 2001, 2, dcmQuadrate, sQ, sp7Week},
        {"month of birth", "3/17/1972", 1972, 3, dcmQuadrate, sBC, spYearly},
        {"leap day birth in a leap February", "2/29/1984", 2004, 2, dcmCombination, sBC, sp7Day},
        {"joker", "12/31/1980", 1990, 12, dcmCombination, sBC, spYearly},
        {"wholly before birth", "6/9/2001", 2001, 5, dcmQuadrate, sBC, spYearly},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi month;
        prepare(month, "6/1/2010");
        month.SetBirthday(r.birthday);
        month.SetSpreadType(r.before);
        month.SetDayCardMethod(r.method);
        month.SetCard(r.significator);
        const std::vector<magi::MonthDay> days = magi::monthOfDayCards(month, r.year, r.month);
        // An assertion rather than an expectation, because the loop below takes its length from
        // `days`; a short month would otherwise pass with dates unchecked. The rows expect 28 days
        // for February 2001 and 29 for February 2004.
        ASSERT_EQ(int(days.size()), platform::DaysInMonth(r.year, r.month));
        const platform::Date birth = day(r.birthday);
        for (std::size_t i = 0; i < days.size(); ++i) {
            const platform::Date date = platform::EncodeDate(r.year, r.month, int(i) + 1);
            SCOPED_TRACE(platform::DateToStr(date));
            ASSERT_EQ(days[i].date, date);
            // Days before the birth date are listed but hold no day card. For the birth on
            // 3/17/1972 that is the first 16 entries of March; the 17th is the birth date itself
            // and must have a card. In the May 2001 row the whole month ends here.
            if (date < birth) {
                EXPECT_FALSE(days[i].dayCard);
                continue;
            }
            // A new engine for each date, so that nothing carries over from the day before or from
            // the month under test. Just the birthday, method and significator are shared with it.
            TMagi one;
            prepare(one, "6/1/2010");
            one.SetBirthday(r.birthday);
            one.SetCurDate(platform::DateToStr(date));
            one.SetSpreadType(sp7Day);
            one.SetDayCardMethod(r.method);
            one.SetCard(r.significator);
            ASSERT_TRUE(days[i].dayCard);
            // CurDayCard follows the day-card method, so the solar and combination rows check the
            // method as well as the date. CurPeriod gives a text, hence the planet is compared by
            // its name.
            EXPECT_EQ(days[i].dayCard->card, one.CurDayCard());
            EXPECT_EQ(magi::planetName(days[i].dayCard->planet), one.CurPeriod());
        }
    }
}

TEST(Month, SevenDayCyclesKeepTheirPlanetsInOrder)
{
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972"); // a Friday: every Friday is a Mercury day
    using enum magi::Planet;
    // clang-format off
    const magi::Planet want[] = {
                 Neptune, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, // 1 June 2000: a Thursday
        Neptune, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
        Neptune, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
        Neptune, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
        Neptune, Mercury,
    };
    // clang-format on
    const std::vector<magi::MonthDay> days = magi::monthOfDayCards(m, 2000, 6);
    // Four rows of seven and two more make the 30 days of June, and equal sizes keep `want[i]` in
    // bounds. 1 June 2000 lies 10303 = 7 x 1471 + 6 days after the birth date, so the month opens
    // on the seventh planet, Neptune.
    ASSERT_EQ(days.size(), std::size(want));
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(platform::DateToStr(days[i].date));
        ASSERT_TRUE(days[i].dayCard);
        EXPECT_EQ(days[i].dayCard->planet, want[i]);
    }
    // monthOfDayCards works on the engine it is given and leaves it on the seven-day spread.
    // 6/30/2000 is a Friday, so the last cycle starts on that very day.
    EXPECT_EQ(m.SpreadType(), sp7Day);
    EXPECT_EQ(m.MerDate(), "6/30/2000") << "left on the month's last cycle";
}

TEST(PeriodSpans, EachPeriodEndsWhereTheNextBeginsAndNeptuneWithItsSpan)
{
    // `neptuneEnd` is written out because the last period has no following one to take its end
    // from. It is the first day after the period: the yearly row gives 1/10/2001, the next
    // birthday itself.
    struct Row {
        const char* name;
        const char* birthday;
        const char* today;
        TSpreadType type;
        const char* neptuneEnd;
        const char* current;
    } rows[] = {
        {"yearly: the next birthday", "1/10/1980", "12/1/2000", spYearly, "1/10/2001", "Neptune"},
        {"yearly from 29 February", "2/29/1984", "6/1/2001", spYearly, "2/28/2002", "Venus"},
        {"yearly on 29 February of a leap year", "2/29/1996", "2/29/2024", spYearly, "2/28/2025",
         "Mercury"},
        {"seven-year", "3/17/1972", "2/21/2000", sp7Year, "3/17/2000", "Neptune"},
        // The fourth cycle of a 29 February birth ends in a leap year, on its 29 February.
        {"seven-year ending in a leap year", "2/29/1984", "6/1/2008", sp7Year, "2/29/2012",
         "Jupiter"},
        {"life: the age of 91", "3/17/1972", "2/21/2000", spLife, "3/17/2063", "Mars"},
        {"spiritual", "2/29/1984", "6/1/2001", spSpiritual, "2/28/2075", "Venus"},
        {"seven-week", "3/17/1972", "2/21/2000", sp7Week, "3/31/2000", "Venus"},
        {"seven-day", "3/17/1972", "2/21/2000", sp7Day, "2/25/2000", "Jupiter"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi m;
        prepare(m, r.today);
        m.SetBirthday(r.birthday);
        m.SetSpreadType(r.type);
        const auto spans = magi::periodSpans(m);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            // Spans and `Periods` are read with one index, so both must keep the same planet
            // order. The engine's dates are texts, so the span's first day is turned into text to
            // compare.
            EXPECT_EQ(platform::DateToStr(spans[i].begin), (m.*magi::Periods[i].date)());
            EXPECT_EQ(spans[i].card, (m.*magi::Periods[i].card)());
            EXPECT_EQ(spans[i].current, magi::Periods[i].name == r.current);
            if (i + 1 < spans.size()) {
                EXPECT_EQ(spans[i].end, spans[i + 1].begin);
            }
        }
        EXPECT_EQ(platform::DateToStr(spans.back().end), r.neptuneEnd);
    }
}

// The window and the printed month lay weeks out alike: Sunday first, each date under its name.
TEST(Month, WeeksRunSundayFirst)
{
    // The column is used as an index into the names, so the two must count from the same weekday.
    // The third date is a leap day.
    EXPECT_EQ(magi::WeekDays[std::size_t(magi::weekColumn(day("1/3/2027")))], "Sunday");
    EXPECT_EQ(magi::WeekDays[std::size_t(magi::weekColumn(day("1/1/2027")))], "Friday");
    EXPECT_EQ(magi::WeekDays[std::size_t(magi::weekColumn(day("2/29/2028")))], "Tuesday");
}
