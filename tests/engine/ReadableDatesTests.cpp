// SPDX-License-Identifier: MIT
// The dates a reading can be made on: the bounds themselves, and the engine agreeing with them
// on both sides of each.
// own
#include "EngineFixture.h"
#include "ReadableDates.h"
#include "Reading.h"

// Std
#include <gtest/gtest.h>

TEST(ReadableDates, EachSpreadReachesAsFarAsTheEngineCounts)
{
    struct Row {
        const char* name;
        const char* birthday;
        TSpreadType spread;
        const char* first;
        const char* last;
    } rows[] = {
        // clang-format off
        {"seven days, 32,768 weeks on",        "3/17/1972",  sp7Day,      "3/13/1344", "3/20/2600"},
        {"seven weeks, 32,768 steps on",       "3/17/1972",  sp7Week,     "1/1/0001",  "4/11/6368"},
        {"seven days before a late birth",     "1/1/9000",   sp7Day,      "12/29/8371", "1/4/9628"},
        {"seven days from the first day",      "1/1/0001",   sp7Day,      "1/1/0001",  "1/4/0629"},
        {"yearly: the whole calendar",         "3/17/1972",  spYearly,    "1/1/0001",  "12/31/9999"},
        {"seven years",                        "1/1/0001",   sp7Year,     "1/1/0001",  "12/31/9999"},
        {"life",                               "12/31/9999", spLife,      "1/1/0001",  "12/31/9999"},
        {"spiritual",                          "2/29/1984",  spSpiritual, "1/1/0001",  "12/31/9999"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const magi::DateRange range = magi::readableDates(day(r.birthday), r.spread);
        EXPECT_EQ(platform::DateToStr(range.first), platform::DateToStr(day(r.first)));
        EXPECT_EQ(platform::DateToStr(range.last), platform::DateToStr(day(r.last)));
    }
}

// The engine reads the last readable date and refuses the day after, for each limited spread;
// a bound off by a day either way fails here.
TEST(ReadableDates, TheEngineReadsTheLastDateAndNotTheNext)
{
    for (TSpreadType spread : {sp7Day, sp7Week}) {
        SCOPED_TRACE(magi::SpreadChoices[spread].name);
        const platform::Date birth = day("3/17/1972");
        const magi::DateRange range = magi::readableDates(birth, spread);
        TMagi m;
        prepare(m, "6/1/2000");
        m.SetBirthday("3/17/1972");
        m.SetSpreadType(spread);
        EXPECT_NO_THROW(m.SetCurDate(platform::DateToStr(range.last)));
        EXPECT_THROW(m.SetCurDate(platform::DateToStr(range.last + std::chrono::days{1})),
                     EReadingRangeError);
    }
    // Before a birth date that lies ahead, as today may be.
    const platform::Date birth = day("1/1/9000");
    const magi::DateRange range = magi::readableDates(birth, sp7Day);
    for (const auto& [today, readable] :
         {std::pair{range.first, true}, std::pair{range.first - std::chrono::days{1}, false}}) {
        SCOPED_TRACE(platform::DateToStr(today));
        TMagi m;
        prepare(m, platform::DateToStr(today));
        m.SetBirthday("1/1/9000");
        if (readable)
            EXPECT_NO_THROW(m.SetSpreadType(sp7Day));
        else
            EXPECT_THROW(m.SetSpreadType(sp7Day), EReadingRangeError);
        EXPECT_EQ(range.contains(today), readable);
    }
}
