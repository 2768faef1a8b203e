// SPDX-License-Identifier: MIT
// pellora-reading's arguments: one argument a line; after the first empty line comes what a
// person types at the cusp question. Each input runs in a folder of its own, its current
// folder, and every path it names is taken as a name in that folder, so that no input writes
// or reads anywhere else.
// own
#include "DateText.h"
#include "FuzzCheck.h"
#include "ReadingTool.h"
#include "TestPaths.h"

// Std
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path base; // the folders of the inputs live here

// A path the input names, as a name in the input's folder: its last part, dots and all
// folders dropped; "-" (standard output) and "" (refused by the tool) stay as they are.
std::string confined(std::string_view path)
{
    if (path.empty() || path == "-")
        return std::string(path);
    std::string name(path.substr(path.find_last_of('/') + 1));
    if (name.empty() || name == "." || name == "..")
        name = "named";
    return name;
}

// The option that takes a path, written as one argument ("--calendar=x") or as two.
constexpr std::string_view PathOptions[] = {"--calendar", "--content"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A fixed today keeps every run of an input the same run.
    using namespace std::chrono;
    platform::SetNowSource(
        [] { return platform::LocalTime(local_days(2024y / March / 9).time_since_epoch()); });
    std::string pattern = (fs::temp_directory_path() / "fuzz-readingargs-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    base = pattern;
    // No per-user content folder: the input's folder is its whole world.
    ::setenv("HOME", base.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
    std::atexit([] {
        std::error_code ignored;
        fs::current_path(fs::temp_directory_path(), ignored);
        fs::remove_all(base, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    bool content = false, pathNext = false;
    while (!rest.empty() && args.size() < 40) {
        const std::size_t end = rest.find('\n');
        std::string line(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty())
            break;
        if (pathNext)
            line = confined(line);
        pathNext = false;
        for (std::string_view option : PathOptions) {
            if (line == option)
                pathNext = true;
            else if (line.starts_with(std::string(option) + "="))
                line = std::string(option) + "=" + confined(line.substr(option.size() + 1));
        }
        content = content || line.starts_with("--content");
        args.push_back(std::move(line));
    }
    // The data file is the program's own unless the input names another folder.
    if (!content) {
        args.emplace_back("--content");
        args.emplace_back(PELLORA_CONTENT_DIR);
    }

    const fs::path folder = base / "input";
    std::error_code ignored;
    fs::current_path(base);
    fs::remove_all(folder, ignored);
    fs::create_directory(folder);
    fs::current_path(folder);

    std::istringstream typed{std::string(rest)};
    std::ostringstream out, err;
    const int status = cli::runReading(args, out, err, &typed);
    FUZZ_CHECK(status == 0 || status == 1 || status == 2);
    // Every refusal says why; every reading prints something or writes its calendar, and
    // nothing but a calendar is written.
    fs::directory_iterator written(folder), none;
    if (status != 0)
        FUZZ_CHECK(!err.str().empty());
    else if (out.str().empty())
        FUZZ_CHECK(written != none);
    for (; written != none; ++written)
        FUZZ_CHECK(written->is_regular_file());
    return 0;
}
