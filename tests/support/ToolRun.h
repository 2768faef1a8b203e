// SPDX-License-Identifier: MIT
#pragma once

// The reading tool run in the test's own process, and the cases its golden files are recorded
// from. Header only: a test that includes it links the reading tool.

// own
#include "ReadingTool.h"

// Std
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace support {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// `in` answers the cusp question as a person at a terminal would; none runs it unattended.
inline ToolRun runTool(const std::vector<std::string>& args, std::istream* in = nullptr)
{
    std::ostringstream out, err;
    const int status = cli::runReading(args, out, err, in);
    return {status, out.str(), err.str()};
}

struct GoldenCase {
    std::string name;
    std::vector<std::string> args;
};

// The cases of a list that golden/record.sh records (cases.txt, written-cases.txt,
// calendars.txt): a line a case, its name then its arguments; blank and '#' lines skipped.
inline std::vector<GoldenCase> goldenCases(const std::string& listFile)
{
    std::vector<GoldenCase> cases;
    std::ifstream in(listFile);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        GoldenCase c;
        if (line.empty() || line[0] == '#' || !(words >> c.name))
            continue;
        c.args.assign(std::istream_iterator<std::string>(words), {});
        cases.push_back(std::move(c));
    }
    return cases;
}

} // namespace support
