// SPDX-License-Identifier: MIT
// The texts of the written reading as an editor leaves them in the content folder: one for every
// place, of a length a person reads, holding only placeholders every spread fills.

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

TEST(PlaceTexts, EveryPlaceHasItsOwnTextOfFortyToNinetyWords)
{
    std::set<std::string> seen;
    for (const magi::PlaceInfo& place : magi::Places) {
        const std::string file = "Places/" + std::string(place.file) + ".txt";
        SCOPED_TRACE(file);
        ASSERT_TRUE(std::filesystem::is_regular_file(ContentDir / file));
        const std::string text = fileText(ContentDir / file);
        EXPECT_EQ(magi::decodeText(text), text) << "plain UTF-8 text";
        const std::size_t words = wordCount(text);
        EXPECT_GE(words, 40u);
        EXPECT_LE(words, 90u);
        EXPECT_TRUE(seen.insert(text).second) << "the same text as another place";
        for (const std::string& name : magi::placeholdersIn(text)) {
            std::string small = name;
            if (!small.empty())
                small[0] = char(std::tolower(static_cast<unsigned char>(small[0])));
            EXPECT_NE(std::find(magi::PeriodWordNames.begin(), magi::PeriodWordNames.end(), small),
                      magi::PeriodWordNames.end())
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
            EXPECT_GE(wordCount(filled), 40u);
            EXPECT_LE(wordCount(filled), 100u);
        }
        if (hasPlaceholder) {
            EXPECT_NE(texts.placeText(place.place, spYearly), texts.placeText(place.place, sp7Day));
        }
    }
    for (std::size_t spread = 0; spread < magi::SpreadChoices.size(); ++spread)
        for (std::string_view name : magi::PeriodWordNames)
            EXPECT_FALSE(texts.periodWords(TSpreadType(spread), name).empty()) << name;
}
