// SPDX-License-Identifier: MIT
// The reading tool against the readings recorded in golden/: every byte of the table and of
// the JSON must stay as recorded (golden/record.sh records them again on purpose).
// own
#include "ReadingTool.h"
#include "TestPaths.h"
#include "ToolRun.h"

// Std
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string Golden = PELLORA_GOLDEN_DIR;

using Case = support::GoldenCase;

std::vector<Case> readCases(const std::string& list = "cases.txt")
{
    return support::goldenCases(Golden + "/" + list);
}

// The reading a case asks for, as its arguments name it: birth date, day, spread and the rest.
std::string named(const Case& c)
{
    std::string text = c.name + ":";
    for (const std::string& arg : c.args)
        text += " " + arg;
    return text;
}

// The first line where the output leaves the recorded one, numbered from 1.
std::string firstDifferingLine(const std::string& have, const std::string& want)
{
    std::istringstream a(have), b(want);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = bool(std::getline(a, lineA));
        const bool moreB = bool(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "no line differs";
        if (moreA != moreB || lineA != lineB)
            return "line " + std::to_string(number) + ": have \"" + (moreA ? lineA : "(end)") +
                   "\", want \"" + (moreB ? lineB : "(end)") + "\"";
    }
}

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(KnownReadings, TableAndJsonAreByteForByteAsRecorded)
{
    const std::vector<Case> cases = readCases();
    ASSERT_GE(cases.size(), 30u);
    for (const Case& c : cases) {
        SCOPED_TRACE(named(c));
        for (const char* format : {"txt", "json"}) {
            SCOPED_TRACE(format);
            std::vector<std::string> args = c.args;
            args.insert(args.end(), {"--content", PELLORA_CONTENT_DIR});
            if (format == std::string("json"))
                args.push_back("--json");
            std::ostringstream out, err;
            EXPECT_EQ(cli::runReading(args, out, err), 0) << err.str();
            EXPECT_EQ(err.str(), "");
            const std::string want = fileText(Golden + "/" + c.name + "." + format);
            ASSERT_FALSE(want.empty());
            EXPECT_EQ(out.str(), want) << firstDifferingLine(out.str(), want);
        }
    }
}

TEST(KnownReadings, CalendarsAreByteForByteAsRecorded)
{
    const std::vector<Case> cases = readCases("calendars.txt");
    ASSERT_EQ(cases.size(), 2u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--content", PELLORA_CONTENT_DIR, "--calendar", "-"});
        std::ostringstream out, err;
        EXPECT_EQ(cli::runReading(args, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "");
        const std::string want = fileText(Golden + "/" + c.name + ".ics");
        ASSERT_FALSE(want.empty());
        EXPECT_EQ(out.str(), want);
    }
}
