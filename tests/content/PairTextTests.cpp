// SPDX-License-Identifier: MIT
// The texts of the reading of two people as an editor leaves them in Pairs/: one for every place
// and every shared kind, of a length a person reads, none the same as another's or as a place
// text of a single reading, holding only placeholders the reading fills.

// own
#include "ReadingTexts.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "WrittenPair.h"

// Std
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

namespace {

const std::filesystem::path ContentDir = PELLORA_CONTENT_DIR;

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t wordCount(std::string_view text)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

} // namespace

TEST(PairTexts, EveryTextIsPresentDistinctAndFortyToNinetyWords)
{
    std::set<std::string> seen;
    for (const magi::PlaceInfo& place : magi::Places)
        seen.insert(fileText(ContentDir / "Places" / (std::string(place.file) + ".txt")));
    const std::vector<std::string> names = magi::pairTextNames();
    EXPECT_EQ(names.size(), 14u + 10u + 5u + 2u);
    for (const std::string& name : names) {
        const std::filesystem::path file = ContentDir / "Pairs" / (name + ".txt");
        SCOPED_TRACE(file.string());
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        const std::string text = fileText(file);
        EXPECT_EQ(magi::decodeText(text), text) << "plain UTF-8 text";
        EXPECT_GE(wordCount(text), 40u);
        EXPECT_LE(wordCount(text), 90u);
        EXPECT_TRUE(seen.insert(text).second) << "the same text as another";
    }
}

TEST(PairTexts, LoadAndFillEveryPlaceholder)
{
    const magi::PairTexts::Loaded loaded = magi::PairTexts::load(ContentDir);
    ASSERT_TRUE(loaded) << loaded.error;
    std::map<std::string, std::string> words;
    for (std::string_view name : magi::PairWordNames)
        words.emplace(name, "x");
    for (const std::string& name : magi::pairTextNames()) {
        const std::string filled = loaded.texts->text(name, words);
        EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << name;
    }
}

// A text that names no placeholder the reading fills is refused, naming the file.
TEST(PairTexts, AnUnknownPlaceholderIsNamed)
{
    namespace fs = std::filesystem;
    const support::Folder scratch;
    const fs::path& folder = scratch.path();
    fs::create_directories(folder / "Pairs");
    for (const std::string& name : magi::pairTextNames())
        fs::copy_file(ContentDir / "Pairs" / (name + ".txt"), folder / "Pairs" / (name + ".txt"));
    std::ofstream(folder / "Pairs" / "Venus.txt") << "{Partner}'s card is your Venus card.";
    const magi::PairTexts::Loaded loaded = magi::PairTexts::load(folder);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.error, (folder / "Pairs" / "Venus.txt").string() +
                                ": {partner} is no placeholder the texts can hold");
}
