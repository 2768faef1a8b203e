// SPDX-License-Identifier: MIT
// own
#include "DesignTime.h"
#include "EngineFixture.h"
#include "TempFolder.h"
#include "VerticleFile.h"

// Std
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Cards = std::vector<int>;
using support::VerticleFile;

// The Moon card and the twelve cards after the significator, Moon .. K.
Cards positions(const TMagi& m)
{
    // The result follows the order of the Positions table, so the literal lists in the tests
    // depend on that order. The filter keeps the entries up to Position::K, which come out as 13
    // cards: index 0 is the Moon and index 1 is Mercury.
    Cards cards;
    for (const magi::PositionInfo& p : magi::Positions)
        if (p.position <= magi::Position::K)
            cards.push_back((m.*p.card)());
    return cards;
}

// Collects the vertical cards in table order. Each entry holds a pointer to a getter of TMagi, so
// this reads what the engine stores and computes nothing. The expected lists have seven cards, the
// last of which is VNep; a 0 there means the card was cleared.
Cards verticals(const TMagi& m)
{
    Cards cards;
    for (const magi::PositionInfo& p : magi::Positions)
        if (magi::isVertical(p.position))
            cards.push_back((m.*p.card)());
    return cards;
}

// The engine as the main window stores it: 3/17/1972 read on 2/21/2000, seven-day spread.
void designTimeReading(TMagi& m)
{
    // The clock and data file must be in place before the assignments below, because those
    // compute. Today is deliberately far from the reading date 2/21/2000, so a reading that used
    // today instead would show other ages and cards.
    prepare(m, "6/1/2010");
    // An error reported through the handler marks the test as failed but lets the remaining values
    // go in.
    magi::applyDesignTimeValues(m, [](const std::exception& e) { ADD_FAILURE() << e.what(); });
}

// The same reading from its computing assignments alone, none of the stored plain values.
void computedDesignTimeReading(TMagi& m)
{
    // The birthday must come before the current date, because SetBirthday puts the current date
    // back to today. In the other order the reading would be for 6/1/2010.
    const magi::DesignTimeReading& v = magi::DesignTimeValues;
    prepare(m, "6/1/2010");
    m.SetBirthday(std::string(v.Birthday));
    m.SetCurDate(std::string(v.CurDate));
    m.SetSpreadType(v.SpreadType);
    m.SetDayCardMethod(v.DayCardMethod);
    m.SetCard(v.Card);
}

// The spread of quadration age qAge, slots 1..65, as the engine's literal mode lays it: the
// natural order quadrated qAge + 1 times one quadration after another, never read off the
// table of powers that the fast path uses.
Cards literalSpread(int qAge)
{
    // A new engine for each call keeps the literal mode away from the engine under test.
    TMagi m;
    MagiInternals::setLiteralQuadration(m, true);
    m.SetDataFile(contentFile("Verticle.DTA"));
    // A significator has to be set before computing, but the spread read below does not depend on
    // which one: the caller searches the same spread for all 52 cards.
    m.SetCurCard(1);
    MagiInternals::computeSpread(m, qAge);
    // Slots count from 1, so one extra element is allocated and index 0 stays unused at 0. Slots
    // 53..65 repeat 1..13, which lets a caller look 12 places past slot 52 without wrapping.
    Cards spread(magi::SLOT_NB + 1);
    for (int slot = 1; slot <= magi::SLOT_NB; ++slot)
        spread[slot] = MagiInternals::deck(m, slot, 3);
    return spread;
}

// Files of this test process, removed when it ends.
const support::Folder Scratch;
// Gives a path in the scratch folder and creates nothing, so a name that no test has written
// stands for a missing file.
std::string tempPath(const std::string& name)
{
    return (Scratch / name).string();
}

} // namespace

// Column 1 is the natural order, column 2 the life spread and column 3 the working column. The
// life spread has 3H (3) in slot 1 and QC (25) in slot 3, and 25 is also what the working column
// starts with.
TEST(Deck, BuildDeckLaysNaturalOrderLifeSpreadAndWorkingColumn)
{
    TMagi m;
    MagiInternals::buildDeck(m);
    EXPECT_EQ(MagiInternals::deck(m, 32, 1), 32);
    EXPECT_EQ(MagiInternals::deck(m, 1, 2), 3);
    EXPECT_EQ(MagiInternals::deck(m, 22, 2), 32);
    EXPECT_EQ(MagiInternals::deck(m, 27, 2), 1);
    EXPECT_EQ(MagiInternals::deck(m, 52, 2), 52);
    EXPECT_EQ(MagiInternals::deck(m, 1, 3), 25);
    // The life spread in slot order. The array counts from 0 and slots from 1, hence slot - 1
    // below.
    const char* life[] = {"3H", "AC",  "QC",  "10S", "5C", "3D",  "AS", "7H", "7D", "5S", "JH",
                          "9C", "9S",  "2H",  "KH",  "KD", "6H",  "4C", "2D", "JS", "8C", "6D",
                          "4S", "10H", "10D", "8S",  "AH", "AD",  "QD", "5H", "3C", "3S", "9H",
                          "7C", "5D",  "QS",  "JC",  "9D", "7S",  "2C", "KC", "JD", "4H", "4D",
                          "2S", "8H",  "6C",  "6S",  "QH", "10C", "8D", "KS"};
    // Slots 53..65 must copy 1..13 in all three columns, since cards are read up to 12 places
    // after a significator that may itself lie in slot 52. The joker has no place in any column.
    for (int slot = 1; slot <= 65; ++slot) {
        for (int column = 1; column <= 3; ++column) {
            EXPECT_NE(MagiInternals::deck(m, slot, column), magi::JOKER);
            if (slot > 52) {
                EXPECT_EQ(MagiInternals::deck(m, slot, column),
                          MagiInternals::deck(m, slot - 52, column));
            }
        }
        if (slot <= 52) {
            EXPECT_EQ(magi::shortName(MagiInternals::deck(m, slot, 2)), life[slot - 1]) << slot;
        }
    }
}

// Quadrating 90 times restores the natural order, so spreads repeat every 90 ages and ages 90
// apart share one.
TEST(Deck, QuadrationHasOrderNinetyWithTwoSwapsAtHalfway)
{
    // Age n - 1 is the natural order quadrated n times.
    auto q45 = literalSpread(44);
    for (int d = 1; d <= 52; ++d) {
        // Cards 2 and 14 trade places in each quadration: life slot 2 holds AC (14) and slot 14
        // holds 2H (2). Cards 9 and 33 do the same. An odd count such as 45 therefore leaves both
        // pairs swapped while the other cards are back home, and another 45 undo the swaps.
        int want = d == 2 ? 14 : d == 14 ? 2 : d == 9 ? 33 : d == 33 ? 9 : d;
        EXPECT_EQ(q45[d], want) << d;
    }
    // Age 89 means 90 quadrations, the full cycle.
    auto q90 = literalSpread(89);
    for (int d = 1; d <= 52; ++d)
        EXPECT_EQ(q90[d], d);
}

// Cards are numbered 1..52 by suit, Hearts, Clubs, Diamonds, Spades, with 13 to a suit, and 53 is
// the joker. So 32 = 2 * 13 + 6 is the six of the third suit, 6D.
TEST(Cards, ShortNamesAndBirthCards)
{
    EXPECT_EQ(magi::shortName(53), "JOK");
    EXPECT_EQ(magi::shortName(10), "10H");
    EXPECT_EQ(magi::shortName(49), "10S");
    EXPECT_EQ(magi::shortName(32), "6D");
    struct Row {
        const char* date;
        int bc;
        const char* name;
    } rows[] = {
        {"12/31/1980", 53, "JOK"}, {"12/30/1980", 1, "AH"}, {"1/1/1980", 52, "KS"},
        {"3/17/1972", 32, "6D"},   {"2/29/1972", 22, "9C"}, {"1/3/1990", 50, "JS"},
        {"2/1/1990", 50, "JS"},
    };
    // The expected numbers fit 55 - (2 * month + day). For 3/17 that is 55 - 23 = 32, and 1/3 and
    // 2/1 both give 50. 12/31 gives 0, the one date that becomes the joker, 53. The year plays no
    // part.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.date);
        TMagi m;
        prepare(m, "6/1/2010");
        m.SetBirthday(r.date);
        EXPECT_EQ(m.BC(), r.bc);
        EXPECT_EQ(m.BCStr(), r.name);
        EXPECT_EQ(m.Birthday(), r.date);
    }
}

TEST(Reading, DesignTimeReadingHasEveryStoredCard)
{
    TMagi m;
    // Uses the computing assignments alone. With applyDesignTimeValues the stored results would be
    // copied in and then compared with themselves.
    computedDesignTimeReading(m);
    const magi::DesignTimeReading& v = magi::DesignTimeValues;
    for (const magi::PositionInfo& p : magi::Positions)
        EXPECT_EQ((m.*p.card)(), v.positions[magi::indexOf(p.position)]) << p.key;
    for (const magi::PeriodInfo& p : magi::Periods)
        EXPECT_EQ((m.*p.date)(), v.periodStarts[magi::indexOf(p.planet)]) << p.name;
    EXPECT_EQ(m.PRCard2(), v.PRCard2);
    EXPECT_EQ(m.CurCard(), v.CurCard);
    EXPECT_EQ(m.BCStr(), v.BCStr);
    EXPECT_EQ(m.BC(), 32);
    EXPECT_EQ(m.PRCard(), 38);
    EXPECT_EQ(m.PRCardStr(), "QD");
    EXPECT_EQ(m.Planet(), "Neptune");
    EXPECT_EQ(m.CurAge(), 27);
    // From 3/17/1972 to 2/21/2000 is 10202 days, that is 1457 whole weeks and 3 days. The running
    // week therefore began on 2/18, Mercury's day, and the third day after it, 2/21, is Jupiter's.
    EXPECT_EQ(m.QAge(), 1457);
    EXPECT_EQ(m.CurCard(), 32);
    EXPECT_EQ(positions(m), (Cards{51, 4, 16, 29, 18, 52, 10, 2, 44, 31, 41, 19, 20}));
    EXPECT_EQ(verticals(m), (Cards{50, 33, 22, 42, 39, 41, 52}));
    EXPECT_EQ(m.LR(), 17);
    EXPECT_EQ(m.Env(), 46);
    EXPECT_EQ(m.Dis(), 19);
    EXPECT_EQ(m.MerDate(), "2/18/2000");
    EXPECT_EQ(m.JupDate(), "2/21/2000");
    EXPECT_EQ(m.NepDate(), "2/24/2000");
    EXPECT_EQ(m.CurPeriod(), "Jupiter");
    EXPECT_EQ(m.CurPeriodCard(), 18);
    EXPECT_EQ(m.CurDayCard(), 18);
    EXPECT_EQ(m.CurDate(), "2/21/2000");

    // The method changes the day's card but not the period. 18 is the Jupiter card of the spread.
    // The solar card 30 is the number a 2/21 birthday would give, 55 - (4 + 21), and the
    // combination 48 equals 18 + 30.
    m.SetDayCardMethod(dcmSolar);
    EXPECT_EQ(m.CurPeriodCard(), 30);
    EXPECT_EQ(m.CurDayCard(), 30);
    EXPECT_EQ(m.CurPeriod(), "Jupiter");
    m.SetDayCardMethod(dcmCombination);
    EXPECT_EQ(m.CurPeriodCard(), 48);
    EXPECT_EQ(m.CurDayCard(), 48);
}

TEST(Cards, FullNamesAsAPersonSaysThem)
{
    struct Row {
        const char* name;
        int card;
        std::string full;
    };
    const Row rows[] = {
        {"first of the deck", 1, "Ace of Hearts"},
        {"a ten", 10, "Ten of Hearts"},
        {"first of the second suit", 14, "Ace of Clubs"},
        {"last of a suit", 26, "King of Clubs"},
        {"the birth card of 3/17", 32, "Six of Diamonds"},
        {"a queen", 51, "Queen of Spades"},
        {"last of the deck", 52, "King of Spades"},
        {"the joker", 53, "the Joker"},
        {"no card", 0, ""},
        {"past the joker", 54, ""},
    };
    // Numbers just outside 1..53 give an empty name instead of an error.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(magi::fullName(row.card), row.full);
    }
    // Catches two cards sharing one name, which the rows above could miss: a set drops duplicates,
    // so its size would fall below 53.
    std::set<std::string> names;
    for (int card = 1; card <= magi::JOKER; ++card)
        names.insert(magi::fullName(card));
    EXPECT_EQ(names.size(), std::size_t(magi::JOKER)) << "every card its own name";
}

TEST(DesignTime, StoredValuesGoInWhateverTheClockAndTheDataFile)
{
    struct Row {
        const char* name;
        std::string dataFile;
        int errors;
    } rows[] = {
        {"shipped data file", contentFile("Verticle.DTA"), 0},
        // Birthday, CurDate, SpreadType, DayCardMethod and Card each fail and are reported.
        {"no data file", tempPath("design-time-missing.DTA"), 5},
    };
    // With a missing file each computing assignment fails and is reported, yet the stored results
    // still go in. Both rows must therefore end with the same reading, and the number of errors is
    // the only difference.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi m;
        prepare(m, "6/1/2010"); // computed Age would be 38: the stored 27 goes in last
        // Replaces the shipped file that prepare has just set.
        m.SetDataFile(r.dataFile);
        std::vector<std::string> errors;
        magi::applyDesignTimeValues(m,
                                    [&](const std::exception& e) { errors.push_back(e.what()); });
        EXPECT_EQ(errors.size(), std::size_t(r.errors));
        for (const std::string& e : errors)
            EXPECT_EQ(e, "File not found");
        EXPECT_EQ(m.Age(), 27);
        EXPECT_EQ(m.QAge(), 1457);
        EXPECT_EQ(m.Planet(), "Neptune");
        EXPECT_EQ(m.CurPeriod(), "Jupiter");
        EXPECT_EQ(m.SpreadType(), sp7Day);
        EXPECT_EQ(positions(m), (Cards{51, 4, 16, 29, 18, 52, 10, 2, 44, 31, 41, 19, 20}));
        EXPECT_EQ(verticals(m), (Cards{50, 33, 22, 42, 39, 41, 52}));
        EXPECT_EQ(m.NepDate(), "2/24/2000");
    }
}

// At age 89 the natural order is back, so 6D in slot 32 has 31 before it and 33..44 after it. Age
// 90 is one quadration further and equals age 0, which is why the life and yearly-at-0 rows agree.
// In the spiritual row Env 22 is the slot 6D takes in the life spread, and Dis 42 is the card the
// life spread has in slot 32.
TEST(Reading, OtherSpreadsOfTheSixOfDiamonds)
{
    struct Row {
        const char* name;
        const char* today;
        TSpreadType type;
        int qAge;
        Cards positions;
        int lr, env, dis;
        // clang-format off
    } rows[] = {
        {"spiritual", "2/21/2000", spSpiritual, 89, {31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44}, 33, 22, 42},
        {"life", "2/21/2000", spLife, 90, {21, 43, 10, 36, 47, 1, 27, 38, 5, 16, 42, 9, 20}, 43, 32, 32},
        {"yearly at 0", "3/17/1972", spYearly, 0, {21, 43, 10, 36, 47, 1, 27, 38, 5, 16, 42, 9, 20}, 43, 32, 32},
        {"yearly at 27", "2/21/2000", spYearly, 27, {5, 6, 30, 41, 15, 8, 52, 31, 2, 16, 45, 51, 50}, 11, 47, 8},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi m;
        // No current date is assigned here: SetBirthday takes today, so the row's today decides
        // the age.
        prepare(m, r.today);
        m.SetBirthday("3/17/1972");
        m.SetSpreadType(r.type);
        EXPECT_EQ(m.QAge(), r.qAge);
        EXPECT_EQ(positions(m), r.positions);
        EXPECT_EQ(m.LR(), r.lr);
        EXPECT_EQ(m.Env(), r.env);
        EXPECT_EQ(m.Dis(), r.dis);
    }
}

TEST(Reading, LongRangeCardWalksSevenPlacesPerCycle)
{
    // The first seven cards are those that follow 6D (slot 22) in the life spread, slots 23..29.
    // From age 7 the count starts again next to 6D in the spread of the following seven-year
    // cycle.
    const int want[] = {43, 10, 36, 47, 1, 27, 38, 45, 14, 48, 46, 29, 6, 27};
    for (int age = 0; age < 14; ++age) {
        SCOPED_TRACE(age);
        TMagi m;
        // Today falls on the birthday itself, so the age equals the loop counter exactly. The
        // spread type is left alone, and the age is used as the quadration age directly.
        prepare(m, "3/17/" + std::to_string(1972 + age));
        m.SetBirthday("3/17/1972");
        EXPECT_EQ(m.QAge(), age);
        EXPECT_EQ(m.LR(), want[age]);
    }
}

TEST(Reading, NaturalOrderWrapsAroundBothEnds)
{
    // AH lies in slot 1, so the card before it is the one in slot 52. KS lies in slot 52, so the
    // twelve cards after it start again at 1. KS also keeps slot 52 in the life spread, hence 52
    // for both Env and Dis.
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("12/30/1980"); // AH
    m.SetSpreadType(spSpiritual);
    EXPECT_EQ(m.Moon(), 52);
    m.SetBirthday("1/1/1980"); // KS
    m.SetSpreadType(spSpiritual);
    EXPECT_EQ(positions(m), (Cards{51, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(m.Env(), 52);
    EXPECT_EQ(m.Dis(), 52);
}

TEST(Dispatch, QuadrationAgeOfEachSpreadType)
{
    struct Row {
        TSpreadType type;
        int qAge;
        const char* mercury;
        // clang-format off
    } rows[] = {
        {spYearly, 27, "3/17/1999"}, {sp7Year, 3, "3/17/1993"}, {spLife, 90, "3/17/1972"},
        {sp7Week, 208, "2/11/2000"}, {sp7Day, 1457, "2/18/2000"}, {spSpiritual, 89, "3/17/1972"},
    };
    // clang-format on
    TMagi m;
    // One engine goes through all the types, so each assignment must replace the age and dates
    // left by the previous type.
    designTimeReading(m);
    // Seven-year: 27 / 7 = 3 whole cycles, so Mercury starts 21 years after 1972. Seven-week:
    // 10202 / 49 = 208 whole cycles, which ends 10 days before 2/21/2000. Life and spiritual have
    // the fixed ages 90 and 89 and start at birth.
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.type));
        m.SetSpreadType(r.type);
        EXPECT_EQ(m.QAge(), r.qAge);
        EXPECT_EQ(m.MerDate(), r.mercury);
    }
}

TEST(Dispatch, Significators)
{
    struct Row {
        const char* birthday;
        TSignificator card;
        bool scorpioMars;
        int want;
        // clang-format off
    } rows[] = {
        {"3/17/1972", sBC, false, 32}, {"3/17/1972", sJ, false, 37}, {"3/17/1972", sQ, false, 38},
        {"3/17/1972", sK, false, 39},  {"3/17/1972", sPR, false, 38}, {"10/25/1980", sPR, false, 0},
        {"10/25/1980", sPR, true, -1}, {"12/21/1990", sJ, false, 11}, {"10/12/1990", sJ, false, 24},
        {"5/9/1990", sJ, false, 37},   {"1/4/1990", sJ, false, 50},
    };
    // clang-format on
    for (const Row& r : rows) {
        // A court significator is the jack, queen or king of the birth card's own suit: 32 is a
        // diamond, so 37, 38 and 39. The last four rows are the tens of the four suits, where the
        // jack is the very next card.
        SCOPED_TRACE(std::string(r.birthday) + " " + std::to_string(r.card));
        TMagi m;
        prepare(m, "6/1/2010");
        m.SetBirthday(r.birthday);
        // Must come after the birthday, which clears this flag, and before SetCard, which uses it
        // to choose between the two ruling cards.
        m.SetScorpioMars(r.scorpioMars);
        m.SetCard(r.card);
        // Two of the expected values are markers: 0 stands for the engine's own first ruling card
        // and -1 for its second.
        int want = r.want == 0 ? m.PRCard() : r.want == -1 ? m.PRCard2() : r.want;
        EXPECT_EQ(m.CurCard(), want);
    }
}

TEST(Dispatch, EveryComputingAssignmentRunsTheReadingAgain)
{
    TMagi m;
    designTimeReading(m);
    std::string path = VerticleFile::shipped().writeTo(tempPath("missing-later"));
    // Setting the path does not read the file, so it can be removed afterwards. Each later throw
    // then shows that the assignment tried to read it again.
    m.SetDataFile(path);
    std::remove(path.c_str());
    EXPECT_THROW(m.SetSpreadType(sp7Day), platform::EInOutError);
    EXPECT_THROW(m.SetCard(sBC), platform::EInOutError);
    EXPECT_THROW(m.SetDayCardMethod(dcmQuadrate), platform::EInOutError);
    EXPECT_THROW(m.SetCurDate("2/21/2000"), platform::EInOutError);
}

// A hold keeps the table read by its first computation, for every engine on that file, and
// only while it lives; a file that failed is read again, and fails again, at each computation.
TEST(DataFileHold, ReadsEachFileOnceWhileItLives)
{
    TMagi m;
    designTimeReading(m);
    const std::string path = VerticleFile::shipped().writeTo(tempPath("held.DTA"));
    m.SetDataFile(path);
    {
        const magi::DataFileHold hold;
        // The first computation under the hold, which reads the intact file.
        m.SetSpreadType(spYearly);
        // Damages the file behind the held table. From here on, a computation that succeeds has
        // used the table in memory, and one that reads the file throws.
        VerticleFile::shipped().withField(1, 1, 0).writeTo(path);
        // The copy has the same path, so it must find the same table: the hold works per file, not
        // per engine.
        TMagi copy = m;
        EXPECT_NO_THROW(copy.SetSpreadType(sp7Day));
        EXPECT_NO_THROW(m.SetCard(sBC));
        {
            // Ends at once. If the end of an inner hold dropped the table, the next assignment
            // would meet the damaged file.
            const magi::DataFileHold nested;
        }
        EXPECT_NO_THROW(m.SetCard(sBC)) << "the inner hold's end keeps the outer one's table";
    }
    EXPECT_THROW(m.SetCard(sBC), EVerticalDataError) << "the hold's end forgets the table";

    std::remove(path.c_str());
    // A failed read must not be remembered. The file is missing at first, then written, then
    // removed again after one good read, all under this one hold.
    const magi::DataFileHold hold;
    EXPECT_THROW(m.SetCard(sBC), platform::EInOutError);
    VerticleFile::shipped().writeTo(path);
    EXPECT_NO_THROW(m.SetCard(sBC)) << "a file that failed is read again";
    std::remove(path.c_str());
    EXPECT_NO_THROW(m.SetCard(sBC)) << "and is kept once it reads";
}

TEST(Properties, PlainAssignmentsOnlyStore)
{
    // The plain setters change their own value and leave the reading as it was. Age becomes 99
    // while CurAge, which the reading computed, stays 27.
    TMagi m;
    designTimeReading(m);
    Cards before = positions(m);
    m.SetBC(7);
    m.SetAge(99);
    m.SetQAge(3);
    EXPECT_EQ(m.BC(), 7);
    EXPECT_EQ(m.Age(), 99);
    EXPECT_EQ(positions(m), before);
    EXPECT_EQ(m.CurAge(), 27);
    EXPECT_EQ(m.LR(), 17);
}

TEST(Birthday, InvalidOrEmptyTextChangesNothing)
{
    TMagi m;
    designTimeReading(m);
    std::vector<std::pair<std::string, std::string>> messages;
    m.SetOnInvalidDate(
        [&](const std::string& a, const std::string& b) { messages.emplace_back(a, b); });
    Cards before = positions(m);
    // Dates that do not exist, two-digit years, other separators and blanks are each refused with
    // one message. The whole previous reading stays, including the current date that a valid
    // birthday would have reset.
    for (const char* bad :
         {"2/30/2000", "   ", "4/31/1980", "13/1/1980", "3/17/72", "3-17-1972", "abc"}) {
        SCOPED_TRACE(bad);
        m.SetBirthday(bad);
        EXPECT_EQ(m.Birthday(), "3/17/1972");
        EXPECT_EQ(m.CurDate(), "2/21/2000");
        EXPECT_EQ(positions(m), before);
    }
    // Asserted, not just expected, because the next lines index into the list.
    ASSERT_EQ(messages.size(), 7u);
    EXPECT_EQ(messages[0].first, "Invalid or No Date.");
    EXPECT_EQ(messages[0].second, "Please enter a valid Date");
    // Empty text is ignored without a message, unlike the text of three spaces above.
    m.SetBirthday("");
    EXPECT_EQ(messages.size(), 7u);
    EXPECT_EQ(m.Birthday(), "3/17/1972");
}

TEST(Birthday, ResetsCurrentDateToToday)
{
    TMagi m;
    designTimeReading(m);
    // Surrounding spaces and a leading zero are accepted, and the text is kept exactly as typed.
    m.SetBirthday(" 03/17/1972 ");
    EXPECT_EQ(m.Birthday(), " 03/17/1972 ");
    EXPECT_EQ(m.CurDate(), "6/1/2010");
    EXPECT_EQ(m.BC(), 32);
}

TEST(CurDate, BoundsAndErrors)
{
    TMagi m;
    prepare(m, "6/1/2010");
    m.SetBirthday("3/17/1972");
    // One day before birth: no error, and the current date is today. The day of birth itself is
    // the earliest date accepted, at age 0.
    m.SetCurDate("3/16/1972");
    EXPECT_EQ(m.CurDate(), "6/1/2010");
    m.SetCurDate("3/17/1972");
    EXPECT_EQ(m.CurDate(), "3/17/1972");
    EXPECT_EQ(m.CurAge(), 0);
    // Unlike SetBirthday, SetCurDate throws on an invalid date. The try block is there to check
    // the message as well as the type.
    try {
        m.SetCurDate("2/30/2000");
        FAIL() << "no error";
    } catch (const platform::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'2/30/2000' is not a valid date");
    }
    EXPECT_EQ(m.CurDate(), "3/17/1972");

    // Without a birthday there is no reading to compute, and choosing a spread throws.
    TMagi fresh;
    prepare(fresh, "6/1/2010");
    EXPECT_THROW(fresh.SetSpreadType(spYearly), platform::EConvertError);
}

TEST(Ages, LeapDayBirthdaysAndFutureBirths)
{
    struct Row {
        const char* birthday;
        const char* today;
        int age;
        // clang-format off
    } rows[] = {
        {"2/29/1972", "2/27/2000", 27}, {"2/29/1972", "2/28/2000", 28}, {"2/29/1972", "2/28/2001", 29},
        {"3/17/1972", "2/21/2000", 27}, {"3/17/1972", "3/17/2000", 28}, {"6/1/2030", "2/21/2000", -31},
    };
    // clang-format on
    for (const Row& r : rows) {
        // Someone born on 2/29 turns a year older on 2/28, in leap years too: 27 on 2/27/2000 and
        // 28 a day later. A birth still to come gives a negative age rounded down: a little over
        // 30 years ahead is -31.
        SCOPED_TRACE(std::string(r.birthday) + " on " + r.today);
        TMagi m;
        prepare(m, r.today);
        m.SetBirthday(r.birthday);
        EXPECT_EQ(m.CurAge(), r.age);
        EXPECT_EQ(m.Age(), r.age);
    }
}

TEST(Ruler, PlanetsAtTheCuspBoundaries)
{
    struct Row {
        int month, day;
        const char* planet; // "?" when the question is asked
        // clang-format off
    } rows[] = {
        {1, 20, "Saturn"}, {1, 21, "?"},      {1, 22, "Uranus"},  {2, 19, "Uranus"}, {2, 20, "?"},
        {2, 21, "Neptune"}, {3, 19, "Neptune"}, {3, 21, "?"},     {3, 22, "Mars"},   {4, 20, "?"},
        {4, 22, "Venus"},  {5, 19, "Venus"},  {5, 20, "?"},       {5, 22, "?"},      {5, 23, "Mercury"},
        {6, 21, "Mercury"}, {6, 22, "?"},     {6, 23, "Moon"},    {7, 22, "Moon"},   {7, 23, "?"},
        {7, 24, "Sun"},    {8, 21, "Sun"},    {8, 23, "?"},       {8, 24, "Mercury"}, {9, 21, "Mercury"},
        {9, 22, "?"},      {9, 24, "Venus"},  {10, 22, "Venus"},  {10, 24, "?"},     {10, 25, "Pluto"},
        {11, 21, "Pluto"}, {11, 23, "?"},     {11, 24, "Jupiter"}, {12, 20, "Jupiter"}, {12, 22, "?"},
        {12, 23, "Saturn"}, {12, 31, "Saturn"},
    };
    // clang-format on
    for (const Row& r : rows) {
        std::string date = std::to_string(r.month) + "/" + std::to_string(r.day) + "/1990";
        SCOPED_TRACE(date);
        TMagi m;
        prepare(m, "6/1/2010");
        int asked = 0;
        // Counts the question and answers 0, the first sign. The planet on a cusp day depends on
        // that answer, so the rows marked "?" check only that the question came exactly once.
        m.SetOnCuspQuestion([&](const std::string&, const std::string&) { return ++asked, 0; });
        m.SetBirthday(date);
        EXPECT_EQ(asked, std::string(r.planet) == "?" ? 1 : 0);
        if (std::string(r.planet) != "?") {
            EXPECT_EQ(m.Planet(), r.planet);
        }
    }
}

// The question a window asks before any reading: is there a cusp to choose on that day?
// The engine checks its invariants in every build, the tested one included.
TEST(RulerDeathTest, ADayThatIsNoneStopsTheEngine)
{
    // The call must end the process, so it runs in a child process, whose error output has to
    // contain "ok". A month_day without a year still allows February 29, which is why the test
    // takes 30.
    EXPECT_DEATH(magi::cuspSigns(std::chrono::February / 30), "ok");
}

TEST(Ruler, CuspDatesKnownWithoutAReading)
{
    using std::chrono::month_day;
    struct Row {
        const char* name;
        month_day day;
        std::optional<magi::CuspSigns> signs;
        // clang-format off
    } rows[] = {
        {"before January's cusp",  month_day{std::chrono::January / 20},  std::nullopt},
        {"January's cusp",         month_day{std::chrono::January / 21},  magi::CuspSigns{"Capricorn", "Aquarius"}},
        {"after January's cusp",   month_day{std::chrono::January / 22},  std::nullopt},
        {"February's cusp",        month_day{std::chrono::February / 20}, magi::CuspSigns{"Aquarius", "Pisces"}},
        {"leap day",               month_day{std::chrono::February / 29}, std::nullopt},
        {"March's first cusp day", month_day{std::chrono::March / 20},    magi::CuspSigns{"Pisces", "Aries"}},
        {"March's last cusp day",  month_day{std::chrono::March / 21},    magi::CuspSigns{"Pisces", "Aries"}},
        {"Libra and Scorpio",      month_day{std::chrono::October / 24},  magi::CuspSigns{"Libra", "Scorpio"}},
        {"the year's last cusp",   month_day{std::chrono::December / 22}, magi::CuspSigns{"Sagittarius", "Capricorn"}},
        {"after it",               month_day{std::chrono::December / 23}, std::nullopt},
        {"New Year's Day",         month_day{std::chrono::January / 1},   std::nullopt},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(magi::cuspSigns(r.day), r.signs);
    }

    // Every day of a leap year, against the question the engine asks and the signs it offers.
    for (platform::Date day = platform::EncodeDate(2000, 1, 1);
         day <= platform::EncodeDate(2000, 12, 31); day += std::chrono::days{1}) {
        // The year 2000 is a leap year, so 2/29 is covered as well.
        SCOPED_TRACE(platform::DateToStr(day));
        // Stays empty when the engine asks nothing, which is what cuspSigns must return for a day
        // off the cusps.
        std::optional<magi::CuspSigns> asked;
        std::string first, second;
        TMagi m;
        prepare(m, "6/1/2010");
        m.SetOnCuspQuestion([&](const std::string& a, const std::string& b) {
            first = a;
            second = b;
            asked = magi::CuspSigns{first, second};
            return 0;
        });
        m.SetBirthday(platform::DateToStr(day));
        // Splits the date to drop its year, since cuspSigns takes a month and day alone.
        const std::chrono::year_month_day ymd(day);
        EXPECT_EQ(magi::cuspSigns(ymd.month() / ymd.day()), asked);
    }
}

TEST(Ruler, RulingCardsOfTheWorkedExamples)
{
    struct Row {
        const char* birthday;
        int answer;
        const char* planet;
        int prCard;
        int prCard2; // 0: not checked
    } rows[] = {
        {"3/17/1972", 0, "Neptune", 38, 0}, {"1/1/1980", 0, "Saturn", 18, 0},
        {"10/23/1980", 0, "Venus", 34, 0},  {"10/23/1980", 1, "Pluto", 18, 52},
        {"7/1/1980", 0, "Moon", 29, 0},     {"7/30/1980", 0, "Sun", 11, 0},
        {"1/21/1980", 0, "Saturn", 1, 0},   {"1/21/1980", 1, "Uranus", 27, 0},
        {"12/31/1980", 0, "Saturn", 53, 0},
    };
    // The ruling cards can be counted from the birth card in the life spread, where Mercury is one
    // place after it. For 3/17, 6D is in slot 22 and Neptune, seven on, is slot 29, QD (38). For
    // 10/23, QH is in slot 49: Pluto, eight on, wraps to slot 5 (18), and the second card, three
    // on, is slot 52 (52). The Moon is one place back and the Sun the birth card itself.
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.birthday) + " answer " + std::to_string(r.answer));
        TMagi m;
        prepare(m, "6/1/2010");
        m.SetOnCuspQuestion([&](const std::string&, const std::string&) { return r.answer; });
        // Set before the birthday so that the check below can see the birthday clear it.
        m.SetScorpioMars(true);
        m.SetBirthday(r.birthday);
        EXPECT_EQ(m.Planet(), r.planet);
        EXPECT_EQ(m.PRCard(), r.prCard);
        EXPECT_EQ(m.PRCardStr(), magi::shortName(r.prCard));
        EXPECT_FALSE(m.ScorpioMars());
        if (r.prCard2 != 0) {
            EXPECT_EQ(m.PRCard2(), r.prCard2);
            EXPECT_EQ(m.PRCard2Str(), magi::shortName(r.prCard2));
        }
    }
}

TEST(Ruler, CuspQuestionOffersBothSignsEveryTimeAndKeepsPlutoSecondCard)
{
    TMagi m;
    prepare(m, "6/1/2010");
    std::vector<std::pair<std::string, std::string>> asked;
    m.SetOnCuspQuestion([&](const std::string& a, const std::string& b) {
        asked.emplace_back(a, b);
        return 1;
    });
    // The same birthday twice asks twice: an earlier answer is not reused.
    m.SetBirthday("10/23/1980");
    m.SetBirthday("10/23/1980");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], (std::pair<std::string, std::string>{"Libra", "Scorpio"}));
    EXPECT_EQ(m.PRCard2(), 52);
    m.SetBirthday("3/17/1972"); // not Pluto: the second card stays
    EXPECT_EQ(m.PRCard2(), 52);
    EXPECT_EQ(m.PRCard2Str(), "KS");

    TMagi untouched; // no handler: the first sign, as a dialog closed untouched
    prepare(untouched, "6/1/2010");
    untouched.SetBirthday("10/23/1980");
    EXPECT_EQ(untouched.Planet(), "Venus");
}

TEST(Ruler, SuppliedRulerIsLeftAlone)
{
    TMagi m;
    prepare(m, "6/1/2010");
    // The flag must be set before the birthday, or the birthday would work out its own ruler.
    // 10/23 is a cusp day, so the missing question also shows that the step was skipped, as does
    // ScorpioMars staying set.
    m.SetRulerSupplied(true);
    m.SetPlanet("Mars");
    m.SetPRCard(5);
    m.SetPRCard2(6);
    m.SetScorpioMars(true);
    int asked = 0;
    m.SetOnCuspQuestion([&](const std::string&, const std::string&) { return ++asked; });
    m.SetBirthday("10/23/1980");
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(m.Planet(), "Mars");
    EXPECT_EQ(m.PRCard(), 5);
    EXPECT_EQ(m.PRCard2(), 6);
    EXPECT_TRUE(m.ScorpioMars());
}

// Every damaged file fails the reading with its own error and message, and leaves every card
// of the reading before it, whichever spread asks.
TEST(DataFile, FailuresKeepThePreviousReading)
{
    using Error = support::DamagedDataFile::Error;
    for (const support::DamagedDataFile& damaged : support::damagedDataFiles()) {
        // Entries without an error have nothing to check here.
        if (damaged.error == Error::None)
            continue;
        for (const TSpreadType spread : {spYearly, sp7Day}) {
            SCOPED_TRACE(std::string(damaged.name) + ", spread " + std::to_string(int(spread)));
            TMagi m;
            designTimeReading(m);
            const std::string path = tempPath("damaged.DTA");
            // Removes the file of the previous round. An entry without a file stands for a missing
            // one, and a leftover would hide that.
            std::remove(path.c_str());
            if (damaged.file)
                damaged.file->writeTo(path);
            m.SetDataFile(path);
            // Two kinds of failure are told apart: a file that cannot be read, with a fixed
            // message, and a record with bad contents, whose message starts with the path.
            try {
                m.SetSpreadType(spread);
                ADD_FAILURE() << "no error";
            } catch (const platform::EInOutError& e) {
                EXPECT_EQ(damaged.error, Error::InOut);
                EXPECT_EQ(e.what(), damaged.message);
            } catch (const EVerticalDataError& e) {
                EXPECT_EQ(damaged.error, Error::Slot);
                const std::string text = e.what();
                // Checks the start and the end of the message and leaves the record number between
                // them open.
                EXPECT_EQ(text.find(path + ": record "), 0u) << text;
                EXPECT_TRUE(text.ends_with(damaged.message)) << text;
            }
            // Nothing of the failed computation may show: a failure halfway must not leave new
            // cards beside old ones.
            EXPECT_EQ(positions(m), (Cards{51, 4, 16, 29, 18, 52, 10, 2, 44, 31, 41, 19, 20}));
            EXPECT_EQ(verticals(m), (Cards{50, 33, 22, 42, 39, 41, 52}));
            EXPECT_EQ(m.LR(), 17);
            EXPECT_EQ(m.CurPeriod(), "Jupiter");
        }
    }
}

TEST(Vertical, NeptuneClearedWhenAbsentOrEqualToDirectNeptune)
{
    TMagi m;
    designTimeReading(m);
    // A precondition: the card must be present at first, or finding 0 later would prove nothing.
    ASSERT_EQ(m.VNep(), 52);
    m.SetSpreadType(spSpiritual); // 6D in slot 32, column 4: no crown card above it
    EXPECT_EQ(m.VNep(), 0);

    // A record whose Neptune slot is the direct Neptune's own slot (s + 7).
    m.SetDataFile(VerticleFile::shipped().withField(47, 7, 54).writeTo(tempPath("nep.DTA")));
    // 6D lies in slot 47 here, so its direct Neptune is slot 54, the copy of slot 2, which holds
    // card 2. The changed record points the vertical Neptune at the same slot, and the duplicate
    // is cleared to 0.
    m.SetSpreadType(sp7Day);
    EXPECT_EQ(m.Nep(), 2);
    EXPECT_EQ(m.VNep(), 0);
}

TEST(Joker, BirthCardAndCourtLookupsGiveTheJokerEverywhere)
{
    TMagi m;
    // Today is also a 12/31, so the current day's own card is the joker as well, which the day
    // card checks below rely on.
    prepare(m, "12/31/2010");
    m.SetBirthday("12/31/1980");
    EXPECT_EQ(m.PRCard(), 53);
    EXPECT_EQ(m.PRCardStr(), "JOK");
    for (TSignificator card : {sBC, sJ, sQ, sK, sPR}) {
        SCOPED_TRACE(int(card));
        m.SetCard(card);
        EXPECT_EQ(m.CurCard(), 53);
        // Parentheses matter here: this is thirteen copies of 53, while braces would make a list
        // of the two numbers 13 and 53.
        EXPECT_EQ(positions(m), Cards(13, 53));
        EXPECT_EQ(verticals(m), Cards(7, 53));
        EXPECT_EQ(m.LR(), 53);
        EXPECT_EQ(m.Env(), 53);
        EXPECT_EQ(m.Dis(), 53);
    }
    m.SetCard(sBC);
    m.SetSpreadType(sp7Day);
    EXPECT_EQ(m.CurDayCard(), 53);
    m.SetDayCardMethod(dcmCombination); // the joker on the joker's own day
    // 53 + 53 = 106, and taking off 52 twice leaves 2.
    EXPECT_EQ(m.CurDayCard(), 2);
    m.SetDayCardMethod(dcmSolar);
    EXPECT_EQ(m.CurDayCard(), 53);
}

TEST(FutureBirth, SpreadRepeatsEveryNinetyAgesAndCalendarsStayDefined)
{
    TMagi future, past;
    prepare(future, "2/21/2000");
    prepare(past, "2/21/2000");
    future.SetBirthday("6/1/2030"); // age -31
    past.SetBirthday("6/1/1940");   // age 59 = -31 + 90
    ASSERT_EQ(future.QAge(), -31);
    ASSERT_EQ(past.QAge(), 59);
    // -31 and 59 are 90 apart, so their spreads are the same.
    EXPECT_EQ(positions(future), positions(past));
    // Only the range is checked, because the long range card need not match: it follows seven-year
    // cycles, and -31 is in cycle -5 while 59 is in cycle 8.
    EXPECT_GE(future.LR(), 1);
    EXPECT_LE(future.LR(), 52);
    for (TSpreadType type : {sp7Year, sp7Week, sp7Day, spLife, spSpiritual}) {
        SCOPED_TRACE(int(type));
        future.SetSpreadType(type);
        for (int card : positions(future)) {
            EXPECT_GE(card, 1);
            EXPECT_LE(card, 52);
        }
    }
    future.SetSpreadType(sp7Day);
    // Seven-day starts surround the current date with floor arithmetic too.
    platform::Date mercury = day(future.MerDate());
    EXPECT_LE(mercury, day("2/21/2000"));
    // The two checks together place the current date inside the week that starts on Mercury's day.
    // Rounding toward zero instead of down would start that week after the current date.
    EXPECT_GT(mercury + std::chrono::days{7}, day("2/21/2000"));
}

TEST(LongLife, SevenWeekCalendarPastEightyNineYearsAndRangeRefusal)
{
    TMagi m;
    prepare(m, "6/1/1995");
    m.SetBirthday("1/1/1900");
    m.SetSpreadType(sp7Week);
    // 34849 days lived, more than a 16-bit count holds: 711 whole cycles of 49 days.
    EXPECT_EQ(m.QAge(), 711);
    // 711 * 49 = 34839 days, which leaves 10, and 10 days before 6/1/1995 is 5/22.
    EXPECT_EQ(m.MerDate(), "5/22/1995");
    platform::Date mercury = day(m.MerDate());
    EXPECT_LE(mercury, day("6/1/1995"));
    EXPECT_GT(mercury + std::chrono::days{49}, day("6/1/1995"));
    EXPECT_EQ((mercury - day("1/1/1900")).count() % 7, 0);

    TMagi old;
    prepare(old, "6/1/1995");
    old.SetBirthday("1/1/1300");
    // The yearly spread copes with 695 years. The seven-day spread would need over 36000 weekly
    // cycles and is refused with an exception, which leaves the earlier reading in place.
    EXPECT_EQ(old.QAge(), 695);
    int lr = old.LR();
    EXPECT_THROW(old.SetSpreadType(sp7Day), EReadingRangeError);
    EXPECT_EQ(old.LR(), lr);
}

// The literal quadration, repeated as often as the age says, is the reference; the positions
// are read off its spread here, apart from the engine's own placing.
TEST(FastSpread, MatchesLiteralQuadrationForEveryAgeAndSignificator)
{
    // C++ division rounds toward zero, but the cycles need rounding down: -1 must give -1, not 0.
    // Adding 6 before dividing does this: -8 gives -(14 / 7) = -2, and -7 gives -(13 / 7) = -1.
    auto floorDiv7 = [](long a) { return a >= 0 ? a / 7 : -((-a + 6) / 7); };

    TMagi m;
    m.SetDataFile(contentFile("Verticle.DTA"));
    // Runs from below zero to far past 90, so both negative ages and many repeats of the cycle are
    // compared. The reference spreads are laid once per age, outside the card loop, because laying
    // them is the slow part.
    for (long age = -200; age <= 2000; ++age) {
        auto spread = literalSpread(int(age));
        long w = floorDiv7(age);
        // Lies in 0..6 for negative ages too: age -31 gives w = -5 and r = 4.
        long r = age - 7 * w;
        auto cycle = literalSpread(int(w));
        for (int card = 1; card <= 52; ++card) {
            m.SetCurCard(std::int16_t(card));
            MagiInternals::computeSpread(m, int(age));
            // Both searches end, since each of the 52 cards occurs in slots 1..52. The reads after
            // them reach at most slot 52 + 12 = 64, within the repeated slots.
            int s = 1, sc = 1;
            while (spread[s] != card)
                ++s;
            while (cycle[sc] != card)
                ++sc;
            // The card before slot 1 is taken from slot 52, because index 0 holds no card. The
            // long range card comes from the cycle's spread, r + 1 places after the significator.
            if (m.Mer() != spread[s + 1] || m.K() != spread[s + 12] ||
                m.LR() != cycle[sc + r + 1] || m.Moon() != spread[s == 1 ? 52 : s - 1]) {
                FAIL() << "age " << age << " card " << card;
            }
        }
    }
}

TEST(FastSpread, LiteralModeGivesTheSameReading)
{
    TMagi fast, slow;
    computedDesignTimeReading(fast);
    // Must be set before the assignments, since they compute at once. This compares complete
    // readings made through the public setters, verticals included, where the test above compares
    // selected cards of the spread.
    MagiInternals::setLiteralQuadration(slow, true);
    computedDesignTimeReading(slow);
    EXPECT_EQ(positions(slow), positions(fast));
    EXPECT_EQ(verticals(slow), verticals(fast));
    EXPECT_EQ(slow.LR(), fast.LR());
    EXPECT_EQ(slow.Env(), fast.Env());
    EXPECT_EQ(slow.Dis(), fast.Dis());
}
