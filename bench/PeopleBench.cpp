// SPDX-License-Identifier: MIT
// The people file of a thousand people: what opening the People menu costs before it shows.

// own
#include "People.h"

// Std
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// A folder of the benchmark's own, removed afterwards.
class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pellora-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        m_path = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// A read and a change of a thousand people, as the menu and an answer do them. Two fsyncs make
// most of it; it should stay under 100 ms (2 s in the sanitizer build).
void BM_ReadAndChangeAThousand(benchmark::State& state)
{
    const Folder folder;
    const people::PeopleFile file(folder.path());
    file.change([](people::People& l) {
        for (int i = 0; i < 1000; ++i)
            people::save(l, "Person number " + std::to_string(i) + " Ἑλένη", "3/21/1990");
    });
    int run = 0;
    for (auto _ : state) {
        const people::People list = file.read();
        benchmark::DoNotOptimize(list.people.data());
        const std::string sign = ++run % 2 ? "Aries" : "Pisces";
        file.change([&](people::People& l) {
            people::rememberSign(l, l.people[run % 1000].name, "3/21/1990", sign);
        });
    }
    state.counters["budget_ms"] = 100;
}

} // namespace

BENCHMARK(BM_ReadAndChangeAThousand)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
