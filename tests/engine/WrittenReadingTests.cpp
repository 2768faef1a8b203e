// SPDX-License-Identifier: MIT
// The reading in words: told in plain words, opening with what matters on its day, following
// the calendar, each card in its own words for its place, the joker and the cusps too, six
// people's readings apart; and texts that cannot be read named precisely.

// own
#include "DayTexts.h"
#include "Reading.h"
#include "ReadingTexts.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "Watchdog.h"
#include "WrittenReading.h"

// Std
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ContentDir = PELLORA_CONTENT_DIR;

// The texts are loaded once, on first use, and the reference stays valid for the rest of the run.
// A failed load is kept as well, so each later call throws the same error and the tests that need
// the texts report the reason.
const magi::ReadingTexts& shippedTexts()
{
    static const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(ContentDir);
    if (!loaded)
        throw std::runtime_error(loaded.error);
    return *loaded.texts;
}

// The defaults let most rows give just a birthday, a date and a spread. `cusp` is the answer to
// the cusp question, 0 for the first sign and 1 for the second, and has no effect on a birthday
// off the cusps.
struct ReadingRow {
    const char* name;
    const char* birthday;
    const char* date;
    TSpreadType spread;
    TSignificator significator = sBC;
    TDayCardMethod method = dcmQuadrate;
    int cusp = 0;
};

// Sets up an engine from a row, with the reading's own date as its today. The cusp callback refers
// to the row instead of copying it, so the row must live for as long as the question can be asked.
TMagi readingOf(const ReadingRow& row)
{
    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetClock([d = platform::StrToDate(row.date)] { return d; });
    // Set ahead of the birthday, so that an answer is ready when the birthday falls on a cusp.
    magi.SetOnCuspQuestion([&](const std::string&, const std::string&) { return row.cusp; });
    magi.SetBirthday(row.birthday);
    magi.SetCurDate(row.date);
    magi.SetSpreadType(row.spread);
    magi.SetDayCardMethod(row.method);
    magi.SetCard(row.significator);
    return magi;
}

// clang-format off
const ReadingRow Readings[] = {
    {"yearly, 1972",             "3/17/1972",  "12/16/2026", spYearly},
    {"seven-year",               "3/17/1972",  "12/16/2026", sp7Year},
    {"life: long range is Mercury's card", "3/17/1972", "12/16/2026", spLife},
    {"seven-week",               "3/17/1972",  "12/16/2026", sp7Week},
    {"seven-day, solar",         "3/17/1972",  "12/16/2026", sp7Day, sBC, dcmSolar},
    {"spiritual, king",          "1/1/1980",   "6/1/2010",   spSpiritual, sK},
    {"joker birth date",         "12/31/1980", "12/31/2010", spYearly},
    {"joker, seven-day, combination", "12/31/1980", "12/31/2010", sp7Day, sBC, dcmCombination},
    {"joker, jack",              "12/31/1980", "6/1/2010",   spYearly, sJ},
    {"leap day",                 "2/29/1984",  "2/28/2004",  spYearly},
    {"leap day, life",           "2/29/1984",  "6/1/2001",   spLife},
    {"cusp, second sign, ruler", "10/23/1980", "6/1/2010",   spYearly, sPR, dcmQuadrate, 1},
    {"Pluto ruler: two ruling cards", "11/10/1975", "6/1/2010", sp7Week},
    {"Sun ruler: ruling card is the Birth Card", "8/4/1969", "2/22/2000", spYearly},
    {"born on the date: environment and displaced alike", "3/17/1972", "3/17/1972", spYearly},
    {"no vertical Neptune card", "1/2/1980",   "6/1/2010",   spYearly},
};
// clang-format on

std::string unwrapped(const magi::WrittenReading& reading)
{
    // The width is far beyond the length of a paragraph, so no line break falls inside a phrase
    // the tests search for.
    return magi::plainText(reading, 100000);
}

// Without `today` the reading counts as made on its own date. `cuspAnswered` goes to the writer
// separately, since the engine is given `row.cusp` in either case.
magi::WrittenReading written(const ReadingRow& row, const char* today = nullptr,
                             bool cuspAnswered = true)
{
    return magi::writeReading(readingOf(row), shippedTexts(), "",
                              platform::StrToDate(today ? today : row.date), cuspAnswered);
}

// The first `n` words of a text, blanks made one.
std::string firstWords(const std::string& text, std::size_t n)
{
    std::string out;
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        // A word is counted at its first character, and the loop stops before copying the word
        // after the last one wanted. With n = 2, "one  two three" gives "one two ", the closing
        // blank included.
        if (!blank && !inWord && ++words > n)
            break;
        // Leading blanks are dropped and a run of blanks becomes one space. Line breaks become
        // spaces too, so a phrase can be found whatever the layout of the paragraphs.
        if (!blank || (!out.empty() && out.back() != ' '))
            out += blank ? ' ' : c;
        inWord = !blank;
    }
    return out;
}

// A card code as the tables print it: "(32, 6D)", "(53, JOK)".
bool holdsCode(const std::string& text)
{
    // Ten has an alternative of its own because the character class matches a single character.
    // The pattern is static so that it is built once, as it is run on paragraph after paragraph.
    static const std::regex code(R"(\(\d{1,2}, (10|[2-9AJQK])[HCDS]\)|\(53, JOK\))");
    return std::regex_search(text, code);
}

// The sentences of a reading, as a reader tells them apart: split after ".", "!" or "?", at
// least four words each.
std::vector<std::string> sentences(const std::string& text)
{
    std::vector<std::string> out;
    std::string current;
    std::size_t words = 0;
    bool inWord = false;
    auto flush = [&] {
        // Pieces of fewer than four words are dropped, not joined to the next sentence, so that
        // short set phrases do not count as sentences two readings share.
        if (words >= 4)
            out.push_back(current);
        current.clear();
        words = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A line break counts as a blank and not as an end. A heading without a full stop
        // therefore becomes the start of the sentence after it.
        const char c = text[i] == '\n' ? ' ' : text[i];
        const bool blank = c == ' ';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
        if (!(blank && (current.empty() || current.back() == ' ')))
            current += c;
        // The mark ends a sentence just before a blank or the end of the text, so a point inside a
        // number does not split it. The look ahead reads the original text, where a line break has
        // not yet become a space.
        if ((c == '.' || c == '!' || c == '?') &&
            (i + 1 == text.size() || text[i + 1] == ' ' || text[i + 1] == '\n'))
            flush();
    }
    // Takes in closing words that have no end mark.
    flush();
    return out;
}

// Counts word starts, with the space as the one separator. That is enough for what `sentences`
// returns, where line breaks have already become spaces.
std::size_t wordsIn(const std::string& sentence)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : sentence) {
        const bool blank = c == ' ';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

} // namespace

// Every reading of every spread: each card named in full with no code in its paragraphs, no
// placeholder left, no paragraph twice, a general meaning told once, the current period marked
// once and every period's first day named.
TEST(WrittenReading, EveryReadingIsToldInPlainWords)
{
    for (const ReadingRow& row : Readings) {
        SCOPED_TRACE(row.name);
        // A second engine set up from the same row gives the expected cards and dates, apart from
        // the one the text was written from.
        const TMagi reading = readingOf(row);
        const magi::WrittenReading w = written(row);
        const std::string text = unwrapped(w);
        for (const magi::WrittenSection& section : w.sections)
            for (const magi::WrittenParagraph& paragraph : section.paragraphs) {
                // A placeholder that was not filled in would leave its braces in the text.
                EXPECT_FALSE(holdsCode(paragraph.text)) << paragraph.text;
                EXPECT_EQ(paragraph.text.find_first_of("{}"), std::string::npos) << paragraph.text;
            }
        for (const magi::PositionInfo& p : magi::Positions) {
            const int card = (reading.*p.card)();
            // Card 0 means that no card lies in the position, as for Vertical Neptune in the last
            // row, so there is no name to look for.
            if (card != 0) {
                EXPECT_NE(text.find(magi::cardPhrase(card)), std::string::npos) << p.label;
            }
        }
        EXPECT_NE(text.find("Your Birth Card is " + magi::cardPhrase(reading.BC()) + "."),
                  std::string::npos);

        std::set<std::string> seen;
        std::map<int, int> meanings;
        for (const magi::WrittenSection& section : w.sections)
            for (const magi::WrittenParagraph& paragraph : section.paragraphs) {
                // Inserting a text that is already in the set gives false, which is how a repeated
                // paragraph shows.
                EXPECT_TRUE(seen.insert(paragraph.text).second) << paragraph.text;
                if (paragraph.kind == magi::WrittenParagraph::Kind::Meaning) {
                    // Counted by card, so a card that turns up in several places may have its
                    // general meaning told just once, even if the wording differed.
                    EXPECT_EQ(++meanings[paragraph.card], 1) << paragraph.card;
                }
            }

        // The current period is marked in different words from spread to spread, so four wordings
        // are tried on each lead line. A line adds one for each wording it holds, and the total
        // must be exactly one: neither a missing mark nor two are accepted.
        std::size_t marks = 0;
        for (const char* mark :
             {"now.", "That is today.", "falls in this", "That is the date of this reading."})
            for (const magi::WrittenParagraph& lead : w.sections.at(1).paragraphs)
                marks += lead.kind == magi::WrittenParagraph::Kind::Lead &&
                         lead.text.find(mark) != std::string::npos;
        EXPECT_EQ(marks, 1u);
        for (const magi::PeriodSpan& span : magi::periodSpans(reading))
            EXPECT_NE(text.find(platform::DateToStr(span.begin)), std::string::npos);
        // A spread of years, weeks or days calls its periods so.
        if (row.spread == sp7Year || row.spread == sp7Week || row.spread == sp7Day)
            for (const magi::WrittenParagraph& p : w.sections.at(1).paragraphs)
                for (const magi::PeriodInfo& period : magi::Periods)
                    EXPECT_EQ(p.text.find(std::string(period.name) + " period"), std::string::npos)
                        << p.text;
    }
}

// The opening says what matters on the day of the reading, in its first 180 words.
TEST(WrittenReading, OpensWithWhatMattersNow)
{
    // `today` is separate from the reading's date, because the opening speaks of "today" when they
    // agree and of "that date" when they do not. The third row reads 12/16/2026 on 1/2/2027 to
    // show the second way.
    struct Row {
        ReadingRow reading;
        const char* today;
        // Sentences or parts of them, each looked for on its own; their order is not checked. The
        // dates hang together: 1/1/2027 is a Friday like the birth on 3/17/1972, so it opens the
        // week, and 1/2/2027 is a Venus day.
        std::vector<std::string> says;
    } rows[] = {
        {{"late in the year", "3/17/1972", "1/2/2027", spYearly},
         "1/2/2027",
         {"Born 3/17/1972: your reading for today, 1/2/2027.",
          "Your card year runs from your birthday, 3/17/2026, to 3/16/2027, the day before your "
          "next birthday. Its theme is the Ten of Diamonds, your long range card.",
          "You are now in your Uranus period, ruled by the Seven of Spades, which ends on "
          "1/23/2027.",
          "Next comes your Neptune period, ruled by the Ace of Spades, which begins on 1/24/2027.",
          "Your next card year begins on your birthday, 3/17/2027.",
          "Today is a Venus day, and your day card is the King of Clubs. Choose the one stalled "
          "matter on your table, decide it by evening and tell the people affected."}},
        {{"the last period: the next year's first", "3/17/1972", "2/1/2027", spYearly},
         "2/1/2027",
         {"You are now in your Neptune period, ruled by the Ace of Spades, which ends on "
          "3/16/2027.",
          "Your next card year begins on your birthday, 3/17/2027, with a Mercury period ruled by "
          "the Nine of Diamonds.",
          "Today is a Jupiter day, and your day card is the Six of Spades."}},
        {{"a date other than today", "3/17/1972", "12/16/2026", spYearly},
         "1/2/2027",
         {"Born 3/17/1972: your reading for 12/16/2026.",
          "On that date you are in your Uranus period, ruled by the Seven of Spades",
          "That day is a "}},
        {{"a February 29 birthday in a common year", "2/29/1996", "1/2/2027", spYearly},
         "1/2/2027",
         {"Your card year runs from your birthday, 2/28/2026 (February 29 comes only in a leap "
          "year), to 2/27/2027, the day before your next birthday.",
          "Your next card year begins on your birthday, 2/28/2027."}},
        {{"seven years, told as years", "3/17/1972", "1/2/2027", sp7Year},
         "1/2/2027",
         {"These seven years of your life run from 3/17/2021 to 3/16/2028. Their theme is the "
          "Six of Spades, your long range card.",
          "You are now in your Uranus year, ruled by the Ten of Diamonds, which ends on "
          "3/16/2027.",
          "The next seven years begin on 3/17/2028."}},
        {{"the joker", "12/31/1980", "1/2/2027", spYearly},
         "1/2/2027",
         {"You are now in your Mercury period, ruled by the Joker, which ends on 2/21/2027.",
          "Next comes your Venus period, ruled by the Joker, which begins on 2/22/2027."}},
        {{"seven days: the day's period is the day card", "3/17/1972", "1/2/2027", sp7Day},
         "1/2/2027",
         {"This week runs from 1/1/2027 to 1/7/2027.",
          "Today is your Venus day, ruled by the King of Clubs.",
          "Next comes your Mars day, ruled by the Ace of Spades, which begins on 1/3/2027.",
          "The King of Clubs is your day card as well."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading.name);
        // The limit is counted in words of running text, with headings and line breaks taken in,
        // so a longer opening can push a needed sentence out and fail the row.
        const std::string opening = firstWords(unwrapped(written(row.reading, row.today)), 180);
        for (const std::string& says : row.says)
            EXPECT_NE(opening.find(says), std::string::npos) << says << "\n" << opening;
    }
}

// Periods over are told briefly in the past tense, the current one and those to come in full,
// each to come with its first day and its length as it is.
TEST(WrittenReading, FollowsTheCalendar)
{
    // 11/1/2026 lies in the Saturn period, 10/11/2026 to 12/1/2026. That gives four periods that
    // are over, one running and two to come, so the three ways of telling a period are met in one
    // reading.
    const magi::WrittenReading w =
        written({"in the Saturn period", "3/17/1972", "11/1/2026", spYearly});
    using Kind = magi::WrittenParagraph::Kind;
    // The periods are the second section. Using `at` makes a reading with fewer sections throw
    // instead of reading past the end.
    const magi::WrittenSection& periods = w.sections.at(1);
    EXPECT_EQ(periods.title, "Your year, period by period");
    std::vector<std::pair<Kind, std::string>> got;
    // Lead lines are compared whole, as their dates and day counts matter; other paragraphs by
    // their first 40 characters, enough to tell which text was used. The counts include both ends:
    // 12/2/2026 to 1/23/2027 is 30 + 23 = 53 days.
    for (const magi::WrittenParagraph& p : periods.paragraphs)
        got.emplace_back(p.kind, p.text.substr(0, p.kind == Kind::Lead ? std::string::npos : 40));
    // clang-format off
    const std::vector<std::pair<Kind, std::string>> want = {
        {Kind::Lead, "Mercury period: the King of Spades, 3/17/2026 to 5/7/2026."},
        {Kind::Past, "In your Mercury period the King of Spade"},
        {Kind::Lead, "Venus period: the Four of Hearts, 5/8/2026 to 6/28/2026."},
        {Kind::Past, "The Venus period made home feel safe and"},
        {Kind::Lead, "Mars period: the Ace of Clubs, 6/29/2026 to 8/19/2026."},
        {Kind::Past, "In the Mars period your mind wanted to w"},
        {Kind::Lead, "Jupiter period: the Ten of Spades, 8/20/2026 to 10/10/2026."},
        {Kind::Past, "Under Jupiter big effort brought big rew"},
        {Kind::Lead, "Saturn period: the Four of Diamonds, 10/11/2026 to 12/1/2026. You are in this period now."},
        {Kind::InPlace, "The lesson here is patient building. Pro"},
        {Kind::Lead, "Uranus period: the Seven of Spades, beginning 12/2/2026 and lasting 53 days, to 1/23/2027."},
        {Kind::InPlace, "An unexpected setback may arrive, or a s"},
        {Kind::Lead, "Neptune period: the Ace of Spades, beginning 1/24/2027 and lasting 52 days, to 3/16/2027."},
        {Kind::InPlace, "A quiet spiritual beginning may come to "},
        {Kind::Lead, "Your next card year begins on your birthday, 3/17/2027, and with it a new reading."},
    };
    // clang-format on
    EXPECT_EQ(got, want);
}

// The words of a period count its days as they are, in every spread's own words.
TEST(WrittenReading, APeriodIsCountedAsItLasts)
{
    const magi::ReadingTexts& texts = shippedTexts();
    // A count of 0 stands for no length given, and the spread's usual wording is used: 52 days for
    // a year, thirteen years for a life. A count of 1 in the seven-day spread reads "on this day",
    // with no number.
    struct Row {
        TSpreadType spread;
        int days;
        const char* filled;
        // clang-format off
    } rows[] = {
        {spYearly, 52, "Rest in these 52 days; the rest of this year."},
        {spYearly, 53, "Rest in these 53 days; the rest of this year."},
        {spYearly, 0,  "Rest in these 52 days; the rest of this year."},
        {sp7Day,   1,  "Rest on this day; the rest of this week."},
        {spLife,   0,  "Rest in these thirteen years; the rest of your life."},
        {spSpiritual, 0, "Rest in these thirteen years; the rest of your spiritual path."},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.filled);
        EXPECT_EQ(texts.filled("Rest {in this period}; the rest of {this span}.", r.spread, r.days),
                  r.filled);
    }
    // The card of a place line, with a capital where the sentence needs one.
    EXPECT_EQ(texts.filled("{Card} at {card}.", spYearly, 0, 40),
              "The Ace of Spades at the Ace of Spades.");
}

// A description opened from a place tells the card's words for that place first, then its
// general meaning.
TEST(WrittenReading, ACardInItsPlaceIsDescribedWithItsOwnWordsFirst)
{
    const magi::ReadingTexts& texts = shippedTexts();
    struct Row {
        int card;
        magi::Place place;
        const char* opens;
        // clang-format off
    } rows[] = {
        {1,  magi::Place::Venus,     "Few places suit the Ace of Hearts better."},
        {1,  magi::Place::LongRange, "A wish of the heart sets the theme this year."},
        {40, magi::Place::Moon,      "The Moon card, the Ace of Spades, stands just before your own card"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.opens);
        const std::vector<std::string> said = magi::cardInPlace(texts, r.card, r.place, spYearly);
        // The two parts are the words for the place and then the general meaning. An assertion,
        // since both are indexed below.
        ASSERT_EQ(said.size(), 2u);
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the text opens with the words.
        EXPECT_EQ(said[0].rfind(r.opens, 0), 0u) << said[0];
        EXPECT_EQ(said[1], texts.cardMeaning(r.card));
    }
}

// A joker reading tells the Joker in its own words in every place, with no chain of references
// back; a card met twice elsewhere is listed once.
TEST(WrittenReading, TheJokerHasItsOwnWordsEverywhere)
{
    const magi::WrittenReading w = written({"joker", "12/31/1980", "1/2/2027", spYearly});
    const std::string text = unwrapped(w);
    // Counts each place where one of the wordings occurs. "met above" is found under "above" as
    // well and so counts twice, which makes the limit of three stricter.
    std::size_t back = 0;
    for (const char* reference : {"above", "met earlier", "again", "met above"})
        for (std::size_t at = text.find(reference); at != std::string::npos;
             at = text.find(reference, at + 1))
            ++back;
    EXPECT_LE(back, 3u);
    // Holds the different in-place texts while `inPlace` counts the paragraphs. The two numbers
    // agree below just when no text was used for two places.
    std::set<std::string> own;
    std::size_t inPlace = 0;
    for (const magi::WrittenSection& section : w.sections)
        for (const magi::WrittenParagraph& p : section.paragraphs)
            if (p.kind == magi::WrittenParagraph::Kind::InPlace) {
                // In this reading the in-place paragraphs belong to the Joker throughout; another
                // card here would mean that a place was read wrongly.
                EXPECT_EQ(p.card, magi::JOKER);
                ++inPlace;
                own.insert(p.text);
            }
    // Seven periods (or a past line), five cards of the year and the day.
    EXPECT_GE(inPlace, 7u);
    EXPECT_EQ(own.size(), inPlace);
    EXPECT_NE(text.find("Cards met earlier in this reading lie in these places too: the Joker at "
                        "Moon Card, Cosmic Lesson, 11th Card, 12th Card, Vertical Mercury"),
              std::string::npos);
}

// A cusp birthday names its sun sign, and says so when it was taken without an answer.
TEST(WrittenReading, ACuspNamesItsSign)
{
    // The first and third rows have the same birthday and the same sign, and differ in `answered`
    // alone: the sign taken may be the same, but the reading must say when nobody chose it. The
    // March birthday is on no cusp, so its unanswered question must leave no remark.
    struct Row {
        const char* birthday;
        int cusp;
        bool answered;
        const char* says;
        // clang-format off
    } rows[] = {
        {"9/23/1988", 0, false, "Born 9/23/1988, read as Virgo; Libra is the other sign of this cusp, and no sign was chosen:"},
        {"9/23/1988", 1, true,  "Born 9/23/1988, read as Libra (the sign chosen for this cusp):"},
        {"9/23/1988", 0, true,  "Your sun sign is Virgo, ruled by Mercury"},
        {"10/23/1980", 1, true, "Your sun sign is Scorpio, ruled by Pluto, and you have two ruling cards"},
        {"3/17/1972", 0, false, "Born 3/17/1972: your reading"},
        {"3/17/1972", 0, false, "Your sun sign is Pisces, ruled by Neptune"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.says);
        ReadingRow row{"cusp", r.birthday, "1/2/2027", spYearly};
        // Set by itself because the significator and the method stand before `cusp` in the row and
        // keep their defaults this way.
        row.cusp = r.cusp;
        const std::string text = unwrapped(written(row, nullptr, r.answered));
        EXPECT_NE(text.find(r.says), std::string::npos) << text.substr(0, 300);
    }
}

// Six people read on one day share few sentences: each reading is about its own cards in their
// places, and what matters on the day comes first.
TEST(WrittenReading, SixPeopleReadOnOneDayEachGetTheirOwn)
{
    // The dates take in the special births: 12/31 is the joker, 2/29 has a birthday that moves in
    // common years, and 9/23 is a cusp, read here as its first sign.
    const char* births[] = {"3/17/1972", "12/31/1980", "2/29/1996",
                            "7/4/2001",  "1/1/1950",   "9/23/1988"};
    // Filled in the order of `births`, so that one index serves for both in the comparison below.
    std::vector<std::vector<std::string>> all;
    for (const char* birth : births) {
        SCOPED_TRACE(birth);
        const ReadingRow row{"six", birth, "1/2/2027", spYearly};
        const TMagi reading = readingOf(row);
        const std::string text = unwrapped(written(row));
        all.push_back(sentences(text));
        EXPECT_FALSE(holdsCode(text));

        // The current and next periods, today's card and the next birthday in the opening.
        const std::string opening = firstWords(text, 180);
        const auto spans = magi::periodSpans(reading);
        // The current span is looked up once and then used for its end and for its neighbour, so
        // the assertion below must come before either use.
        const auto now =
            std::find_if(spans.begin(), spans.end(), [](const auto& s) { return s.current; });
        ASSERT_NE(now, spans.end());
        // A span ends on the first day after it, while the text names the last day in it. For the
        // 1972 birth the Uranus span ends on 1/24/2027 and the text says 1/23/2027.
        const std::string ends = platform::DateToStr(now->end - std::chrono::days{1});
        EXPECT_NE(opening.find(magi::cardPhrase(now->card) + ", which ends on " + ends),
                  std::string::npos)
            << opening;
        // In the yearly spread the first day after Neptune is the next birthday. For the birth on
        // 2/29/1996 it is 2/28/2027.
        const platform::Date birthday = spans.back().end;
        EXPECT_NE(opening.find("Your next card year begins on your birthday, " +
                               platform::DateToStr(birthday)),
                  std::string::npos)
            << opening;
        // Neptune has no following period in the same year, so a person in it has no next period
        // to look for here.
        if (now + 1 != spans.end()) {
            EXPECT_NE(opening.find(magi::cardPhrase(now[1].card) + ", which begins on " +
                                   platform::DateToStr(now[1].begin)),
                      std::string::npos)
                << opening;
        }
        // The day card belongs to the seven-day spread. A copy is switched to it, which keeps the
        // birth and date and leaves the yearly reading as it was.
        TMagi day = reading;
        day.SetSpreadType(sp7Day);
        EXPECT_NE(opening.find("your day card is " + magi::cardPhrase(day.CurDayCard())),
                  std::string::npos)
            << opening;
    }
    for (std::size_t a = 0; a < all.size(); ++a) {
        // Sets, so a sentence used twice in one reading counts once when two readings are
        // compared.
        const std::set<std::string> mine(all[a].begin(), all[a].end());
        std::set<std::string> others;
        for (std::size_t b = 0; b < all.size(); ++b) {
            if (b == a)
                continue;
            const std::set<std::string> theirs(all[b].begin(), all[b].end());
            others.insert(theirs.begin(), theirs.end());
            std::size_t shared = 0;
            for (const std::string& s : mine)
                shared += theirs.contains(s);
            // The share is taken of the smaller reading, so a short one cannot hide behind a long
            // one. With 100 and 80 different sentences, at most 12 may be shared.
            EXPECT_LE(double(shared), 0.15 * double(std::min(mine.size(), theirs.size())))
                << births[a] << " and " << births[b] << " share " << shared;
        }
        // The limit for pairs is not enough alone: five others, each sharing a different 15
        // percent, could cover 75 percent of a reading. So at least 60 percent of the words must
        // stand in sentences that none of the other five has. Here repeats count, as this measures
        // the text as read.
        std::size_t words = 0, own = 0;
        for (const std::string& s : all[a]) {
            words += wordsIn(s);
            own += others.contains(s) ? 0 : wordsIn(s);
        }
        EXPECT_GE(double(own), 0.60 * double(words)) << births[a];
    }
}

// The day before, the same day and the day after are named by word, and dates further off by the
// date itself. Past days take "was"; today and later days take "is".
TEST(WrittenReading, DayTextOpensAsTheMainWindowDoes)
{
    // The rows count from this day, so -2 gives 12/14/2026 and 2 gives 12/18/2026. Today is passed
    // in, so the test does not depend on the clock.
    const platform::Date today = platform::StrToDate("12/16/2026");
    struct Row {
        int offset;
        const char* opening;
    } rows[] = {{-2, "12/14/2026 was your Mars Day."},
                {-1, "Yesterday was your Mars Day."},
                {0, "Today is your Mars Day."},
                {1, "Tomorrow is your Mars Day."},
                {2, "12/18/2026 is your Mars Day."}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.offset);
        const std::string text =
            magi::dayText(magi::Planet::Mars, today + std::chrono::days{r.offset}, today);
        EXPECT_EQ(text.rfind(std::string(magi::DayCardPrefix) + r.opening, 0), 0u) << text;
    }
    // One text is compared to its end, since the rows above check the opening alone. The two
    // blanks after the full stop are part of the expected text.
    EXPECT_EQ(magi::dayText(magi::Planet::Mercury, today, today),
              std::string(magi::DayCardPrefix) +
                  "Today is your Mercury Day, the day of the week you were born.  Usually we "
                  "have a lot of communications on that day of the week.");
}

TEST(WrittenReading, WrapsByCharactersAndKeepsLongWords)
{
    // "one two three" has 13 characters, so it fits in 13 and breaks at 12. The UTF-8 row holds 3
    // + 1 + 2 = 6 characters in 11 bytes and must stay on one line at width 6. A word longer than
    // the width is not cut: ten letters stand alone at width 5. An empty text gives no lines, not
    // one empty line.
    struct Row {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
        // clang-format off
    } rows[] = {
        {"fits",           "one two three", 13, {"one two three"}},
        {"breaks at words", "one two three", 12, {"one two", "three"}},
        {"blanks collapse", "  one   two  ", 80, {"one two"}},
        {"line breaks and tabs are blanks", "one\ntwo\tthree", 80, {"one two three"}},
        {"long word alone", "a abcdefghij b", 5, {"a", "abcdefghij", "b"}},
        {"UTF-8 counts characters", "\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9", 6, {"\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9"}},
        {"empty",          "", 10, {}},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(magi::wrapped(r.text, r.width), r.lines);
    }
    const TMagi reading = readingOf(Readings[0]);
    for (int width : {40, 80, 132}) {
        // The real today is used here, so the wording can change from day to day; the checks below
        // look at the layout alone.
        const std::string text = magi::plainText(
            magi::writeReading(reading, shippedTexts(), "Nell Vostra", platform::Today()), width);
        std::size_t start = 0;
        // Walks from one line break to the next. The length is taken in bytes, which is never less
        // than the number of characters, so a line that passes is also within the width by
        // characters.
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             start = end + 1, end = text.find('\n', start))
            EXPECT_LE(end - start, std::size_t(width)) << text.substr(start, end - start);
        // Three line breaks together would be two empty lines in a row; one is the most the layout
        // may put between blocks.
        EXPECT_EQ(text.find("\n\n\n"), std::string::npos);
    }
}

// A damaged copy of the texts fails to load with the file (and line) at fault; a text in
// Windows-1252 reads as the windows read it.
TEST(ReadingTexts, LoadNamesWhatIsWrong)
{
    struct Row {
        const char* name;
        const char* file;
        std::string bytes; // empty: the file is removed
        std::string error; // empty: loads
        // clang-format off
    } rows[] = {
        {"shipped texts",         nullptr, "", ""},
        {"place missing",         "Places/Pluto.txt", "", "Places/Pluto.txt: File not found"},
        {"place blank",           "Places/Moon.txt", "\n  \n", "Places/Moon.txt: holds no text"},
        {"unknown placeholder",   "Places/Venus.txt", "Love {in this era}.", "Places/Venus.txt: {in this era} is no placeholder"},
        {"unclosed placeholder",  "Places/Venus.txt", "Love {in this", "Places/Venus.txt: a \"{\" without its \"}\""},
        {"unopened placeholder",  "Places/Venus.txt", "Love in this} time", "Places/Venus.txt: a \"}\" without its \"{\""},
        {"words missing",         "Places/Words.txt", "", "Places/Words.txt: File not found"},
        {"spread lacks a word",   "Places/Words.txt", "[yearly]\nthis period = x\n", "Places/Words.txt: [yearly] lacks \"in this period\""},
        {"unknown spread",        "Places/Words.txt", "# c\n[monthly]\n", "Places/Words.txt line 2: \"[monthly]\" names no spread"},
        {"word before a spread",  "Places/Words.txt", "a period = a day\n", "Places/Words.txt line 1: \"a period\" comes before any [spread]"},
        {"unknown word",          "Places/Words.txt", "[7day]\nthis era = a day\n", "Places/Words.txt line 2: \"this era\" is no placeholder the texts can hold"},
        {"not name = words",      "Places/Words.txt", "[7day]\nthis period\n", "Places/Words.txt line 2: \"this period\" is not \"name = words\""},
        {"card meaning missing",  "basic/JOK.txt", "", "basic/JOK.txt: File not found"},
        {"Birth Card missing",    "BCards/53.txt", "", "BCards/53.txt: File not found"},
        {"card's words missing",  "InPlace/KS.txt", "", "InPlace/KS.txt: File not found"},
        {"a place's words missing", "InPlace/KS.txt", "[LongRange]\nA theme.\n", "InPlace/KS.txt: no [Day] text"},
        {"a block given twice",   "InPlace/KS.txt", "[Day]\nOne.\n[Day]\nTwo.\n", "InPlace/KS.txt: [Day] is given twice"},
        {"words before a block",  "InPlace/KS.txt", "A stray line.\n[Day]\nOne.\n", "InPlace/KS.txt: text comes before any [section]"},
        {"a day planet missing",  "DayPlanets.txt", "[Mercury]\nQuick.\n", "DayPlanets.txt: no [Venus] text"},
        {"how to read missing",   "Places/HowToRead.txt", "", "Places/HowToRead.txt: File not found"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        support::Folder folder;
        // Copies just what the texts are loaded from, into a new folder for each row, so one row's
        // damage cannot reach the next or the shipped files. The default copy of a folder takes
        // the files directly in it and does not go into subfolders.
        for (const char* sub : {"Places", "basic", "BCards", "InPlace", "DayPlanets.txt"})
            fs::copy(ContentDir / sub, folder / sub);
        if (r.file) {
            // Empty bytes mean that the file is taken away, so the table cannot describe a file
            // that exists but is empty. The blank-text row therefore uses line breaks and spaces.
            if (r.bytes.empty())
                fs::remove(folder / r.file);
            else
                support::writeBytes(folder / r.file, r.bytes);
        }
        const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(folder.path());
        EXPECT_EQ(bool(loaded), r.error.empty());
        if (!r.error.empty()) {
            // Joining an empty part to a path adds the closing separator, so the expected message
            // is the full path of the file followed by the reason.
            EXPECT_EQ(loaded.error, (folder.path() / "").string() + r.error);
        }
    }

    // Something other than a file in a text's place is refused at once, never waited on.
    for (const char* kind : {"folder", "pipe"}) {
        SCOPED_TRACE(kind);
        // Opening a pipe to read normally waits until something opens it to write, and nothing
        // does so here. The watchdog is started first, so that its 20 seconds cover the load.
        support::Watchdog watchdog(std::string("a text as a ") + kind, std::chrono::seconds(20));
        support::Folder folder;
        for (const char* sub : {"Places", "basic", "BCards", "InPlace", "DayPlanets.txt"})
            fs::copy(ContentDir / sub, folder / sub);
        const fs::path place = folder / "Places" / "Mars.txt";
        // The name must be free first: neither a folder nor a pipe can be made where a regular
        // file still stands.
        fs::remove(place);
        if (std::string(kind) == "folder")
            fs::create_directory(place);
        else
            ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
        // Both are refused, but with different reasons, so the message tells a folder from other
        // things that are not regular files.
        EXPECT_EQ(magi::ReadingTexts::load(folder.path()).error,
                  place.string() + (std::string(kind) == "folder" ? ": Is a directory"
                                                                  : ": Not a regular file"));
    }

    support::Folder folder;
    for (const char* sub : {"Places", "basic", "BCards", "InPlace", "DayPlanets.txt"})
        fs::copy(ContentDir / sub, folder / sub);
    // The single bytes for the quotation marks are not valid UTF-8, which marks the file as
    // Windows-1252. The Windows line endings test the joining of lines at the same time.
    support::writeBytes(folder / "basic/AH.txt", "It\x92s a \x93heart\x94 card.\r\nStill one.\r\n");
    // This file is UTF-8 with a byte order mark, which must not show up in the text. The literal
    // is split after the mark because the letters of "Caf" are hexadecimal digits and would be
    // read as part of the last escape.
    support::writeBytes(folder / "BCards/1.txt", "\xEF\xBB\xBF"
                                                 "Caf\xC3\xA9 first.\n\nThen more.\n");
    const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(folder.path());
    ASSERT_TRUE(loaded) << loaded.error;
    // The curly quotes come out as UTF-8, and a single line break inside a paragraph becomes one
    // space.
    EXPECT_EQ(loaded.texts->cardMeaning(1),
              "It\xE2\x80\x99s a \xE2\x80\x9Cheart\xE2\x80\x9D card. Still one.");
    // An empty line separates paragraphs, so the text comes back in two parts, without the mark at
    // its start.
    EXPECT_EQ(loaded.texts->birthCardText(1),
              (std::vector<std::string>{"Caf\xC3\xA9 first.", "Then more."}));
}

// The lines of two readings as a person reads them, written out: each card by name, each period
// with its first and last day, the one held now marked.
TEST(WrittenReading, TheLinesOfTwoReadingsAsWritten)
{
    // The lists need not be complete: a line of the reading that is not listed is not checked. The
    // leap day row is chosen for its edge: on 2/28/2004 Mercury is marked as current though its
    // first day is 2/29/2004, and Neptune lasts 20 + 27 = 47 days, from 1/12/2005 to 2/27/2005.
    struct Row {
        ReadingRow reading;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Row rows[] = {
        {{"yearly, 1972", "3/17/1972", "12/16/2026", spYearly}, {
            "Your Birth Card is the Six of Diamonds.",
            "Your sun sign is Pisces, ruled by Neptune, and your ruling card is the Queen of Diamonds.",
            "What the year is about (Long Range Card): the Ten of Diamonds.",
            "What comes to you (Environment Card): the Four of Clubs.",
            "What you are asked to give (Displaced Card): the Eight of Diamonds.",
            "Mercury period: the King of Spades, 3/17/2026 to 5/7/2026.",
            "Venus period: the Four of Hearts, 5/8/2026 to 6/28/2026.",
            "Mars period: the Ace of Clubs, 6/29/2026 to 8/19/2026.",
            "Jupiter period: the Ten of Spades, 8/20/2026 to 10/10/2026.",
            "Saturn period: the Four of Diamonds, 10/11/2026 to 12/1/2026.",
            "Uranus period: the Seven of Spades, 12/2/2026 to 1/23/2027. You are in this period now.",
            "Neptune period: the Ace of Spades, beginning 1/24/2027 and lasting 52 days, to 3/16/2027.",
            "Vertical Mercury: the Queen of Clubs.",
            "Vertical Uranus: the Three of Hearts.",
            "Vertical Neptune: no card lies there in this reading.",
            "What supports you quietly (Moon Card): the Jack of Clubs.",
            "What you are learning (Cosmic Lesson Card): the Seven of Diamonds.",
            "Today, 12/16/2026, a Uranus day: the Ace of Clubs.",
        }},
        // The age turns on 28 February, so the reading year of a 29 February birth starts the
        // next day and ends on the eve of the next birthday, 28 February of a common year.
        {{"leap day on its eve", "2/29/1984", "2/28/2004", spYearly}, {
            "Your Birth Card is the Nine of Clubs.",
            "Mercury period: the Eight of Hearts, 2/29/2004 to 4/21/2004. You are in this period now.",
            "Venus period: the Five of Diamonds, beginning 4/22/2004 and lasting 53 days, to 6/13/2004.",
            "Uranus period: the Ace of Clubs, beginning 11/20/2004 and lasting 53 days, to 1/11/2005.",
            "Neptune period: the Five of Clubs, beginning 1/12/2005 and lasting 47 days, to 2/27/2005.",
            "Today, 2/28/2004, a Jupiter day: the Four of Hearts.",
        }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading.name);
        const std::string text =
            magi::plainText(magi::writeReading(readingOf(row.reading), shippedTexts(), "",
                                               platform::StrToDate(row.reading.date)),
                            100000);
        // The line breaks on both sides make this a match of the whole line, so words added before
        // or after it fail the test, which a plain search would let pass.
        for (const std::string& line : row.lines)
            EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line;
    }
}
