// SPDX-License-Identifier: MIT
// Two people's connections against places worked out by hand from the life spread (the table in
// EngineTests' deck test and the shipped vertical data file), and the pair reading in words.

// own
#include "Connections.h"
#include "EngineFixture.h"
#include "Reading.h"
#include "WrittenPair.h"

// Std
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using magi::Connections;
using magi::PersonCards;

struct Born {
    const char* birthday;
    bool secondSign = false;
};

PersonCards person(Born b, const char* on = "6/1/2010")
{
    return magi::readPerson(b.birthday, day(on), contentFile("Verticle.DTA"), b.secondSign);
}

// "Second BirthCard life Ven 10H": whose card, which, in which spread, the place and the card.
std::string row(const magi::Connection& c)
{
    std::string text = c.whose == magi::Whose::First ? "First" : "Second";
    text += c.kind == magi::CardKind::BirthCard ? " BirthCard " : " RulingCard ";
    text += c.spread == spLife ? "life " : "yearly ";
    text += std::string(magi::info(c.position).key) + " " + std::string(magi::shortName(c.card));
    if (c.spread == spYearly)
        text += " " + platform::DateToStr(c.from) + "-" + platform::DateToStr(c.to);
    return text;
}

std::vector<std::string> rows(const Connections& c)
{
    std::vector<std::string> out;
    for (const magi::Connection& x : c.connections)
        out.push_back(row(x));
    return out;
}

std::vector<std::string> shared(const Connections& c)
{
    constexpr const char* kinds[] = {"SameBirthCard", "BirthCardRules", "SameRulingCard",
                                     "SameSuit", "SameRank"};
    std::vector<std::string> out;
    for (const magi::Shared& s : c.shared) {
        std::string text =
            std::string(kinds[std::size_t(s.kind)]) + " " + std::string(magi::shortName(s.card));
        if (s.kind == magi::SharedKind::BirthCardRules)
            text += s.whose == magi::Whose::First ? " First" : " Second";
        out.push_back(text);
    }
    return out;
}

const magi::ReadingTexts& readingTexts()
{
    static const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(PELLORA_CONTENT_DIR);
    if (!loaded)
        throw std::runtime_error(loaded.error);
    return *loaded.texts;
}

const magi::PairTexts& pairTexts()
{
    static const magi::PairTexts::Loaded loaded = magi::PairTexts::load(PELLORA_CONTENT_DIR);
    if (!loaded)
        throw std::runtime_error(loaded.error);
    return *loaded.texts;
}

std::size_t words(const std::string& text)
{
    std::size_t n = 0;
    bool in = false;
    for (char c : text) {
        n += c != ' ' && !in;
        in = c != ' ';
    }
    return n;
}

} // namespace

// Life spread slots (the deck test's table): 3/17 is 6D in slot 22, 10/25 10H in 24, 1/15 QD in
// 29, 10/23 QH in 49, 1/19 8D in 51, 2/29 9C in 12, 2/19 6D again. The places are the slots
// after the Birth Card (Moon the one before), the verticals the data file's record of its slot.
TEST(Connections, LifelongPlacesAsWorkedOutByHand)
{
    struct Row {
        const char* name;
        Born first, second;
        std::vector<std::string> connections;
        std::vector<std::string> shared;
    } table[] = {
        // clang-format off
        {"Scorpio with Pluto's two ruling cards", {"3/17/1972"}, {"10/25/1980"},
         {"Second BirthCard life Ven 10H", "Second RulingCard life CL 3S",
          "Second RulingCard life Sat AH", "First RulingCard life Sat QD"}, {}},
        {"one card in two places, a vertical among them", {"3/17/1972"}, {"1/15/1985"},
         {"Second BirthCard life Nep QD", "Second BirthCard life VUra QD",
          "First BirthCard life VMer 6D", "Second RulingCard life K 7C"},
         {"BirthCardRules QD Second", "SameSuit 6D"}},
        {"the same Birth Card", {"3/17/1972"}, {"2/19/1990"},
         {"Second RulingCard life Ura AD", "First RulingCard life Nep QD",
          "First RulingCard life VUra QD"},
         {"SameBirthCard 6D"}},
        {"29 February", {"3/17/1972"}, {"2/29/1972"}, {"First BirthCard life CL 6D"}, {}},
        {"no connection", {"3/17/1972"}, {"8/4/1969"}, {}, {"SameSuit 6D"}},
        {"cusp on the first side, first sign", {"10/23/1980", false}, {"1/19/1990"},
         {"Second BirthCard life Ven 8D", "Second RulingCard life Nep 10S"},
         {"BirthCardRules 8D Second"}},
        {"cusp on the first side, second sign", {"10/23/1980", true}, {"1/19/1990"},
         {"Second BirthCard life Ven 8D", "Second RulingCard life Nep 10S",
          "First RulingCard life Ura 5C", "First RulingCard life Mer KS"}, {}},
        {"cusp on the second side, first sign", {"1/19/1990"}, {"10/23/1980", false},
         {"First BirthCard life Ven 8D", "First RulingCard life Nep 10S"},
         {"BirthCardRules 8D First"}},
        {"cusp on the second side, second sign", {"1/19/1990"}, {"10/23/1980", true},
         {"First BirthCard life Ven 8D", "Second RulingCard life Ura 5C",
          "Second RulingCard life Mer KS", "First RulingCard life Nep 10S"}, {}},
        {"the joker first", {"12/31/1980"}, {"3/17/1972"}, {}, {}},
        {"the joker second", {"3/17/1972"}, {"12/31/1980"}, {}, {}},
        {"two jokers", {"12/31/1980"}, {"12/31/1975"}, {}, {"SameBirthCard JOK"}},
        // clang-format on
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.name);
        const PersonCards first = person(r.first), second = person(r.second);
        const Connections life = magi::connectForLife(first, second);
        EXPECT_EQ(rows(life), r.connections);
        EXPECT_EQ(shared(life), r.shared);
        EXPECT_EQ(life.lifelong(), r.connections.size());
        EXPECT_EQ(life.firstJoker, first.bc == magi::JOKER);
        EXPECT_EQ(life.secondJoker, second.bc == magi::JOKER);
    }
}

// This year's places with the card year's or the period's days, the last day included, as the
// engine's own periods give them: 3/17/1972's card year from 3/17/2000 has Venus from 5/9.
TEST(Connections, ThisYearFollowsLifelongWithItsDays)
{
    struct Row {
        Born first, second;
        const char* on;
        std::vector<std::string> yearly;
    } table[] = {
        // clang-format off
        {{"3/17/1972"}, {"10/25/1980"}, "1/1/2001",
         {"Second BirthCard yearly Mer 10H 3/17/2000-5/8/2000",
          "First BirthCard yearly LR 6D 10/25/2000-10/24/2001"}},
        {{"3/17/1972"}, {"10/25/1980"}, "6/1/2010", {}},
        // Before the second person's birth only the first one's year is read.
        {{"3/17/1972"}, {"10/25/1980"}, "1/1/1975", {}},
        {{"3/17/1972"}, {"10/25/1980"}, "1/1/1977",
         {"Second BirthCard yearly Env 10H 3/17/1976-3/16/1977"}},
        {{"12/31/1980"}, {"3/17/1972"}, "1/1/2001", {}},
        // clang-format on
    };
    for (const Row& r : table) {
        SCOPED_TRACE(std::string(r.second.birthday) + " on " + r.on);
        const PersonCards first = person(r.first, r.on), second = person(r.second, r.on);
        const Connections all = magi::connect(first, second);
        std::vector<std::string> got = rows(all);
        const std::size_t lifelong = all.lifelong();
        EXPECT_EQ(rows(magi::connectForLife(first, second)),
                  std::vector<std::string>(got.begin(), got.begin() + long(lifelong)));
        EXPECT_EQ(std::vector<std::string>(got.begin() + long(lifelong), got.end()), r.yearly);
    }
    EXPECT_FALSE(person({"10/25/1980"}, "1/1/1975").year);
}

// A leap-day birth's card years join up in years with and without 29 February; on 28 February
// of a leap year the engine already reads the year that starts the next day.
TEST(Connections, LeapDayCardYearsJoinUp)
{
    for (const char* on : {"3/1/2001", "2/28/2001", "2/28/2004", "2/29/2004"}) {
        SCOPED_TRACE(on);
        const PersonCards p = person({"2/29/1972"}, on);
        ASSERT_TRUE(p.year);
        EXPECT_LE(p.year->begin, day(on) + std::chrono::days{1});
        EXPECT_GT(p.year->end, day(on));
        const PersonCards next = person({"2/29/1972"}, platform::DateToStr(p.year->end).c_str());
        EXPECT_EQ(next.year->begin, p.year->end);
    }
}

// One person against many: the data file read once, every person once, strongest first.
TEST(Connections, ManyAreComparedStrongestFirst)
{
    const magi::DataFileHold hold;
    const PersonCards me = person({"3/17/1972"});
    const std::vector<PersonCards> others = {person({"8/4/1969"}), person({"2/19/1990"}),
                                             person({"1/15/1985"}), person({"12/31/1980"}),
                                             person({"10/25/1980"})};
    std::vector<std::size_t> order;
    for (const magi::Comparison& c : magi::compareWithMany(me, others)) {
        order.push_back(c.index);
        EXPECT_EQ(rows(c.connections), rows(magi::connectForLife(me, others[c.index])));
    }
    // Three Birth Card connections, one, none with three ruling ones, then nothing at all.
    EXPECT_EQ(order, (std::vector<std::size_t>{2, 4, 1, 0, 3}));
}

TEST(WrittenPair, TellsEveryConnectionWithTheOtherNamed)
{
    const PersonCards nell = person({"3/17/1972"}, "1/1/2001"),
                      ivo = person({"10/25/1980"}, "1/1/2001");
    const Connections c = magi::connect(nell, ivo);
    const magi::WrittenReading w =
        magi::writePair(nell, ivo, c, readingTexts(), pairTexts(), "Nell", "Ivo");
    EXPECT_EQ(w.title, "Nell and Ivo");
    const std::string text = magi::plainText(w, 1000);
    for (const char* told :
         {"Ivo's Birth Card, the Ten of Hearts, in Nell's life spread: Venus card.",
          "Ivo's Birth Card is your Venus card:",
          "Ivo's ruling card, the Ace of Hearts, in Nell's life spread: Saturn card.",
          "Nell's ruling card, the Queen of Diamonds, in Ivo's life spread: Saturn card.",
          "Nell's Birth Card, the Six of Diamonds, in Ivo's yearly spread: Long Range card, from "
          "10/25/2000 to 10/24/2001.",
          "Your Birth Card, the Six of Diamonds, is a card of scales held level.",
          // Both directions speak to Nell: Ivo's card in her place, and hers in his.
          "Ivo's ruling card is your Saturn card: the place of lessons and of limits. Ivo may test "
          "your patience",
          "Your ruling card is Ivo's Saturn card: in Ivo's life you stand for the firm line",
          "Your Birth Card is Ivo's Long Range card in their card year: for these twelve months "
          "you carry the theme of Ivo's year.",
          // The other's Birth Card is told about, not to.
          "Ivo's Birth Card is the Ten of Hearts.\n\nSuccess with people is the promise of the "
          "Ten of Hearts."})
        EXPECT_NE(text.find(told), std::string::npos) << told;
    for (const char* never : {"The Ten of Hearts is your Birth Card", "Nell's ruling card is your",
                              "Nell may", "the first person", "the second person"})
        EXPECT_EQ(text.find(never), std::string::npos) << never;
    EXPECT_EQ(text.find('{'), std::string::npos);
    const std::string& opening = w.sections.at(0).paragraphs.at(1).text;
    EXPECT_TRUE(opening.starts_with("For life, your cards meet in four places: Ivo's Birth Card "
                                    "is Nell's Venus card"))
        << opening;
    EXPECT_LE(words(opening), 120u) << opening;
}

// Neither an empty reading nor a lone joker without a word: what the two share is still told.
TEST(WrittenPair, SaysWhyWhenNothingConnects)
{
    struct Row {
        Born first, second;
        std::vector<std::string> told;
    } table[] = {
        {{"3/17/1972"},
         {"8/4/1969"},
         {"neither of your cards lies in the other's life spread",
          "This year, neither Birth Card lies in the other's yearly spread",
          "Still, you share a suit, diamonds.", "you are both diamonds"}},
        {{"3/17/1972"},
         {"12/31/1980"},
         {"For life, the Birth Card of the person born 12/31/1980 is the Joker, which stands "
          "outside the spreads",
          "The Joker is their Birth Card", "Your Birth Cards share neither suit nor rank"}},
        {{"12/31/1980"},
         {"12/31/1975"},
         {"For life, you both hold the Joker", "The Joker is both your and their Birth Card",
          "You share the same Birth Card, the Joker."}},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.second.birthday);
        const PersonCards a = person(r.first), b = person(r.second);
        const std::string text = magi::plainText(
            magi::writePair(a, b, magi::connect(a, b), readingTexts(), pairTexts(), "", ""), 1000);
        for (const std::string& told : r.told)
            EXPECT_NE(text.find(told), std::string::npos) << told << "\n" << text;
    }
}

// Without saved names the reading speaks to the first person as "you" and names the second by
// birth date, then "they"; with one name, the other still reads right.
TEST(WrittenPair, WithoutNamesSpeaksToYouAndNamesTheOtherByBirthDate)
{
    const PersonCards nell = person({"3/17/1972"}, "1/1/2001"),
                      ivo = person({"10/25/1980"}, "1/1/2001");
    const Connections c = magi::connect(nell, ivo);
    struct Row {
        const char *first, *second;
        std::vector<std::string> told;
    } table[] = {
        {"",
         "",
         {"You, born 3/17/1972, and the person born 10/25/1980.",
          "For life, your cards meet in four places: the Birth Card of the person born 10/25/1980 "
          "is your Venus card, their ruling card is your Cosmic Lesson card",
          "and your Birth Card is their Long Range card from 10/25/2000",
          "Your ruling card, the Queen of Diamonds, in the life spread of the person born "
          "10/25/1980: Saturn card.",
          "Your ruling card is their Saturn card: in their life you stand",
          "Meet the other person with honesty"}},
        {"Nell",
         "",
         {"Nell, born 3/17/1972, and the person born 10/25/1980.",
          "Nell's ruling card, the Queen of Diamonds, in the life spread of the person born "
          "10/25/1980: Saturn card."}},
        {"",
         "Ivo",
         {"You, born 3/17/1972, and Ivo, born 10/25/1980.", "Ivo's Birth Card is your Venus card",
          "Your Birth Card is Ivo's Long Range card"}},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(std::string(r.first) + " with " + r.second);
        const std::string text = magi::plainText(
            magi::writePair(nell, ivo, c, readingTexts(), pairTexts(), r.first, r.second), 1000);
        for (const std::string& told : r.told)
            EXPECT_NE(text.find(told), std::string::npos) << told << "\n" << text;
        for (const char* never : {"first person", "second person", "You's", "you's",
                                  "born 10/25/1980's", "Ten of Hearts is your"})
            EXPECT_EQ(text.find(never), std::string::npos) << never << "\n" << text;
    }
}

// Before one person's birth only the other's yearly spread exists: the words say so.
TEST(WrittenPair, SaysWhoWasNotYetBornThisYear)
{
    struct Row {
        const char *first, *second, *on, *told;
    } table[] = {
        {"3/17/1972", "11/23/1960", "1/2/1965",
         "Nell was not yet born on this reading's date, so only Ivo's yearly spread is read this "
         "year."},
        {"11/23/1960", "3/17/1972", "1/2/1965",
         "Nell was not yet born on this reading's date, so only Ivo's yearly spread is read this "
         "year."},
        {"3/17/1972", "11/23/1980", "1/2/1965",
         "Neither of you was born yet on this reading's date, so no yearly spread is read."},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(std::string(r.first) + " with " + r.second);
        PersonCards a = person({r.first}, r.on), b = person({r.second}, r.on);
        // As the window reads them: no card year before the birth date.
        for (PersonCards* p : {&a, &b})
            if (day(r.on) < day(p->birthday.c_str()))
                p->year.reset();
        const bool nellFirst = std::string(r.first) == "3/17/1972";
        const magi::WrittenReading w =
            magi::writePair(a, b, magi::connect(a, b), readingTexts(), pairTexts(),
                            nellFirst ? "Nell" : "Ivo", nellFirst ? "Ivo" : "Nell");
        const std::string text = magi::plainText(w, 1000);
        EXPECT_NE(w.sections.at(0).paragraphs.at(1).text.find(r.told), std::string::npos) << text;
        EXPECT_NE(text.find("This year\n"), std::string::npos) << text;
    }
}

// Over many pairs: the connections of B with A are those of A with B, each seen from the other
// side, and the opening stays within about 120 words with every placeholder filled.
TEST(WrittenPair, ManyPairsReadTheSameBothWaysAndOpenBriefly)
{
    const magi::DataFileHold hold;
    const auto swapped = [](std::string row) {
        return row.starts_with("First") ? "Second" + row.substr(5) : "First" + row.substr(6);
    };
    std::uint32_t seed = 12345;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(n));
    };
    std::size_t longest = 0;
    for (int i = 0; i < 200; ++i) {
        const platform::Date base = day("1/1/1930");
        const std::string a = platform::DateToStr(base + std::chrono::days{next(30000)});
        const std::string b = platform::DateToStr(base + std::chrono::days{next(30000)});
        SCOPED_TRACE(a + " with " + b);
        const bool cuspA = next(2) == 1, cuspB = next(2) == 1;
        const PersonCards first = person({a.c_str(), cuspA}, "7/4/2012"),
                          second = person({b.c_str(), cuspB}, "7/4/2012");
        const Connections ab = magi::connect(first, second), ba = magi::connect(second, first);
        std::multiset<std::string> there, back;
        for (const std::string& r : rows(ab))
            there.insert(r);
        for (const std::string& r : rows(ba))
            back.insert(swapped(r));
        EXPECT_EQ(there, back);
        const magi::WrittenReading w = magi::writePair(first, second, ab, readingTexts(),
                                                       pairTexts(), "Nell Vostra", "Ivo Vostra");
        const std::string& opening = w.sections.at(0).paragraphs.at(1).text;
        longest = std::max(longest, words(opening));
        EXPECT_LE(words(opening), 120u) << opening;
        EXPECT_EQ(magi::plainText(w, 1000).find_first_of("{}"), std::string::npos);
    }
    EXPECT_GT(longest, 40u) << "some pair meets in several places";
}
