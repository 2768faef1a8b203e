// SPDX-License-Identifier: MIT
// The vertical data file, read through a complete reading as the program reads it. The last
// bytes of an input choose the reading, the rest is the file.
// own
#include "FuzzCheck.h"
#include "Magi.h"
#include "Reading.h"
#include "TestPaths.h"

// Std
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

std::string goodFile;
std::string fuzzFile;

// What a failed read of the data file must leave as the previous reading had it.
std::pair<std::array<int, magi::POSITION_NB + 2>, std::string> spreadResults(const TMagi& m)
{
    std::array<int, magi::POSITION_NB + 2> cards{};
    for (const magi::PositionInfo& p : magi::Positions)
        cards[magi::indexOf(p.position)] = (m.*p.card)();
    cards[magi::POSITION_NB] = m.CurPeriodCard();
    cards[magi::POSITION_NB + 1] = m.CurDayCard();
    return {cards, m.CurPeriod()};
}

void writeFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/pellora-fuzz-verticle-XXXXXX";
    const std::string dir = mkdtemp(pattern);
    goodFile = std::string(PELLORA_CONTENT_DIR) + "/Verticle.DTA";
    fuzzFile = dir + "/Verticle.DTA";
    std::atexit([] { std::filesystem::remove_all(std::filesystem::path(fuzzFile).parent_path()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace std::chrono;
    FuzzedDataProvider in(data, size);
    const auto birth =
        sys_days(1900y / January / 1) + days(in.ConsumeIntegralInRange(0, 150 * 366));
    // Mostly after the birth date, sometimes before it.
    const auto today = birth + days(in.ConsumeIntegralInRange(-800, 120 * 366));
    const auto spread = static_cast<TSpreadType>(in.ConsumeIntegralInRange(0, 5));
    const auto significator = static_cast<TSignificator>(in.ConsumeIntegralInRange(0, 4));
    const auto method = static_cast<TDayCardMethod>(in.ConsumeIntegralInRange(0, 2));
    const int cuspAnswer = in.ConsumeIntegralInRange(0, 1);
    const auto file = in.ConsumeRemainingBytes<std::uint8_t>();
    writeFile(fuzzFile, file.data(), file.size());

    TMagi m;
    m.SetClock([today] { return platform::Date(today); });
    m.SetOnCuspQuestion(
        [cuspAnswer](const std::string&, const std::string&) { return cuspAnswer; });
    m.SetOnInvalidDate([](const std::string&, const std::string&) { FUZZ_CHECK(false); });
    m.SetDataFile(goodFile);
    try {
        m.SetBirthday(platform::DateToStr(birth));
    } catch (const platform::Exception&) {
        return 0; // a birth date too far from today for the engine's counts
    }

    m.SetDataFile(fuzzFile);
    const std::function<void()> readings[] = {[&] { m.SetDayCardMethod(method); },
                                              [&] { m.SetCard(significator); },
                                              [&] { m.SetSpreadType(spread); }};
    for (const auto& reading : readings) {
        const auto before = spreadResults(m);
        try {
            reading();
        } catch (const platform::Exception&) {
            // A refused file never leaves half a reading behind.
            FUZZ_CHECK(spreadResults(m) == before);
            return 0;
        }
    }
    for (const magi::PositionInfo& p : magi::Positions) {
        const int card = (m.*p.card)();
        FUZZ_CHECK(card >= (magi::isVertical(p.position) ? 0 : 1) && card <= magi::JOKER);
    }
    return 0;
}
