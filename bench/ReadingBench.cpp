// SPDX-License-Identifier: MIT
// own
#include "Connections.h"
#include "DesignTime.h"
#include "Fingerprint.h"
#include "MagiInternals.h"
#include "Month.h"
#include "TestPaths.h"

// Std
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const std::string DataFile = PELLORA_CONTENT_DIR "/Verticle.DTA";

// The seven-day reading the main window's engine holds at design time: quadration age 1457.
void designTimeEngine(benchmark::State& state, TMagi& m, bool literal)
{
    MagiInternals::setLiteralQuadration(m, literal);
    m.SetDataFile(DataFile);
    platform::Date today = platform::StrToDate("6/1/2010");
    m.SetClock([today] { return today; });
    magi::applyDesignTimeValues(m, [&](const std::exception& e) { state.SkipWithError(e.what()); });
}

void readingAt(benchmark::State& state, bool literal)
{
    TMagi m;
    designTimeEngine(state, m, literal);
    for (auto _ : state) {
        m.SetCurDate("2/21/2000");
        benchmark::DoNotOptimize(m.CurDayCard());
    }
    if (m.QAge() != 1457 || m.LR() != 17)
        state.SkipWithError("unexpected reading");
}

void BM_Reading7Day(benchmark::State& state)
{
    readingAt(state, false);
}
void BM_Reading7DayLiteral(benchmark::State& state)
{
    readingAt(state, true);
}

void BM_DataFileOpenReadClose(benchmark::State& state)
{
    char buffer[728];
    for (auto _ : state) {
        std::FILE* f = std::fopen(DataFile.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, f));
        std::fclose(f);
    }
}

// The engine's own read of the data file, record by record: what a reading pays for I/O.
void BM_DataFileRecords(benchmark::State& state)
{
    TMagi m;
    m.SetDataFile(DataFile);
    for (auto _ : state)
        MagiInternals::readVerticalTable(m);
}

// A month of day cards against BM_Reading7Day in the same run: June 2000 spans six seven-day
// cycles of the design-time birth date, so it should cost about six readings, not thirty.
void BM_MonthOfDayCards(benchmark::State& state)
{
    TMagi m;
    designTimeEngine(state, m, false);
    std::size_t days = 0;
    for (auto _ : state) {
        const std::vector<magi::MonthDay> month = magi::monthOfDayCards(m, 2000, 6);
        days = month.size();
        benchmark::DoNotOptimize(month.data());
    }
    state.counters["days"] = double(days);
    state.counters["cycles"] = 6;
}

// One reading as the tool makes it, against which a pair is measured: a birth date, a date, a
// spread, a significator.
void BM_ToolReading(benchmark::State& state)
{
    const platform::Date today = platform::StrToDate("1/1/2001");
    for (auto _ : state) {
        const magi::DataFileHold hold;
        TMagi m;
        m.SetClock([today] { return today; });
        m.SetDataFile(DataFile);
        m.SetBirthday("3/17/1972");
        m.SetCurDate("1/1/2001");
        m.SetSpreadType(spYearly);
        m.SetCard(sBC);
        benchmark::DoNotOptimize(m.CurPeriodCard());
    }
}

// Two people's connections for life and this year, each person read from their birth date; it
// should cost no more than four tool readings.
void BM_Pair(benchmark::State& state)
{
    const platform::Date on = platform::StrToDate("1/1/2001");
    std::size_t found = 0;
    for (auto _ : state) {
        const magi::DataFileHold hold;
        const magi::PersonCards first = magi::readPerson("3/17/1972", on, DataFile);
        const magi::PersonCards second = magi::readPerson("10/25/1980", on, DataFile);
        found = magi::connect(first, second).connections.size();
        benchmark::DoNotOptimize(found);
    }
    if (found != 6)
        state.SkipWithError("unexpected connections");
}

// One person against a thousand: every person read once with the data file held, then the
// lifelong connections of each, strongest first.
void BM_CompareWithThousand(benchmark::State& state)
{
    const platform::Date on = platform::StrToDate("1/1/2001");
    std::vector<std::string> birthdays;
    for (int i = 0; i < 1000; ++i)
        birthdays.push_back(
            platform::DateToStr(platform::EncodeDate(1940, 1, 1) + std::chrono::days{i * 23}));
    for (auto _ : state) {
        const magi::DataFileHold hold;
        const magi::PersonCards first = magi::readPerson("3/17/1972", on, DataFile);
        std::vector<magi::PersonCards> others;
        others.reserve(birthdays.size());
        for (const std::string& birthday : birthdays)
            others.push_back(magi::readPerson(birthday, on, DataFile));
        benchmark::DoNotOptimize(magi::compareWithMany(first, others).data());
    }
    state.counters["people"] = double(birthdays.size());
}

void BM_Fingerprint(benchmark::State& state)
{
    std::uint64_t print = 0;
    for (auto _ : state)
        print = bench::readingFingerprint(DataFile);
    state.counters["fingerprint_matches"] = print == bench::RecordedFingerprint ? 1 : 0;
    state.SetLabel("fingerprint " + std::to_string(print));
}

} // namespace

BENCHMARK(BM_Reading7Day);
BENCHMARK(BM_Reading7DayLiteral);
BENCHMARK(BM_MonthOfDayCards);
BENCHMARK(BM_DataFileOpenReadClose);
BENCHMARK(BM_DataFileRecords);
BENCHMARK(BM_ToolReading);
BENCHMARK(BM_Pair);
BENCHMARK(BM_CompareWithThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fingerprint)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
