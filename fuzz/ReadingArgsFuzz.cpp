// SPDX-License-Identifier: MIT
// pellora-reading's arguments: one argument a line; after the first empty line comes what a
// person types at the cusp question.
// own
#include "DateText.h"
#include "FuzzCheck.h"
#include "ReadingTool.h"
#include "TestPaths.h"

// Std
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A fixed today keeps every run of an input the same run.
    using namespace std::chrono;
    platform::SetNowSource(
        [] { return platform::LocalTime(local_days(2024y / March / 9).time_since_epoch()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    bool content = false;
    while (!rest.empty() && args.size() < 40) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty())
            break;
        content = content || line.starts_with("--content");
        args.emplace_back(line);
    }
    // The data file is the program's own unless the input names another folder.
    if (!content) {
        args.emplace_back("--content");
        args.emplace_back(PELLORA_CONTENT_DIR);
    }

    std::istringstream typed{std::string(rest)};
    std::ostringstream out, err;
    const int status = cli::runReading(args, out, err, &typed);
    FUZZ_CHECK(status == 0 || status == 1 || status == 2);
    // Every refusal says why; every reading prints something.
    FUZZ_CHECK(status == 0 ? !out.str().empty() : !err.str().empty());
    return 0;
}
