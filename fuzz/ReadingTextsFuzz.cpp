// SPDX-License-Identifier: MIT
// The reading's texts in the content folder: the shipped texts with one file replaced by the
// input, taken away, or made a folder. An input's first byte picks the file, its second what
// happens to it, and the rest are the file's bytes. The texts either load whole, every one
// well-formed UTF-8 with every placeholder filled, or the error names the file at fault.
// own
#include "Cards.h"
#include "FuzzCheck.h"
#include "ReadingTexts.h"
#include "TestPaths.h"
#include "Utf8.h"

// Std
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path folder;                // a copy of the shipped texts
std::vector<fs::path> files;    // each text the load reads, relative to the folder
std::vector<std::string> bytes; // and what it holds there

void write(const fs::path& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    FUZZ_CHECK(out.good());
}

std::string read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = (fs::temp_directory_path() / "fuzz-texts-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    folder = pattern;
    files.emplace_back(fs::path("Places") / "Words.txt");
    for (const magi::PlaceInfo& place : magi::Places)
        files.emplace_back(fs::path("Places") / (std::string(place.file) + ".txt"));
    files.emplace_back(fs::path("Places") / "HowToRead.txt");
    files.emplace_back("DayPlanets.txt");
    for (magi::Card card = 1; card <= magi::JOKER; ++card) {
        const std::string name = std::string(magi::shortName(card)) + ".txt";
        files.emplace_back(fs::path("basic") / name);
        files.emplace_back(fs::path("BCards") / (std::to_string(card) + ".txt"));
        files.emplace_back(fs::path("InPlace") / name);
    }
    for (const char* sub : {"Places", "basic", "BCards", "InPlace"})
        fs::create_directory(folder / sub);
    for (const fs::path& file : files) {
        bytes.push_back(read(fs::path(PELLORA_CONTENT_DIR) / file));
        write(folder / file, bytes.back());
    }
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t which = data[0] % files.size();
    const int what = data[1] % 8; // 0-5: new bytes, 6: no file, 7: a folder
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const fs::path path = folder / files[which];

    // The decoder alone: always UTF-8, and UTF-8 without a byte-order mark as it is.
    const std::string decoded = magi::decodeText(text);
    FUZZ_CHECK(platform::IsUtf8(decoded));
    if (platform::IsUtf8(text) && !text.starts_with("\xEF\xBB\xBF"))
        FUZZ_CHECK(decoded == text);

    std::error_code ignored;
    fs::remove(path, ignored);
    if (what == 7)
        fs::create_directory(path);
    else if (what != 6)
        write(path, text);

    const magi::ReadingTexts::Loaded loaded = magi::ReadingTexts::load(folder);
    if (!loaded) {
        FUZZ_CHECK(loaded.error.starts_with((folder / files[which]).string()));
    } else {
        const magi::ReadingTexts& texts = *loaded.texts;
        // Words may hold braces of their own; only then may a filled text.
        bool braces = false;
        for (std::size_t spread = 0; spread <= spSpiritual; ++spread)
            for (std::string_view name : magi::PeriodWordNames)
                braces = braces || texts.periodWords(TSpreadType(spread), name).find('{') !=
                                       std::string::npos;
        for (const magi::PlaceInfo& place : magi::Places)
            for (std::size_t spread = 0; spread <= spSpiritual; ++spread) {
                const std::string filled = texts.placeText(place.place, TSpreadType(spread));
                FUZZ_CHECK(platform::IsUtf8(filled));
                FUZZ_CHECK(braces || filled.find('{') == std::string::npos);
            }
        for (magi::Card card = 1; card <= magi::JOKER; ++card) {
            FUZZ_CHECK(!texts.cardMeaning(card).empty() &&
                       platform::IsUtf8(texts.cardMeaning(card)));
            for (const std::string& paragraph : texts.birthCardText(card))
                FUZZ_CHECK(!paragraph.empty() && platform::IsUtf8(paragraph));
        }
    }

    fs::remove_all(path, ignored);
    write(path, bytes[which]);
    return 0;
}
