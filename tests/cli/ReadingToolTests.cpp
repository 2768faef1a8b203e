// SPDX-License-Identifier: MIT
// own
#include "Reading.h"
#include "ReadingTool.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "ToolRun.h"

// Std
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

namespace {

using support::ToolRun;

// The answers reach the tool only when interactive is true. Otherwise runTool gets a null stream
// and the text is dropped, so a test that feeds answers must also pass true. The stream is a local
// that lives until runTool has returned.
ToolRun run(const std::vector<std::string>& args, const std::string& answers = "",
            bool interactive = false)
{
    std::istringstream in(answers);
    return support::runTool(args, interactive ? &in : nullptr);
}

// PeopleContent copies Verticle.DTA from this folder, so the folder must hold that file even for
// tests that hand the tool a folder of their own.
const std::string Content = PELLORA_CONTENT_DIR;

} // namespace

// Checks a few values by hand, then the whole set of keys. The size and the presence of each name
// are compared together, so a key too many fails as surely as a missing one.
TEST(ReadingTool, JsonHasEveryPropertyByName)
{
    // Both --today and --date are given with different days, to show which one the reading is for:
    // CurDate must come out as 2/21/2000, the --date.
    ToolRun r = run({"--birthday", "3/17/1972", "--today", "6/1/2010", "--date", "2/21/2000",
                     "--spread", "7day", "--content", Content, "--json"});
    // An assertion that stops the test, because parsing the empty output of a failed run would
    // throw and hide the tool's own message.
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["Birthday"], "3/17/1972");
    EXPECT_EQ(j["CurDate"], "2/21/2000");
    EXPECT_EQ(j["SpreadType"], "sp7Day");
    EXPECT_EQ(j["Card"], "sBC");
    EXPECT_EQ(j["DayCardMethod"], "dcmQuadrate");
    // Whole weeks since birth: 3/17/1972 to 2/21/2000 is 10,202 days, and 10,202 / 7 is 1457 with
    // 3 days over.
    EXPECT_EQ(j["QAge"], 1457);
    EXPECT_EQ(j["LR"], 17);
    EXPECT_EQ(j["VNep"], 52);
    EXPECT_EQ(j["CurDayCard"], 18);
    EXPECT_EQ(j["ScorpioMars"], false);
    // The current week opens 1457 * 7 = 10,199 days after birth, on 2/18/2000. The 3 days left
    // over make 2/21/2000 its fourth day, the one dated here.
    EXPECT_EQ(j["JupDate"], "2/21/2000");
    std::vector<std::string> keys = {
        "Birthday",  "CurDate",       "BC",         "BCStr",       "Planet",        "PRCard",
        "PRCardStr", "PRCard2",       "PRCard2Str", "ScorpioMars", "RulerSupplied", "Age",
        "CurAge",    "QAge",          "SpreadType", "Card",        "DayCardMethod", "CurCard",
        "CurPeriod", "CurPeriodCard", "CurDayCard"};
    // The position and period keys come from the engine's own tables, so an entry added there is
    // expected in the JSON without a change here. The fixed names above have to be kept by hand.
    for (const magi::PositionInfo& p : magi::Positions)
        keys.emplace_back(p.key);
    for (const magi::PeriodInfo& p : magi::Periods)
        keys.emplace_back(p.dateKey);
    EXPECT_EQ(j.size(), keys.size());
    for (const std::string& key : keys)
        EXPECT_TRUE(j.contains(key)) << key;
}

// A date goes in as a day, whichever way it was written, and comes out as every date does.
TEST(ReadingTool, DatesAreWrittenAsTheReadingWritesThem)
{
    // No --today is given, so the day the test runs on is left to the clock. The two values
    // checked depend only on the arguments.
    ToolRun r =
        run({"--birthday", "03/07/1972", "--date", "06/01/2026", "--content", Content, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["Birthday"], "3/7/1972");
    EXPECT_EQ(j["CurDate"], "6/1/2026");
}

// Looks for fragments only and leaves the full layout to the recorded readings. The last fragment
// holds the mark, the name, the date and the word "current" in one string, spacing included, so a
// mark on another row or a changed column width fails.
TEST(ReadingTool, TableNamesPositionsAndMarksCurrentPeriod)
{
    ToolRun r = run({"--birthday", "1/10/1980", "--today", "6/1/2000", "--content", Content});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    for (const char* text : {"Moon Card", "Direct Mercury", "Vertical Neptune", "Environment Card",
                             "Long Range Card", "> Mars      4/25/2000   current"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
}

// 10/23/1980 lies between two signs, and the planet shows which one was taken: Venus for the
// first, Pluto for the second. The answer comes from --cusp, else from the terminal, else it is
// the first sign.
TEST(ReadingTool, CuspAnswerFromOptionPromptOrFirstSign)
{
    auto planet = [](const ToolRun& r) { return nlohmann::json::parse(r.out)["Planet"]; };
    std::vector<std::string> base = {"--birthday", "10/23/1980", "--today", "6/1/2010",
                                     "--content",  Content,      "--json"};
    // Puts the shared arguments in front of the extra ones. The parameter is taken by value, so
    // each call builds a fresh list and base stays as it is for the next run.
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), base.begin(), base.end());
        return extra;
    };
    EXPECT_EQ(planet(run(with({"--cusp", "second"}))), "Pluto");
    EXPECT_EQ(planet(run(with({"--cusp", "first"}))), "Venus");
    // With neither an option nor a terminal there is nobody to ask, and the run must still end
    // with a reading instead of waiting for input.
    EXPECT_EQ(planet(run(base)), "Venus");
    // The first line, "x", is no valid answer, so the question has to be put again before "2" is
    // read. The prompt goes to the error stream, which keeps the output parseable as JSON.
    ToolRun asked = run(base, "x\n2\n", true);
    EXPECT_EQ(planet(asked), "Pluto");
    EXPECT_NE(asked.err.find("Libra and Scorpio"), std::string::npos);
    // Checked through CurCard rather than Planet, to show that the options change the card that is
    // read and not just a label.
    ToolRun scorpio = run(with({"--cusp", "second", "--scorpio-mars", "--significator", "pr"}));
    EXPECT_EQ(nlohmann::json::parse(scorpio.out)["CurCard"], 52);
}

// Of two people, each cusp is answered on its own: by its option, else by the person at the
// terminal, asked whose birthday it is.
TEST(ReadingTool, TwoPeopleEachAnswerTheirCusp)
{
    // Both birth dates lie on the same cusp, so a mix-up between the two people shows only in
    // whose answer was used. That is why every run below expects the two to differ.
    const std::vector<std::string> base = {"--birthday", "10/23/1980", "--with",
                                           "10/24/1975", "--today",    "6/1/2010",
                                           "--content",  Content,      "--json"};
    // Tells for each person whether PRCard2 is in their part of the JSON. Here it is present for
    // the one whose cusp was answered with the second sign and absent for the other, so its
    // presence alone gives the answer away.
    auto planets = [](const ToolRun& r) {
        const nlohmann::json j = nlohmann::json::parse(r.out);
        return std::pair{j["First"].contains("PRCard2"), j["Second"].contains("PRCard2")};
    };
    auto with = [&](std::vector<std::string> extra) {
        extra.insert(extra.begin(), base.begin(), base.end());
        return extra;
    };
    // Only one person's option is given and no terminal is there, so the other falls back to the
    // first sign. An option applied to both people would give two trues.
    EXPECT_EQ(planets(run(with({"--cusp", "second"}))), std::pair(true, false));
    EXPECT_EQ(planets(run(with({"--with-cusp", "second"}))), std::pair(false, true));
    // The lines are used in the order of the questions: "1" for the first birthday, "2" for the
    // second. Questions put in the other order would turn the pair around.
    const ToolRun asked = run(base, "1\n2\n", true);
    ASSERT_EQ(asked.status, 0) << asked.err;
    EXPECT_EQ(planets(asked), std::pair(false, true));
    EXPECT_NE(
        asked.err.find("The first birthday, 10/23/1980, lies on the cusp of Libra and Scorpio"),
        std::string::npos)
        << asked.err;
    EXPECT_NE(
        asked.err.find("The second birthday, 10/24/1975, lies on the cusp of Libra and Scorpio"),
        std::string::npos);
}

TEST(ReadingTool, BadInputSaysWhyOnStandardErrorOnly)
{
    // The message is a fragment looked for anywhere in the errors. Status 2 stands for a request
    // that cannot be met as asked, 1 for a data file that cannot be opened. In the last row the
    // folder is missing too, yet the status is 2, because a missing People.json means that nobody
    // is saved under that name.
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    } rows[] = {
        // clang-format off
        {"no birthday", {"--today", "6/1/2010"}, 2, "--birthday"},
        {"invalid birthday", {"--birthday", "2/30/2000"}, 2, "pellora-reading: --birthday: '2/30/2000': Invalid or No Date.\npellora-reading: --birthday: Please enter a valid Date\n"},
        {"blank birthday", {"--birthday", ""}, 2, "Invalid or No Date."},
        {"invalid today", {"--birthday", "3/17/1972", "--today", "31/12/2000"}, 2, "'31/12/2000' is not a valid date"},
        {"invalid date", {"--birthday", "3/17/1972", "--date", "x"}, 2, "'x' is not a valid date"},
        {"date before birth", {"--birthday", "3/17/1972", "--date", "1/1/1970"}, 2, "before the birth date"},
        {"unknown spread", {"--birthday", "3/17/1972", "--spread", "weekly"}, 2, "--spread"},
        {"unknown option", {"--birthday", "3/17/1972", "--colour"}, 2, "--colour"},
        {"missing data file", {"--birthday", "3/17/1972", "--content", "/nonexistent"}, 1,
         "pellora-reading: /nonexistent/Verticle.DTA: File not found\n"},
        {"too old", {"--birthday", "1/1/1300", "--today", "1/1/2000", "--spread", "7day"}, 2, "dates up to 1/5/1928 can be read"},
        {"both second people", {"--birthday", "3/17/1972", "--with", "8/4/1969", "--with-person", "Ivo"}, 2, "pellora-reading: --with excludes --with-person"},
        {"two with a month", {"--birthday", "3/17/1972", "--with", "8/4/1969", "--month", "3/2000"}, 2, "pellora-reading: --month excludes --with\n"},
        {"two with a spread", {"--birthday", "3/17/1972", "--with", "8/4/1969", "--spread", "life"}, 2, "pellora-reading: --spread excludes --with\n"},
        {"two with a calendar", {"--birthday", "3/17/1972", "--with-person", "Ivo", "--calendar", "-"}, 2, "pellora-reading: --calendar excludes --with-person\n"},
        {"date before the second birth", {"--birthday", "3/17/1972", "--with", "10/25/1980", "--date", "1/1/1975"}, 2,
         "pellora-reading: --date 1/1/1975 lies before the birth date 10/25/1980\n"},
        {"second person not saved", {"--birthday", "3/17/1972", "--with-person", "Ivo", "--content", "/nonexistent"}, 2,
         "pellora-reading: --with-person: no one is saved as \"Ivo\": there is no /nonexistent/People.json\n"},
        // clang-format on
    };
    for (Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Rows that are about the folder bring their own --content and must keep it. The others
        // get the shipped one, so that they fail for their own reason and not for want of data.
        if (std::find(r.args.begin(), r.args.end(), "--content") == r.args.end())
            r.args.insert(r.args.end(), {"--content", Content});
        ToolRun got = run(r.args);
        EXPECT_EQ(got.status, r.status);
        // A script that reads the output must not mistake part of a reading, or an error text, for
        // a result.
        EXPECT_TRUE(got.out.empty()) << got.out;
        EXPECT_NE(got.err.find(r.message), std::string::npos) << got.err;
    }
}

// Every value the tool cannot take: exit 2 and a message that opens with the option, or with
// the engine's own words for a birth date that is none.
TEST(ReadingTool, BadValuesNameTheOption)
{
    // The option under test stands apart from the others so that the loop can name it in the
    // trace. The row with the birth date 1/1/1000 gives no --today, so the clock's date is used,
    // and its expected text stops at "today, " because what follows changes from day to day.
    struct Row {
        const char* option;
        const char* value;
        std::vector<std::string> others;
        int status;
        std::string opening; // the message's first words
    } rows[] = {
        // clang-format off
        {"--today",    "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --today: '' is not a valid date\n"},
        {"--date",     "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --date: '' is not a valid date\n"},
        {"--month",    "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --month: '' is not a month"},
        {"--content",  "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --content: '' names no folder\n"},
        {"--calendar", "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --calendar: '' names no file\n"},
        {"--birthday", "0/0/0",      {}, 2, "pellora-reading: --birthday: '0/0/0': Invalid or No Date.\npellora-reading: --birthday: Please enter a valid Date\n"},
        {"--birthday", "2/29/1900",  {}, 2, "pellora-reading: --birthday: '2/29/1900': Invalid or No Date."},
        {"--birthday", "13/1/2000",  {}, 2, "pellora-reading: --birthday: '13/1/2000': Invalid or No Date."},
        {"--birthday", "3/17/1972x", {}, 2, "pellora-reading: --birthday: '3/17/1972x': Invalid or No Date."},
        {"--birthday", "",           {}, 2, "pellora-reading: --birthday: '': Invalid or No Date.\npellora-reading: --birthday: Please enter a valid Date\n"},
        {"--with",     "",           {"--birthday", "3/17/1972"}, 2, "pellora-reading: --with: '': Invalid or No Date.\npellora-reading: --with: Please enter a valid Date\n"},
        {"--with",     "12/31/0000", {"--birthday", "3/17/1972"}, 2, "pellora-reading: --with: '12/31/0000': Invalid or No Date."},
        {"--with-cusp", "third",     {"--birthday", "3/17/1972", "--with", "10/23/1980"}, 2, "pellora-reading: --with-cusp: third not in {first,second}"},
        // The engine counts a seven-day reading's weeks in 16 bits: 32,768 weeks from the birth date.
        {"--month",    "12/9999",    {"--birthday", "3/17/1972"}, 2,
         "pellora-reading: --month: 12/9999 is too far from the birth date 3/17/1972 for day cards: dates up to 3/20/2600 can be read\n"},
        {"--month",    "3/2600",     {"--birthday", "3/17/1972"}, 2, "pellora-reading: --month: 3/2600 is too far"},
        {"--date",     "12/31/9999", {"--birthday", "3/17/1972", "--spread", "7day"}, 2,
         "pellora-reading: --date: 12/31/9999 is too far from the birth date 3/17/1972 for the seven-day spread: dates up to 3/20/2600 can be read\n"},
        {"--date",     "3/21/2600",  {"--birthday", "3/17/1972", "--spread", "7day"}, 2, "pellora-reading: --date: 3/21/2600 is too far"},
        {"--date",     "12/31/9999", {"--birthday", "3/17/1972", "--spread", "7week"}, 2,
         "pellora-reading: --date: 12/31/9999 is too far from the birth date 3/17/1972 for the seven-week spread: dates up to 4/11/6368 can be read\n"},
        {"--birthday", "1/1/1000",   {"--spread", "7day"}, 2, "pellora-reading: --birthday: today, "},
        // The reading in words tells the reading's day, so a yearly one reaches as far as the seven-day spread.
        {"--date",     "2/2/2972",   {"--birthday", "8/17/1972", "--written"}, 2,
         "pellora-reading: --date: 2/2/2972 is too far from the birth date 8/17/1972 for the reading in words: dates up to 8/20/2600 can be read\n"},
        {"--date",     "8/21/2600",  {"--birthday", "8/17/1972", "--written"}, 2, "pellora-reading: --date: 8/21/2600 is too far"},
        {"--today",    "12/28/8371", {"--birthday", "1/1/9000", "--spread", "7day"}, 2,
         "pellora-reading: --today: 12/28/8371 is too far from the birth date 1/1/9000 for the seven-day spread: dates from 12/29/8371 on can be read\n"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.option) + " '" + r.value + "'");
        std::vector<std::string> args = r.others;
        args.insert(args.end(), {r.option, r.value});
        // The row that tests an empty --content must not get a second, good one after it.
        if (std::string(r.option) != "--content")
            args.insert(args.end(), {"--content", Content});
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, r.status);
        EXPECT_EQ(got.out, "");
        // Compares the start of the errors, not just any part, so the option's name has to come
        // first. Errors shorter than the expected opening give a shorter string and fail the
        // comparison without throwing.
        EXPECT_EQ(got.err.substr(0, r.opening.size()), r.opening);
    }
}

// The last date each limited spread reads, and the day cards of the last month that fits.
TEST(ReadingTool, TheEdgesOfTheRangeAreRead)
{
    // The limits follow from a signed 16-bit count. 3/20/2600 is 229,375 days after 3/17/1972, the
    // last day of week 32,767; one day more would be week 32,768. The seven-week spread counts in
    // steps of 49 days, and 4/11/6368 is day 1,605,631, again one short of 32,768 steps. Backwards
    // the count reaches -32,768: 12/29/8371 is 229,376 days, exactly that many weeks, before
    // 1/1/9000.
    const std::vector<std::string> rows[] = {
        {"--birthday", "3/17/1972", "--date", "3/20/2600", "--spread", "7day"},
        {"--birthday", "3/17/1972", "--date", "4/11/6368", "--spread", "7week"},
        {"--birthday", "1/1/9000", "--today", "12/29/8371", "--spread", "7day"},
        {"--birthday", "3/17/1972", "--month", "2/2600"},
        {"--birthday", "8/17/1972", "--date", "8/20/2600", "--written"},
        {"--birthday", "1/1/0001", "--today", "12/31/9999", "--spread", "life"},
        {"--birthday", "12/31/9999", "--today", "1/1/0001", "--spread", "7year"},
        // A month of day cards is read on its own days, however far today lies.
        {"--birthday", "1/1/0001", "--month", "1/0001"},
        {"--birthday", "6/1/9999", "--month", "6/9999"},
    };
    // Taken by value because the rows are const and --content is added to each list.
    for (std::vector<std::string> args : rows) {
        // Counts on each row opening with two options that have values: the birth date is at 1,
        // the date or month at 3. A new row has to keep that order.
        SCOPED_TRACE(args[1] + " " + args[3]);
        args.insert(args.end(), {"--content", Content});
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.err, "");
    }
}

// A long bad argument is quoted by its first characters, never whole, and never cut inside a
// character; a folder's name is named whole.
TEST(ReadingTool, LongBadArgumentsAreQuotedShort)
{
    // A quoted value is cut to 57 bytes and three dots, 60 in all. An unknown option counts its
    // two dashes, which leaves 55 bytes of the name.
    const std::string huge(100'000, 'x');
    // Each character takes two bytes, so a cut at byte 57 would split the 29th. The expected quote
    // therefore ends at byte 56, after 28 whole characters.
    std::string accented;
    while (accented.size() < 1000)
        accented += "\xC3\xA9"; // é
    // The expected text includes the marks around the value, which differ: single quotes for
    // dates, months and birthdays, double quotes for a person's name, none for a spread or an
    // option.
    struct Row {
        std::vector<std::string> args;
        std::string quoted;
    } rows[] = {
        {{"--birthday", huge}, "'" + huge.substr(0, 57) + "...'"},
        {{"--birthday=" + huge}, "'" + huge.substr(0, 57) + "...'"},
        {{"--birthday", "3/17/1972", "--date", huge}, "'" + huge.substr(0, 57) + "...'"},
        {{"--birthday", "3/17/1972", "--today", huge}, "'" + huge.substr(0, 57) + "...'"},
        {{"--birthday", "3/17/1972", "--month", huge}, "'" + huge.substr(0, 57) + "...'"},
        {{"--birthday", "3/17/1972", "--spread", huge}, huge.substr(0, 57) + "... not in"},
        {{"--birthday", "3/17/1972", "--" + huge}, "--" + huge.substr(0, 55) + "...\n"},
        {{"--person", huge}, "\"" + huge.substr(0, 57) + "...\""},
        {{"--birthday", accented}, "'" + accented.substr(0, 56) + "...'"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.quoted);
        std::vector<std::string> args = r.args;
        args.insert(args.end(), {"--content", Content});
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, 2);
        EXPECT_NE(got.err.find(r.quoted), std::string::npos) << got.err;
        // Finding the short quote does not rule out that the long value is printed elsewhere too.
        // The limit on the whole message does.
        EXPECT_LT(got.err.size(), 300u) << got.err;
    }
    // At 101 characters this path is well past the 60 a bad value gets, so it would show a cut.
    // Shortened, it would no longer tell which folder was looked in.
    const std::string deep = "/" + std::string(100, 'd');
    const ToolRun missing = run({"--birthday", "3/17/1972", "--content", deep});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find(deep + "/Verticle.DTA"), std::string::npos) << missing.err;
}

// Needs neither a birth date nor a content folder, and the text belongs on the output because it
// was asked for, with status 0.
TEST(ReadingTool, HelpGoesToStandardOutput)
{
    ToolRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--birthday"), std::string::npos);
}

namespace {

// A content folder of its own with the shipped data file and, when given, this People.json.
class PeopleContent {
public:
    // No value and an empty string are different cases: with no value there is no People.json,
    // with "" there is an empty one, which the tool treats as a damaged file. If the data file
    // cannot be copied, copy_file throws and the test ends here.
    explicit PeopleContent(const std::optional<std::string>& peopleJson)
    {
        std::filesystem::copy_file(Content + "/Verticle.DTA", m_folder / "Verticle.DTA");
        if (peopleJson)
            support::writeBytes(peopleFile(), *peopleJson);
    }
    std::string path() const { return m_folder.path().string(); }
    std::string peopleFile() const { return (m_folder / "People.json").string(); }
    // Lets a test show that a run left no extra file behind and removed none.
    std::set<std::string> names() const { return m_folder.names(); }

private:
    support::Folder m_folder;
};

// Reads from the same folder as KnownReadingsTests.cpp, so recording those files again also
// changes what the tests below expect.
std::string goldenText(const std::string& name)
{
    return support::readBytes(std::string(PELLORA_GOLDEN_DIR) + "/" + name);
}

// A raw string, so the backslashes are JSON escapes: once parsed, the second name holds real
// quotes and a line break, and a test must pass it that way. Three records share a cusp birth date
// and differ in the sign: one usable, one blank, so that the entry under "cusps" decides, and one
// that is not on this cusp. Later tests search this text for a name and for the start of a record,
// so edits here can break them.
const std::string SavedPeople = R"({
  "people": [
    {"name": "Nell Vostra", "birthday": "03/17/1972", "sign": ""},
    {"name": "Cy \"the elder\" 李\nQuorvale", "birthday": "10/23/1980", "sign": "Scorpio"},
    {"name": "Dee", "birthday": "10/23/1980", "sign": ""},
    {"name": "Eve", "birthday": "10/23/1980", "sign": "Aries"}
  ],
  "cusps": [{"birthday": "10/23/1980", "sign": "Libra"}]
}
)";

} // namespace

// A saved person reads as their birth date typed in, and a remembered sun sign answers the
// cusp question without asking.
TEST(ReadingTool, PersonReadsAsTheirBirthDate)
{
    // The rows fix the order in which a cusp is answered: --cusp first, then the person's own
    // sign, then the sign kept for the birth date, and only then the terminal.
    struct Row {
        const char* name;
        std::vector<std::string> args;
        const char* golden; // the recorded reading of the same birth date
        // clang-format off
    } rows[] = {
        {"no cusp", {"--person", "Nell Vostra", "--today", "2/21/2000"}, "yearly"},
        {"the person's sign", {"--person", "Cy \"the elder\" 李\nQuorvale", "--today", "6/1/2010"}, "cusp-second"},
        {"the birth date's sign", {"--person", "Dee", "--today", "6/1/2010"}, "cusp-first"},
        {"--cusp over the person's sign", {"--person", "Cy \"the elder\" 李\nQuorvale", "--today", "6/1/2010", "--cusp", "first"}, "cusp-first"},
        {"with other options", {"--person", "Cy \"the elder\" 李\nQuorvale", "--today", "6/1/2010", "--significator", "pr"}, "cusp-second-ruler"},
        // clang-format on
    };
    const PeopleContent content(SavedPeople);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (const char* format : {"txt", "json"}) {
            SCOPED_TRACE(format);
            std::vector<std::string> args = r.args;
            args.insert(args.end(), {"--content", content.path()});
            if (format == std::string("json"))
                args.push_back("--json");
            // A person at the terminal who would answer "first": the stored sign comes first.
            const ToolRun got = run(args, "1\n", true);
            EXPECT_EQ(got.status, 0);
            // For the rows that expect the first sign, the waiting "1" would give the right
            // reading even if the question had been asked. Only the empty error stream, where the
            // prompt would appear, shows that it was not.
            EXPECT_EQ(got.err, "");
            EXPECT_EQ(got.out, goldenText(std::string(r.golden) + "." + format));
        }
    }
    // Checked after all runs: reading a saved person adds no file to the folder.
    EXPECT_EQ(content.names(), (std::set<std::string>{"People.json", "Verticle.DTA"}));
}

// A record the program would set aside does not keep the tool from reading the others.
TEST(ReadingTool, PersonIsReadBesideARecordThatCannotBe)
{
    // The new record goes in front of an existing one and brings its own comma, which keeps the
    // JSON valid. If the searched text were gone, find would give npos and insert would throw.
    std::string people = SavedPeople;
    people.insert(people.find("{\"name\": \"Dee\""),
                  R"({"name": "Ivo Vostra", "birthday": "2/30/1972", "sign": ""},)");
    const PeopleContent content(people);
    const ToolRun got =
        run({"--person", "Nell Vostra", "--today", "6/1/2010", "--content", content.path()});
    EXPECT_EQ(got.status, 0);
    EXPECT_EQ(got.err, "");
    EXPECT_NE(got.out.find("Reading for the birth date 3/17/1972"), std::string::npos) << got.out;
    // The record that could not be read must still be there byte for byte; the tool reads the file
    // and does not tidy it.
    EXPECT_EQ(support::readBytes(content.peopleFile()), people);
}

// The saved sign is neither of the two on this cusp, so it cannot answer. The sign kept for the
// birth date, Libra, does not step in either: it would give the first sign's reading, while the
// one wanted is the second's, from the typed "2".
TEST(ReadingTool, PersonWithAnUnusableSignIsAskedAsBefore)
{
    const PeopleContent content(SavedPeople);
    const ToolRun asked =
        run({"--person", "Eve", "--today", "6/1/2010", "--content", content.path(), "--json"},
            "2\n", true);
    EXPECT_NE(asked.err.find("Libra and Scorpio"), std::string::npos) << asked.err;
    EXPECT_EQ(asked.out, goldenText("cusp-second.json"));
}

TEST(ReadingTool, PersonNotFoundOrNotReadable)
{
    // Status 2 means that the name is not saved or the options do not fit together, 1 that the
    // file, or the record asked for, is there but cannot be read. So a missing file gives 2 and an
    // empty one gives 1.
    struct Row {
        const char* name;
        std::optional<std::string> people;
        std::vector<std::string> args;
        int status;
        // The parse error's place can be counted: the damaged text is 12 characters long, so the
        // end of input is met at column 13.
        std::string message; // %s stands for the people file
        // clang-format off
    } rows[] = {
        {"unknown name", SavedPeople, {"--person", "Zed"}, 2, "pellora-reading: --person: no one is saved as \"Zed\" in %s\n"},
        {"name in other case", SavedPeople, {"--person", "nell vostra"}, 2, "no one is saved as \"nell vostra\" in %s\n"},
        {"blank name", SavedPeople, {"--person", ""}, 2, "no one is saved as \"\" in %s\n"},
        {"no people file", std::nullopt, {"--person", "Nell Vostra"}, 2,
         "pellora-reading: --person: no one is saved as \"Nell Vostra\": there is no %s\n"},
        {"damaged people file", "{\"people\": [", {"--person", "Nell Vostra"}, 1,
         "pellora-reading: the people file %s could not be read (parse error at line 1, column 13: "
         "syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal); "
         "it is left as it is\n"},
        // As the program judges it: nothing may follow the file's closing brace.
        {"NUL bytes after the file", SavedPeople + std::string(2, '\0'), {"--person", "Nell Vostra"}, 1,
         "pellora-reading: the people file %s could not be read (the file holds a NUL byte); it is left as it is\n"},
        {"the person asked for set aside",
         R"({"people":[{"name":"Nell Vostra","sign":""},{"name":"Dee","birthday":"2/30/1972","sign":""}],"cusps":[]})",
         {"--person", "Nell Vostra"}, 1,
         "pellora-reading: --person: \"Nell Vostra\" is not among the people the file %s gives; 2 people "
         "could not be read: Nell Vostra (no \"birthday\"), Dee (2/30/1972 is not a date). It is left as it is.\n"},
        {"empty people file", "", {"--person", "Nell Vostra"}, 1, "could not be read"},
        {"with a birth date", SavedPeople, {"--person", "Nell Vostra", "--birthday", "3/17/1972"}, 2, "excludes"},
        {"neither", SavedPeople, {"--today", "3/17/2000"}, 2, "--birthday or --person is required"},
        // clang-format on
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh folder for each row, so no row sees another's file. The path is known only now,
        // which is why the messages carry a placeholder.
        const PeopleContent content(r.people);
        std::vector<std::string> args = r.args;
        args.insert(args.end(), {"--content", content.path()});
        const ToolRun got = run(args);
        EXPECT_EQ(got.status, r.status);
        EXPECT_EQ(got.out, "");
        std::string message = r.message;
        // Only the first placeholder is replaced, so a message may name the file once. Rows
        // without one are compared as they stand.
        if (const auto at = message.find("%s"); at != std::string::npos)
            message.replace(at, 2, content.peopleFile());
        EXPECT_NE(got.err.find(message), std::string::npos) << got.err;
        // Nobody saved is named, and the file stays as it was.
        EXPECT_EQ(got.err.find("Quorvale"), std::string::npos) << got.err;
        if (r.people) {
            EXPECT_EQ(support::readBytes(content.peopleFile()), *r.people);
        }
        // Two files with a People.json, one without: a failed lookup must not create the file it
        // did not find.
        EXPECT_EQ(content.names().size(), r.people ? 2u : 1u);
    }
}
