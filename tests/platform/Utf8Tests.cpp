// SPDX-License-Identifier: MIT
// The one UTF-8 check the people file and the reading's texts share: the edges of each form.
// own
#include "Utf8.h"

// Std
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// Runs one table of byte strings through both IsUtf8 and DecodeUtf8, so the plain check and the
// decoder must reach the same verdict. An empty list of points marks a row as refused, which lets
// one loop cover both outcomes. Many rows stand on either side of a limit: E0 9F BF is refused,
// while E0 A0 80 gives 0x800.
struct Row {
    const char* name;
    std::string_view bytes;
    std::vector<char32_t> points; // empty: refused (every well-formed row below is non-empty)
};

// clang-format off
const Row Rows[] = {
    {"plain",                    "Ab",                   {U'A', U'b'}},
    {"nul kept",                 {"\0", 1},              {U'\0'}},
    {"least two-byte",           "\xC2\x80",             {0x80}},
    {"overlong two-byte",        "\xC1\xBF",             {}},
    {"least three-byte",         "\xE0\xA0\x80",         {0x800}},
    {"overlong three-byte",      "\xE0\x9F\xBF",         {}},
    {"last before surrogates",   "\xED\x9F\xBF",         {0xD7FF}},
    {"first surrogate",          "\xED\xA0\x80",         {}},
    {"last surrogate",           "\xED\xBF\xBF",         {}},
    {"first after surrogates",   "\xEE\x80\x80",         {0xE000}},
    {"overlong four-byte",       "\xF0\x8F\xBF\xBF",     {}},
    {"last code point",          "\xF4\x8F\xBF\xBF",     {0x10FFFF}},
    {"past the last",            "\xF4\x90\x80\x80",     {}},
    {"five-byte lead",           "\xF8\x88\x80\x80\x80", {}},
    {"lone continuation",        "\x80",                 {}},
    {"cut at the end",           "a\xE2\x82",            {}},
    {"continuation missing",     "\xE2\x28\xA1",         {}},
    {"Windows-1252 byte",        "No\xEBl",              {}},
};
// clang-format on

TEST(Utf8, EveryFormAtItsEdges)
{
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.name);
        const auto decoded = platform::DecodeUtf8(row.bytes);
        EXPECT_EQ(platform::IsUtf8(row.bytes), !row.points.empty());
        if (row.points.empty())
            EXPECT_FALSE(decoded);
        else
            EXPECT_EQ(decoded, row.points);
    }
    // Empty input is well formed but has no points, which in the table would read as refused, so
    // it is checked apart. The decoder must give a list that is present and empty, not a missing
    // one.
    EXPECT_TRUE(platform::IsUtf8(""));
    EXPECT_EQ(platform::DecodeUtf8(""), std::vector<char32_t>{});
}

} // namespace
