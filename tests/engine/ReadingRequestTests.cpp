// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "ReadingRequest.h"

// Std
#include <gtest/gtest.h>

namespace {

// Builds the request the tests below share: a birth date given as text, the shipped data file and
// a fixed today. Cusp answers and the Scorpio Mars choice are left at their defaults, for a test
// to set afterwards.
magi::ReadingRequest request(const std::string& birth, magi::ReadingChoices choices = {})
{
    magi::ReadingRequest r;
    r.birth = day(birth);
    r.choices = std::move(choices);
    r.dataFile = contentFile("Verticle.DTA");
    // A fixed today keeps the results the same on whatever day the tests run. It is also the date
    // expected when the date asked for is not used.
    r.clock = [] { return day("5/5/2020"); };
    return r;
}

} // namespace

// The values the reading tool prints for the same arguments, so that every caller of the
// request reads what the tool reads.
TEST(ReadingRequest, ReadsWhatTheToolPrints)
{
    // An empty `cusp` leaves the choice unset; 0 and 1 take the first and the second sign. A
    // `dayCard` of 0 means that the row states no day card, and the check is passed over.
    struct Row {
        const char* name;
        const char* birth;
        magi::ReadingChoices choices;
        std::optional<int> cusp;
        bool scorpioMars;
        const char* planet;
        int curCard, mercury, longRange;
        const char* period;
        int periodCard;
        int dayCard; // of the seven-day reading of the same date
    } rows[] = {
        {"yearly",
         "3/17/1972",
         {day("6/1/2026")},
         {},
         false,
         "Neptune",
         32,
         52,
         36,
         "Venus",
         4,
         27},
        {"seven-year, ruling card, solar",
         "3/17/1972",
         {day("6/1/2026"), sp7Year, sPR, dcmSolar},
         {},
         false,
         "Neptune",
         38,
         11,
         15,
         "Uranus",
         48,
         42},
        {"seven-day, king, combination",
         "3/17/1972",
         {day("6/1/2026"), sp7Day, sK, dcmCombination},
         {},
         false,
         "Neptune",
         39,
         2,
         40,
         "Jupiter",
         14,
         14},
        {"leap day in a leap year",
         "2/29/1980",
         {day("2/29/2024"), sp7Day, sBC, dcmCombination},
         {},
         false,
         "Neptune",
         22,
         48,
         1,
         "Neptune",
         50,
         50},
        {"life spread days after birth",
         "3/17/1972",
         {day("3/20/1972"), spLife},
         {},
         false,
         "Neptune",
         32,
         43,
         43,
         "Mercury",
         43,
         0},
        {"cusp, first sign",
         "10/23/1985",
         {day("8/8/2025")},
         0,
         false,
         "Venus",
         12,
         19,
         23,
         "Uranus",
         42,
         0},
        {"cusp, second sign, ruling card",
         "10/23/1985",
         {day("8/8/2025"), spYearly, sPR},
         1,
         false,
         "Pluto",
         18,
         28,
         5,
         "Uranus",
         40,
         0},
        {"Scorpio Mars",
         "10/23/1985",
         {day("8/8/2025"), spYearly, sPR},
         1,
         true,
         "Pluto",
         52,
         26,
         35,
         "Uranus",
         44,
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        magi::ReadingRequest asked = request(r.birth, r.choices);
        asked.cusp.choice = r.cusp;
        // The last two rows differ in this flag alone. The planet stays Pluto, but the current
        // card under the ruling-card significator goes from 18 to 52, and the cards read from it
        // change too.
        asked.scorpioMars = r.scorpioMars;
        const magi::Reading read = magi::read(asked);
        EXPECT_EQ(read.reading.Planet(), r.planet);
        // Dereferencing the date is valid because each row above gives one.
        EXPECT_EQ(read.reading.CurDate(), platform::DateToStr(*r.choices.date));
        EXPECT_EQ(read.reading.SpreadType(), r.choices.spread);
        EXPECT_EQ(read.reading.CurCard(), r.curCard);
        EXPECT_EQ(read.reading.Mer(), r.mercury);
        EXPECT_EQ(read.reading.LR(), r.longRange);
        EXPECT_EQ(read.reading.CurPeriod(), r.period);
        EXPECT_EQ(read.reading.CurPeriodCard(), r.periodCard);
        // Beside the reading asked for comes a second one on the seven-day spread for the same
        // date, whatever spread was chosen.
        EXPECT_EQ(read.day.SpreadType(), sp7Day);
        EXPECT_EQ(read.day.CurDate(), read.reading.CurDate());
        if (r.dayCard)
            EXPECT_EQ(read.day.CurDayCard(), r.dayCard);
    }
}

// A date before the birth date is not read: the engine stays on its own today.
TEST(ReadingRequest, ADateBeforeTheBirthDateLeavesToday)
{
    // 1/1/1960 lies before the birth on 3/17/1972, so both readings must show the date of the
    // request's clock.
    const magi::Reading read = magi::read(request("3/17/1972", {day("1/1/1960")}));
    EXPECT_EQ(read.reading.CurDate(), "5/5/2020");
    EXPECT_EQ(read.day.CurDate(), "5/5/2020");
}

// Whichever answer counts, the first that answers wins, and the question is asked only when
// nothing before it answers.
TEST(ReadingRequest, CuspAnswers)
{
    using Remembered = magi::CuspAnswer::Remembered;
    // A remembered answer is a function of the two sign names that gives 0 or 1, or nothing when
    // what was remembered fits neither sign.
    const Remembered second = [](const std::string&, const std::string&) { return 1; };
    const Remembered neither = [](const std::string&, const std::string&) {
        return std::optional<int>();
    };
    // The question in a row mostly gives the opposite of the sign expected, so a wrong order of
    // answers shows. With choice 0, a remembered 1, Pluto (sign 1) and a question answering 1, the
    // result must be 0: the choice wins over the rest. A planet that rules neither sign still
    // closes the question, and the first sign is taken.
    struct Row {
        const char* name;
        std::optional<int> choice;
        Remembered remembered;
        std::string planet;
        std::optional<int> asked; // the answer the question gives, if it is asked
        int taken;
        bool askedExpected;
        bool answered = true; // false: no one answered, the first sign was taken
    } rows[] = {
        {"nothing: the first sign", {}, {}, "", {}, 0, false, false},
        {"asked", {}, {}, "", 1, 1, true},
        {"a choice before the question", 0, second, "Pluto", 1, 0, false},
        {"remembered before the question", {}, second, "", 0, 1, false},
        {"remembered sign that names neither: asked", {}, neither, "", 1, 1, true},
        {"remembered sign that names neither, no one to ask", {}, neither, "", {}, 0, false, false},
        {"the planet of the second sign", {}, {}, "Pluto", 0, 1, false},
        {"the planet of the first sign", {}, {}, "Venus", 1, 0, false},
        {"a planet of neither sign: the first", {}, {}, "Mars", 1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        magi::ReadingRequest asked = request("10/23/1985");
        bool wasAsked = false;
        std::string offered;
        // The question starts out empty and is filled in below for rows that have an answer; an
        // empty one stands for a caller with no one to ask.
        asked.cusp = {r.choice, r.remembered, r.planet, {}};
        if (r.asked)
            asked.cusp.ask = [&](const std::string& a, const std::string& b) {
                wasAsked = true;
                offered = a + "/" + b;
                return *r.asked;
            };
        const magi::BornReading born = magi::bornReading(asked);
        EXPECT_EQ(born.cuspChoice, r.taken);
        // The ruling planet shows that the sign taken was really used in the reading and not just
        // reported: Venus for Libra, Pluto for Scorpio.
        EXPECT_EQ(born.magi.Planet(), r.taken == 0 ? "Venus" : "Pluto");
        EXPECT_EQ(wasAsked, r.askedExpected);
        EXPECT_EQ(born.cuspAnswered, r.answered);
        if (wasAsked)
            EXPECT_EQ(offered, "Libra/Scorpio");
        // The two signs are given for a cusp birthday even when the question was not asked.
        ASSERT_TRUE(born.signs);
        EXPECT_EQ(born.signs->first, "Libra");
    }
    // 17 March is on no cusp, so there are no signs to report.
    EXPECT_FALSE(magi::bornReading(request("3/17/1972")).signs);
}

// The tool's month for the same arguments: a leap February and a month the birth falls in.
TEST(ReadingRequest, MonthsReadWhatTheToolPrints)
{
    // The engine is const here, so monthFrom cannot leave it on another spread or date, as
    // monthOfDayCards does with the engine it is given.
    const TMagi leap = magi::bornReading(request("2/29/1980")).magi;
    const std::vector<magi::MonthDay> february =
        magi::monthFrom(leap, sBC, dcmCombination, 2024, 2);
    // Index 0 is the first of the month, so index 28 is 29 February. Its card, 50, is also the day
    // card of the row for the same birth and date in ReadsWhatTheToolPrints.
    ASSERT_EQ(february.size(), 29u);
    ASSERT_TRUE(february[0].dayCard && february[28].dayCard);
    EXPECT_EQ(february[0].dayCard->card, 35);
    EXPECT_EQ(february[0].dayCard->planet, magi::Planet::Neptune);
    EXPECT_EQ(february[28].dayCard->card, 50);

    const TMagi june = magi::bornReading(request("6/9/2001")).magi;
    const std::vector<magi::MonthDay> born = magi::monthFrom(june, sBC, dcmQuadrate, 2001, 6);
    // Index 7 is 8 June, the eve of the birth, and has no card. Index 8 is the birth date: no days
    // lived yet, which is a Mercury day.
    EXPECT_FALSE(born[7].dayCard);
    ASSERT_TRUE(born[8].dayCard);
    EXPECT_EQ(born[8].dayCard->card, 52);
    EXPECT_EQ(born[8].dayCard->planet, magi::Planet::Mercury);
}
