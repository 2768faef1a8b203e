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
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

namespace {

// Reads the pair texts straight from the content folder to check their wording, and through
// magi::PairTexts::load to check their placeholders. magi::pairTextNames() drives each test: a
// name plus ".txt" is a path below Pairs/, so a name may carry a folder such as "InTheirs/". The
// helpers cut a text into words, sentences and runs of five words, which the test of the two
// directions compares as sets. The tests share only this constant path, and the one that needs a
// faulty text writes it into a scratch copy.
const std::filesystem::path ContentDir = PELLORA_CONTENT_DIR;

// Binary mode keeps the line ends as stored, so the comparison with decodeText sees the file's
// real bytes. A file that can't be opened gives an empty string, not an error.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A word begins at a non-blank that follows a blank or the start, so "{kind}" or "52-day" counts
// once and double blanks add nothing.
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

// The last element is always the word being built. A separator opens a new one only if that word
// has letters, so ", " between two words leaves no empty entry.
std::vector<std::string> lowerWords(std::string_view text)
{
    std::vector<std::string> out(1);
    for (char c : text) {
        // The cast matters: bytes of UTF-8 above 127 may be negative as char, which isalnum and
        // tolower must not be given.
        if (std::isalnum((unsigned char)c) || c == '\'' || c == '{' || c == '}')
            out.back() += char(std::tolower((unsigned char)c));
        else if (!out.back().empty())
            out.emplace_back();
    }
    // Closing punctuation, or a text without words, leaves one empty entry at the end.
    if (out.back().empty())
        out.pop_back();
    return out;
}

// Seven words give three runs, starting at words 0, 1 and 2. A run that occurs twice counts once.
std::set<std::vector<std::string>> fiveWordRuns(std::string_view text)
{
    const std::vector<std::string> w = lowerWords(text);
    std::set<std::vector<std::string>> runs;
    // Written as i + 5 because size() - 5 would wrap round for a text of fewer than five words.
    for (std::size_t i = 0; i + 5 <= w.size(); ++i)
        runs.emplace(w.begin() + std::ptrdiff_t(i), w.begin() + std::ptrdiff_t(i + 5));
    return runs;
}

// Words after the last end mark are left out.
std::set<std::string> sentencesOf(std::string_view text)
{
    std::set<std::string> out;
    std::string current;
    for (char c : text) {
        current += char(std::tolower((unsigned char)c));
        if (c == '.' || c == ':' || c == '!' || c == '?') {
            // Sentences under four words are too short to count as copied. With four words present
            // a non-blank is sure to be found, so substr gets a valid start.
            if (lowerWords(current).size() >= 4)
                out.insert(current.substr(current.find_first_not_of(" \n")));
            current.clear();
        }
    }
    return out;
}

} // namespace

TEST(PairTexts, EveryTextIsPresentDistinctAndFortyToNinetyWords)
{
    // Filled with the place texts first, so a pair text copied from one of them fails the insert
    // below.
    std::set<std::string> seen;
    for (const magi::PlaceInfo& place : magi::Places)
        seen.insert(fileText(ContentDir / "Places" / (std::string(place.file) + ".txt")));
    const std::vector<std::string> names = magi::pairTextNames();
    // 2 * 24 + 7 = 55 names; the sum has to change together with pairTextNames().
    EXPECT_EQ(names.size(), 2 * (14u + 10u) + 5u + 2u);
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

// A place told from both sides says two different things: the other's card in your place, and
// yours in theirs, share no sentence and few runs of five words.
TEST(PairTexts, ThePlacesTwoDirectionsSayDifferentThings)
{
    for (const std::string& name : magi::pairTextNames()) {
        if (!name.starts_with("InTheirs/"))
            continue;
        SCOPED_TRACE(name);
        const std::string theirs = fileText(ContentDir / "Pairs" / (name + ".txt"));
        // "InTheirs/X" is held against "X": the part after the slash names the counterpart.
        const std::string yours =
            fileText(ContentDir / "Pairs" / (name.substr(name.find('/') + 1) + ".txt"));
        EXPECT_NE(theirs.find("Your {kind}"), std::string::npos) << "tells the first person's card";
        const std::set<std::string> a = sentencesOf(theirs), b = sentencesOf(yours);
        for (const std::string& sentence : a)
            EXPECT_FALSE(b.contains(sentence)) << sentence;
        const auto runs = fiveWordRuns(theirs), otherRuns = fiveWordRuns(yours);
        std::size_t shared = 0;
        for (const auto& run : runs)
            shared += otherRuns.contains(run);
        // At most one run in twenty, without division: 60 runs allow 3 shared ones, 59 allow 2,
        // and under 20 allow none.
        EXPECT_LE(shared * 20, runs.size()) << shared << " of " << runs.size() << " shared";
    }
}

TEST(PairTexts, LoadAndFillEveryPlaceholder)
{
    const magi::PairTexts::Loaded loaded = magi::PairTexts::load(ContentDir);
    ASSERT_TRUE(loaded) << loaded.error;
    // Every known name gets a value without braces, so a brace left in the filled text comes from
    // the text itself.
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
    // copy_file makes no folders, so both levels must exist before the loop.
    fs::create_directories(folder / "Pairs" / "InTheirs");
    for (const std::string& name : magi::pairTextNames())
        fs::copy_file(ContentDir / "Pairs" / (name + ".txt"), folder / "Pairs" / (name + ".txt"));
    // Overwrites the copied text. The unnamed stream closes at the end of the statement, so the
    // text is on disk before load reads it.
    std::ofstream(folder / "Pairs" / "Venus.txt") << "{Partner}'s card is your Venus card.";
    const magi::PairTexts::Loaded loaded = magi::PairTexts::load(folder);
    EXPECT_FALSE(loaded);
    // The message gives the name with a small first letter, though the text writes {Partner}.
    EXPECT_EQ(loaded.error, (folder / "Pairs" / "Venus.txt").string() +
                                ": {partner} is no placeholder the texts can hold");
}
