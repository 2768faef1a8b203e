// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "Reading.h"

// Std
#include <gtest/gtest.h>
#include <string>

namespace {

using magi::Planet;

std::string text(platform::Date date)
{
    return platform::DateToStr(date);
}

} // namespace

TEST(ReadingTables, KeysAndCardsFollowTheEngineProperties)
{
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    m.SetCurDate("2/21/2000");
    m.SetSpreadType(sp7Day);
    EXPECT_EQ(magi::info(magi::Position::Moon).label, "Moon Card");
    EXPECT_EQ(magi::info(magi::Position::VNep).key, "VNep");
    EXPECT_EQ((m.*magi::info(magi::Position::LR).card)(), 17);
    EXPECT_EQ((m.*magi::info(magi::Position::Dis).card)(), 19);
    EXPECT_EQ(magi::planetName(Planet::Jupiter), m.CurPeriod());
    EXPECT_EQ((m.*magi::info(Planet::Neptune).date)(), "2/24/2000");
    EXPECT_EQ((m.*magi::info(Planet::Mercury).card)(), 4);
    EXPECT_TRUE(magi::isVertical(magi::Position::VMer));
    EXPECT_FALSE(magi::isVertical(magi::Position::LR));
}

// The dates the engine gives beside its texts, so that nothing below the windows reads its own
// output back: every spread, and the start texts as a caller sets them.
TEST(EngineDates, TheDaysTheTextsName)
{
    TMagi m;
    prepare(m, "6/1/2010");
    EXPECT_THROW(m.BirthDate(), platform::EConvertError);
    EXPECT_THROW(m.CurDateValue(), platform::EConvertError);
    EXPECT_THROW(m.PeriodStartDate(Planet::Venus), platform::EConvertError);

    m.SetBirthday("03/07/1972"); // Mercury's life start keeps this writing
    m.SetCurDate("2/21/2000");
    EXPECT_EQ(m.BirthDate(), platform::EncodeDate(1972, 3, 7));
    EXPECT_EQ(m.CurDateValue(), platform::EncodeDate(2000, 2, 21));
    for (const TSpreadType spread : {spYearly, sp7Year, spLife, sp7Week, sp7Day, spSpiritual}) {
        m.SetSpreadType(spread);
        for (const magi::PeriodInfo& period : magi::Periods) {
            SCOPED_TRACE(std::to_string(int(spread)) + " " + std::string(period.name));
            EXPECT_EQ(m.PeriodStartDate(period.planet), day((m.*period.date)()));
        }
    }

    m.SetVenDate("05/09/2001");
    EXPECT_EQ(m.PeriodStartDate(Planet::Venus), platform::EncodeDate(2001, 5, 9));
    m.SetVenDate("5/32/2001");
    EXPECT_THROW(m.PeriodStartDate(Planet::Venus), platform::EConvertError);
    EXPECT_THROW(magi::periodOn(m, day("6/1/2001")), platform::EConvertError);
    m.SetCurDate("2/22/2000"); // a computed reading dates every start again
    EXPECT_EQ(text(m.PeriodStartDate(Planet::Venus)), m.VenDate());
}

// The yearly calendars: the period that holds a date, its first day and the first day after it.
TEST(PeriodOn, YearlyPeriodWithItsBeginEndAndCard)
{
    struct Row {
        const char* name;
        const char* birthday;
        const char* today;
        Planet planet;
        const char* begin;
        const char* end;
    } rows[] = {
        {"Mars of the worked example", "1/10/1980", "6/1/2000", Planet::Mars, "4/25/2000",
         "6/17/2000"},
        {"Neptune to the next birthday", "1/10/1980", "12/1/2000", Planet::Neptune, "11/23/2000",
         "1/10/2001"},
        {"Neptune across 1 January", "3/17/1972", "2/21/2000", Planet::Neptune, "1/24/2000",
         "3/17/2000"},
        {"the birthday itself", "3/17/1972", "3/17/2000", Planet::Mercury, "3/17/2000", "5/9/2000"},
        {"last day of Mercury", "3/17/1972", "5/8/2000", Planet::Mercury, "3/17/2000", "5/9/2000"},
        {"first day of Venus", "3/17/1972", "5/9/2000", Planet::Venus, "5/9/2000", "7/1/2000"},
        {"eve of the birthday", "3/17/1972", "3/16/2001", Planet::Neptune, "1/29/2001",
         "3/17/2001"},
        {"Mercury on 29 February", "2/29/1984", "2/27/2001", Planet::Neptune, "1/12/2001",
         "2/28/2001"},
        // The age turns on 28 February, Mercury starts the day after: no lower bound.
        {"leap eve before Mercury", "2/29/1984", "2/28/2004", Planet::Mercury, "2/29/2004",
         "4/22/2004"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi m;
        prepare(m, r.today);
        m.SetBirthday(r.birthday);
        const std::optional<magi::PeriodOn> p = magi::periodOn(m, day(m.CurDate()));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->planet, r.planet);
        EXPECT_EQ(text(p->begin), r.begin);
        EXPECT_EQ(text(p->end), r.end);
        EXPECT_EQ(p->card, (m.*magi::info(r.planet).card)());
        EXPECT_EQ(magi::planetName(p->planet), m.CurPeriod());
    }
}

TEST(PeriodOn, NothingAfterTheNextBirthdayAndTheLastHoldingPeriodWins)
{
    TMagi m;
    prepare(m, "6/1/2000");
    m.SetBirthday("1/10/1980");
    EXPECT_FALSE(magi::periodOn(m, day("1/10/2001")));
    EXPECT_EQ(magi::periodOn(m, day("1/9/2001"))->planet, Planet::Neptune);
    EXPECT_EQ(magi::periodOn(m, day("1/1/1990"))->planet, Planet::Mercury);

    // Dates that do not rise: each test stands alone and the later one wins.
    m.SetMarDate("1/1/2000");
    m.SetJupDate("1/1/2030");
    const auto p = magi::periodOn(m, day("6/1/2000"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->planet, Planet::Mars);
    EXPECT_EQ(text(p->begin), "1/1/2000");
    EXPECT_EQ(text(p->end), "1/1/2030");
}

// The seven-day calendar: the day's planet is fixed by the days lived modulo 7, and its card
// is that period's card whatever the day-card method makes of CurDayCard.
TEST(DayCardOn, PlanetOfEachDayAndThePeriodCard)
{
    // 2/18/2000 lies 10199 = 7 x 1457 days after the birth date: a Mercury day.
    struct Row {
        const char* day;
        Planet planet;
        // clang-format off
    } rows[] = {
        {"2/18/2000", Planet::Mercury},
        {"2/19/2000", Planet::Venus},
        {"2/20/2000", Planet::Mars},
        {"2/21/2000", Planet::Jupiter},
        {"2/22/2000", Planet::Saturn},
        {"2/23/2000", Planet::Uranus},
        {"2/24/2000", Planet::Neptune},
        {"2/25/2000", Planet::Mercury},
        {"2/26/2000", Planet::Venus},
        {"2/27/2000", Planet::Mars},
        {"2/28/2000", Planet::Jupiter},
        {"2/29/2000", Planet::Saturn},
        {"3/1/2000", Planet::Uranus},
        {"3/2/2000", Planet::Neptune},
    };
    // clang-format on
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    m.SetSpreadType(sp7Day);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.day);
        m.SetCurDate(r.day);
        const std::optional<magi::DayCardOn> card = magi::dayCardOn(m, day(m.CurDate()));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->planet, r.planet);
        EXPECT_EQ(card->card, m.CurDayCard());
        EXPECT_EQ(magi::planetName(card->planet), m.CurPeriod());
    }
    m.SetCurDate("2/21/2000");
    m.SetDayCardMethod(dcmSolar);
    EXPECT_EQ(m.CurDayCard(), 30);
    EXPECT_EQ(magi::dayCardOn(m, day("2/21/2000"))->card, 18);
    EXPECT_FALSE(magi::dayCardOn(m, day("2/28/2000")));
    EXPECT_FALSE(magi::dayCardOn(m, day("2/17/2000")));
}
