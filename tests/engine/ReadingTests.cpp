// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "Reading.h"

// Std
#include <gtest/gtest.h>
#include <set>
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
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    m.SetSpreadType(sp7Day);
    for (int offset = 0; offset < 14; ++offset) {
        const platform::Date d = day("2/18/2000") + std::chrono::days{offset};
        SCOPED_TRACE(text(d));
        m.SetCurDate(text(d));
        const std::optional<magi::DayCardOn> card = magi::dayCardOn(m, day(m.CurDate()));
        ASSERT_TRUE(card);
        EXPECT_EQ(card->planet, Planet(offset % 7)); // 2/18/2000 lies 10199 = 7 x 1457 days on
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

TEST(CardNames, FullNamesAsAPersonSaysThem)
{
    struct Row {
        int card;
        const char* name;
    };
    const Row rows[] = {
        {1, "Ace of Hearts"},
        {10, "Ten of Hearts"},
        {14, "Ace of Clubs"},
        {32, "Six of Diamonds"},
        {51, "Queen of Spades"},
        {52, "King of Spades"},
        {53, "the Joker"},
        {0, ""},
        {54, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(magi::fullName(row.card), row.name) << row.card;
    std::set<std::string> names;
    for (int card = 1; card <= magi::JOKER; ++card)
        names.insert(magi::fullName(card));
    EXPECT_EQ(names.size(), std::size_t(magi::JOKER));
}
