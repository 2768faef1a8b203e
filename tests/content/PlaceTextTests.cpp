// SPDX-License-Identifier: MIT
// The texts of the written reading as an editor leaves them in the content folder: a line for
// every place, every card's own words for every place that has them, of a length a person
// reads, holding only placeholders every spread fills.

// own
#include "Reading.h"
#include "ReadingTexts.h"
#include "TestPaths.h"

// Std
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path ContentDir = PELLORA_CONTENT_DIR;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string placeFileText(const magi::PlaceInfo& place)
{
    return magi::decodeText(fileText(ContentDir / "Places" / (std::string(place.file) + ".txt")));
}

// Word counts as an editor counts them: runs of anything but blanks ("52-day", "don't").
std::size_t wordCount(std::string_view text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!blank && !inWord)
            ++words;
        inWord = !blank;
    }
    return words;
}

} // namespace

// A newcomer's line or two: the cards' own words carry the reading.
TEST(PlaceTexts, EveryPlaceHasItsOwnLineOfEightToFortyFiveWords)
{
    std::set<std::string> seen;
    for (const magi::PlaceInfo& place : magi::Places) {
        const std::string file = "Places/" + std::string(place.file) + ".txt";
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::is_regular_file(ContentDir / file));
        const std::string text = fileText(ContentDir / file);
        EXPECT_EQ(magi::decodeText(text), text) << "plain UTF-8 text";
        const std::size_t words = wordCount(text);
        EXPECT_GE(words, 8u);
        EXPECT_LE(words, 45u);
        EXPECT_TRUE(seen.insert(text).second) << "the same text as another place";
        for (const std::string& name : magi::placeholdersIn(text)) {
            std::string small = name;
            if (!small.empty())
                small[0] = char(std::tolower(static_cast<unsigned char>(small[0])));
            EXPECT_TRUE(std::find(magi::PeriodWordNames.begin(), magi::PeriodWordNames.end(),
                                  small) != magi::PeriodWordNames.end() ||
                        small == magi::CardPlaceholder)
                << "{" << name << "}";
        }
    }
}

// Every spread fills every placeholder, with words of its own: a text that names its period
// reads differently in a yearly and a seven-day spread.
TEST(PlaceTexts, EverySpreadFillsEveryPlaceholder)
{
    const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(ContentDir);
    ASSERT_TRUE(loaded) << loaded.error;
    const magi::ReadingTexts& texts = *loaded.texts;
    for (const magi::PlaceInfo& place : magi::Places) {
        SCOPED_TRACE(place.file);
        const bool hasPlaceholder = !magi::placeholdersIn(placeFileText(place)).empty();
        for (std::size_t spread = 0; spread < magi::SpreadChoices.size(); ++spread) {
            SCOPED_TRACE(magi::SpreadChoices[spread].key);
            const std::string filled = texts.placeText(place.place, TSpreadType(spread));
            EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << filled;
            EXPECT_GE(wordCount(filled), 8u);
            EXPECT_LE(wordCount(filled), 55u);
        }
        const std::vector<std::string> names = magi::placeholdersIn(placeFileText(place));
        const bool spanWords = std::any_of(names.begin(), names.end(), [](const std::string& name) {
            return name != magi::CardPlaceholder;
        });
        if (hasPlaceholder && spanWords) {
            EXPECT_NE(texts.placeText(place.place, spYearly), texts.placeText(place.place, sp7Day));
        }
    }
    for (std::size_t spread = 0; spread < magi::SpreadChoices.size(); ++spread)
        for (std::string_view name : magi::PeriodWordNames)
            EXPECT_FALSE(texts.periodWords(TSpreadType(spread), name).empty()) << name;
}

// Every card has its own words for every place that has them, and a line for each period once
// over, of the length a reader takes in at that point, with no placeholder left in any spread.
// The words are held to their range; how many there are is not counted.
TEST(PlaceTexts, EveryCardHasItsOwnWordsForEveryPlace)
{
    const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(ContentDir);
    ASSERT_TRUE(loaded) << loaded.error;
    const magi::ReadingTexts& texts = *loaded.texts;
    for (magi::Card card = 1; card <= magi::JOKER; ++card) {
        SCOPED_TRACE(magi::shortName(card));
        for (std::size_t spread = 0; spread < magi::SpreadChoices.size(); ++spread) {
            SCOPED_TRACE(magi::SpreadChoices[spread].key);
            auto held = [](const std::string& text, std::size_t low, std::size_t high) {
                EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
                EXPECT_GE(wordCount(text), low) << text;
                EXPECT_LE(wordCount(text), high) << text;
            };
            for (const magi::PlaceInfo& place : magi::Places)
                if (magi::hasOwnWords(place.place))
                    held(texts.inPlace(card, place.place, TSpreadType(spread)), 35, 95);
            for (std::size_t p = 0; p < magi::PLANET_NB; ++p)
                held(texts.pastPeriod(card, magi::Planet(p), TSpreadType(spread)), 10, 38);
        }
        EXPECT_GE(wordCount(texts.dayCardText(card)), 35u);
        EXPECT_LE(wordCount(texts.dayCardText(card)), 90u);
    }
    for (std::size_t p = 0; p < magi::PLANET_NB; ++p)
        EXPECT_FALSE(texts.dayPlanetText(magi::Planet(p)).empty());
}
