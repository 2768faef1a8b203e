// SPDX-License-Identifier: MIT
// The reading in words: every position named in full with its place's text, a card told once,
// no paragraph twice, and texts that cannot be read named precisely.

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
#include <set>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ContentDir = PELLORA_CONTENT_DIR;

const magi::ReadingTexts& shippedTexts()
{
    static const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(ContentDir);
    if (!loaded)
        throw std::runtime_error(loaded.error);
    return *loaded.texts;
}

struct ReadingRow {
    const char* name;
    const char* birthday;
    const char* date;
    TSpreadType spread;
    TSignificator significator = sBC;
    TDayCardMethod method = dcmQuadrate;
    int cusp = 0;
};

TMagi readingOf(const ReadingRow& row)
{
    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetClock([d = platform::StrToDate(row.date)] { return d; });
    magi.SetOnCuspQuestion([&](const std::string&, const std::string&) { return row.cusp; });
    magi.SetBirthday(row.birthday);
    magi.SetCurDate(row.date);
    magi.SetSpreadType(row.spread);
    magi.SetDayCardMethod(row.method);
    magi.SetCard(row.significator);
    return magi;
}

std::vector<std::string> paragraphs(const magi::WrittenReading& reading)
{
    std::vector<std::string> all;
    for (const magi::WrittenSection& section : reading.sections)
        for (const magi::WrittenParagraph& paragraph : section.paragraphs)
            all.push_back(paragraph.text);
    return all;
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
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

} // namespace

TEST(WrittenReading, NamesEveryPositionWithItsPlaceAndNoParagraphTwice)
{
    const magi::ReadingTexts& texts = shippedTexts();
    for (const ReadingRow& row : Readings) {
        SCOPED_TRACE(row.name);
        const TMagi reading = readingOf(row);
        const magi::WrittenReading written =
            magi::writeReading(reading, texts, "Nell Vostra", platform::StrToDate(row.date));
        // Unwrapped, so that no phrase is broken across lines.
        const std::string text = magi::plainText(written, 100000);

        // Every position's card by its full name and the text of its place.
        for (const magi::PositionInfo& p : magi::Positions) {
            SCOPED_TRACE(p.label);
            const int card = (reading.*p.card)();
            if (card == 0) {
                EXPECT_NE(text.find(std::string(p.label) + ": no card lies there"),
                          std::string::npos);
                continue;
            }
            const std::string lead = std::string(p.label) + ": " + magi::cardPhraseWithCode(card);
            const bool period =
                p.position >= magi::Position::Mer && p.position <= magi::Position::Nep;
            EXPECT_NE(text.find(period ? magi::cardPhraseWithCode(card) : lead), std::string::npos);
            const std::string place = texts.placeText(magi::placeOf(p.position), row.spread);
            const auto all = paragraphs(written);
            EXPECT_NE(std::find(all.begin(), all.end(), place), all.end());
        }
        for (magi::Place place : {magi::Place::BirthCard, magi::Place::RulingCard,
                                  magi::Place::Significator, magi::Place::Vertical}) {
            const auto all = paragraphs(written);
            EXPECT_NE(std::find(all.begin(), all.end(), texts.placeText(place, row.spread)),
                      all.end());
        }
        EXPECT_NE(text.find("Your Birth Card is " + magi::cardPhraseWithCode(reading.BC())),
                  std::string::npos);
        EXPECT_EQ(text.find_first_of("{}"), std::string::npos);

        // No paragraph twice, and a card's meaning told once.
        std::set<std::string> seen;
        for (const std::string& paragraph : paragraphs(written))
            EXPECT_TRUE(seen.insert(paragraph).second) << paragraph;
        std::map<int, int> meanings;
        for (const magi::WrittenSection& section : written.sections)
            for (const magi::WrittenParagraph& paragraph : section.paragraphs)
                if (paragraph.kind == magi::WrittenParagraph::Kind::Meaning) {
                    EXPECT_EQ(paragraph.text, texts.cardMeaning(paragraph.card));
                    EXPECT_EQ(++meanings[paragraph.card], 1) << paragraph.card;
                }

        // The current period is marked, and only it.
        std::size_t marks = 0;
        for (const char* mark :
             {"You are in this period now.", "That is today.",
              "The date of this reading falls in this period.", "That is the date of this reading.",
              "It is the current period of this reading."})
            marks += occurrences(text, mark);
        EXPECT_EQ(marks, 1u);
        for (const magi::PeriodSpan& span : magi::periodSpans(reading))
            EXPECT_NE(text.find(platform::DateToStr(span.begin)), std::string::npos);
    }
}

// A card met again is named with where it was told: in a life spread the long range card is
// Mercury's, told once under the long range card and referred to in the Mercury period.
TEST(WrittenReading, ACardMetTwiceIsReferredBack)
{
    const ReadingRow row{"life", "3/17/1972", "12/16/2026", spLife};
    const TMagi reading = readingOf(row);
    ASSERT_EQ(reading.LR(), reading.Mer());
    const std::string text = magi::plainText(
        magi::writeReading(reading, shippedTexts(), "", platform::StrToDate(row.date)), 10000);
    EXPECT_EQ(occurrences(text, shippedTexts().cardMeaning(reading.LR())), 1u);
    EXPECT_NE(
        text.find(magi::cardPhraseWithCode(reading.Mer()) + ", met above as your long range card."),
        std::string::npos);
    EXPECT_NE(text.find("Your reading\n============\n"), std::string::npos);
}

TEST(WrittenReading, TheDayIsTheMainWindowsDayOfTheSevenDayReading)
{
    const ReadingRow row{"yearly", "3/17/1972", "12/16/2026", spYearly, sBC, dcmCombination};
    const TMagi reading = readingOf(row);
    TMagi day = readingOf({"seven-day", row.birthday, row.date, sp7Day, sBC, dcmCombination});
    const platform::Date date = platform::StrToDate(row.date);
    const std::optional<magi::DayCardOn> on = magi::dayCardOn(day, date);
    ASSERT_TRUE(on);
    const magi::WrittenReading written = magi::writeReading(reading, shippedTexts(), "", date);
    const magi::WrittenSection& last = written.sections.back();
    EXPECT_EQ(last.title, "Your day card");
    EXPECT_EQ(last.paragraphs.at(0).card, day.CurDayCard());
    EXPECT_EQ(day.CurDayCard(), 29);
    EXPECT_EQ(last.paragraphs.at(0).text.rfind("12/16/2026, the Uranus day: the Three of Diamonds "
                                               "(29, 3D)",
                                               0),
              0u);
    EXPECT_EQ(
        last.paragraphs.at(1).text,
        "Using an advanced technique, here is your personal card for this day in time. Today "
        "is your Uranus Day.  Unexpected events may rock your expectations but may also bring "
        "in good things you have not thought about.");
}

// The lines of two readings as a person reads them, written out: each card by name, number
// and code, each period with its first and last day.
TEST(WrittenReading, TheLinesOfTwoReadingsAsWritten)
{
    struct Row {
        ReadingRow reading;
        std::vector<std::string> lines;
    };
    // clang-format off
    const Row rows[] = {
        {{"yearly, 1972", "3/17/1972", "12/16/2026", spYearly}, {
            "Your Birth Card is the Six of Diamonds (32, 6D).",
            "Your ruling planet is Neptune, and your ruling card is the Queen of Diamonds (38, QD).",
            "Long Range Card: the Ten of Diamonds (36, 10D).",
            "Environment Card: the Four of Clubs (17, 4C).",
            "Displaced Card: the Eight of Diamonds (34, 8D).",
            "Mercury period, 3/17/2026 to 5/7/2026: the King of Spades (52, KS).",
            "Venus period, 5/8/2026 to 6/28/2026: the Four of Hearts (4, 4H).",
            "Mars period, 6/29/2026 to 8/19/2026: the Ace of Clubs (14, AC).",
            "Jupiter period, 8/20/2026 to 10/10/2026: the Ten of Spades (49, 10S).",
            "Saturn period, 10/11/2026 to 12/1/2026: the Four of Diamonds (30, 4D).",
            "Uranus period, 12/2/2026 to 1/23/2027: the Seven of Spades (46, 7S). You are in this period now.",
            "Neptune period, 1/24/2027 to 3/16/2027: the Ace of Spades (40, AS).",
            "Vertical Mercury: the Queen of Clubs (25, QC).",
            "Vertical Uranus: the Three of Hearts (3, 3H).",
            "Vertical Neptune: no card lies there in this reading.",
            "Moon Card: the Jack of Clubs (24, JC).",
            "Cosmic Lesson: the Seven of Diamonds (33, 7D).",
            "12/16/2026, the Uranus day: the Ace of Clubs (14, AC), met above as the card of your Mars period.",
        }},
        // The age turns on 28 February, so the reading year of a 29 February birth starts the
        // next day and ends on the eve of the next birthday, 28 February of a common year.
        {{"leap day on its eve", "2/29/1984", "2/28/2004", spYearly}, {
            "Your Birth Card is the Nine of Clubs (22, 9C).",
            "Mercury period, 2/29/2004 to 4/21/2004: the Eight of Hearts (8, 8H). It is the current period of this reading.",
            "Venus period, 4/22/2004 to 6/13/2004: the Five of Diamonds (31, 5D).",
            "Uranus period, 11/20/2004 to 1/11/2005: the Ace of Clubs (14, AC).",
            "Neptune period, 1/12/2005 to 2/27/2005: the Five of Clubs (18, 5C).",
            "2/28/2004, the Jupiter day: the Four of Hearts (4, 4H).",
        }},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reading.name);
        const std::string text =
            magi::plainText(magi::writeReading(readingOf(row.reading), shippedTexts(), "",
                                               platform::StrToDate(row.reading.date)),
                            100000);
        for (const std::string& line : row.lines)
            EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line;
    }
}

TEST(WrittenReading, DayTextOpensAsTheMainWindowDoes)
{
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
    EXPECT_EQ(magi::dayText(magi::Planet::Mercury, today, today),
              std::string(magi::DayCardPrefix) +
                  "Today is your Mercury Day, the day of the week you were born.  Usually we "
                  "have a lot of communications on that day of the week.");
}

TEST(WrittenReading, WrapsByCharactersAndKeepsLongWords)
{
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
        const std::string text = magi::plainText(
            magi::writeReading(reading, shippedTexts(), "Nell Vostra", platform::Today()), width);
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             start = end + 1, end = text.find('\n', start))
            EXPECT_LE(end - start, std::size_t(width)) << text.substr(start, end - start);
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
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        support::Folder folder;
        for (const char* sub : {"Places", "basic", "BCards"})
            fs::copy(ContentDir / sub, folder / sub);
        if (r.file) {
            if (r.bytes.empty())
                fs::remove(folder / r.file);
            else
                support::writeBytes(folder / r.file, r.bytes);
        }
        const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(folder.path());
        EXPECT_EQ(bool(loaded), r.error.empty());
        if (!r.error.empty()) {
            EXPECT_EQ(loaded.error, (folder.path() / "").string() + r.error);
        }
    }

    // Something other than a file in a text's place is refused at once, never waited on.
    for (const char* kind : {"folder", "pipe"}) {
        SCOPED_TRACE(kind);
        support::Watchdog watchdog(std::string("a text as a ") + kind, std::chrono::seconds(20));
        support::Folder folder;
        for (const char* sub : {"Places", "basic", "BCards"})
            fs::copy(ContentDir / sub, folder / sub);
        const fs::path place = folder / "Places" / "Mars.txt";
        fs::remove(place);
        if (std::string(kind) == "folder")
            fs::create_directory(place);
        else
            ASSERT_EQ(::mkfifo(place.c_str(), 0600), 0);
        EXPECT_EQ(magi::ReadingTexts::load(folder.path()).error,
                  place.string() + (std::string(kind) == "folder" ? ": Is a directory"
                                                                  : ": Not a regular file"));
    }

    support::Folder folder;
    for (const char* sub : {"Places", "basic", "BCards"})
        fs::copy(ContentDir / sub, folder / sub);
    support::writeBytes(folder / "basic/AH.txt", "It\x92s a \x93heart\x94 card.\r\nStill one.\r\n");
    support::writeBytes(folder / "BCards/1.txt", "\xEF\xBB\xBF"
                                                 "Caf\xC3\xA9 first.\n\nThen more.\n");
    const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(folder.path());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.texts->cardMeaning(1),
              "It\xE2\x80\x99s a \xE2\x80\x9Cheart\xE2\x80\x9D card. Still one.");
    EXPECT_EQ(loaded.texts->birthCardText(1),
              (std::vector<std::string>{"Caf\xC3\xA9 first.", "Then more."}));
}
