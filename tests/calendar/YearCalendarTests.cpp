// SPDX-License-Identifier: MIT
// The reading's calendar, read back with libical's own parser: the events against the tool's
// reading and its month of day cards, the twelve months from a day, the UIDs, the names, the
// words, and the file written whole.
// own
#include "ReadingTool.h"
#include "TempFolder.h"
#include "TestPaths.h"
#include "ToolRun.h"
#include "WrittenReading.h"
#include "YearCalendar.h"

// Std
#include <gtest/gtest.h>
#include <libical/ical.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

const std::string Content = PELLORA_CONTENT_DIR;

using support::ToolRun;

ToolRun run(std::vector<std::string> args)
{
    args.insert(args.end(), {"--content", Content});
    return support::runTool(args);
}

struct Event {
    std::string uid;
    platform::Date begin, end;
    std::string summary;
    std::string description;
};

struct Parsed {
    std::string name;   // NAME
    std::string wrName; // X-WR-CALNAME
    std::vector<Event> events;
};

platform::Date dateOf(icaltimetype t)
{
    EXPECT_TRUE(t.is_date) << "an all-day event";
    return platform::EncodeDate(t.year, t.month, t.day);
}

// What libical's parser makes of a file; a file it cannot take fails the test.
Parsed parse(const std::string& text)
{
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> cal(
        icalparser_parse_string(text.c_str()), icalcomponent_free);
    Parsed parsed;
    EXPECT_TRUE(cal && icalcomponent_isa(cal.get()) == ICAL_VCALENDAR_COMPONENT);
    if (!cal)
        return parsed;
    EXPECT_EQ(icalcomponent_count_errors(cal.get()), 0);
    if (icalproperty* p = icalcomponent_get_first_property(cal.get(), ICAL_NAME_PROPERTY))
        parsed.name = icalproperty_get_name(p);
    for (icalproperty* p = icalcomponent_get_first_property(cal.get(), ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(cal.get(), ICAL_X_PROPERTY))
        if (std::string(icalproperty_get_x_name(p)) == "X-WR-CALNAME") {
            // Its value is text when the file says so, else the parser's raw x-value.
            const icalvalue* value = icalproperty_get_value(p);
            const char* text = icalvalue_isa(value) == ICAL_TEXT_VALUE ? icalvalue_get_text(value)
                                                                       : icalvalue_get_x(value);
            parsed.wrName = text ? text : "";
        }
    for (icalcomponent* e = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(cal.get(), ICAL_VEVENT_COMPONENT)) {
        const char* description = icalcomponent_get_description(e);
        parsed.events.push_back({icalcomponent_get_uid(e), dateOf(icalcomponent_get_dtstart(e)),
                                 dateOf(icalcomponent_get_dtend(e)), icalcomponent_get_summary(e),
                                 description ? description : ""});
    }
    return parsed;
}

std::string phraseOf(int card)
{
    return card == magi::JOKER ? "the Joker" : "the " + magi::fullName(card);
}

// The next birthday after a period year's start, as the main window ends the year.
platform::Date nextBirthday(platform::Date start)
{
    platform::YMD d = platform::DecodeDate(start);
    return platform::EncodeDate(d.year + 1, d.month, d.month == 2 && d.day == 29 ? 28 : d.day);
}

// A content folder for the tool: the data file and the texts of a written reading, the cards'
// meanings and words copied so that a test may change them, or left out.
void toolContent(const std::filesystem::path& folder, bool meanings)
{
    std::filesystem::copy_file(Content + "/Verticle.DTA", folder / "Verticle.DTA");
    for (const char* texts : {"Places", "BCards"})
        std::filesystem::create_directory_symlink(Content + "/" + texts, folder / texts);
    std::filesystem::create_symlink(Content + "/DayPlanets.txt", folder / "DayPlanets.txt");
    if (meanings)
        for (const char* texts : {"basic", "InPlace"})
            std::filesystem::copy(Content + "/" + texts, folder / texts);
}

} // namespace

// Every event of a reading year against what the tool itself says: the birthday that opens it
// with its long range card, the yearly reading's periods and cards, and each day's card and
// planet as --month prints it.
TEST(YearCalendar, EventsAreTheReadingsPeriodsAndTheMonthsDayCards)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string first, last;
    } rows[] = {
        {"Nell, a common year",
         {"--birthday", "3/17/1972", "--date", "12/16/2026"},
         "3/17/2026",
         "3/16/2027"},
        {"a leap day in the year",
         {"--birthday", "1/10/1980", "--date", "6/1/2000"},
         "1/10/2000",
         "1/9/2001"},
        {"joker, combination",
         {"--birthday", "12/31/1980", "--date", "12/31/2010", "--day-method", "combination"},
         "12/31/2010",
         "12/30/2011"},
        {"leap-day birth",
         {"--birthday", "2/29/1984", "--date", "6/1/2001", "--day-method", "solar"},
         "2/28/2001",
         "2/27/2002"},
        {"leap-day birth, leap year",
         {"--birthday", "2/29/1984", "--date", "3/1/2004"},
         "2/29/2004",
         "2/27/2005"},
        {"cusp, second sign, ruler",
         {"--birthday", "10/23/1980", "--date", "6/1/2010", "--cusp", "second", "--significator",
          "pr"},
         "10/23/2009",
         "10/22/2010"},
        {"on the birthday",
         {"--birthday", "3/17/1972", "--date", "3/17/1972", "--significator", "k"},
         "3/17/1972",
         "3/16/1973"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--today", "12/16/2026", "--calendar", "-", "--calendar-year"});
        const ToolRun written = run(args);
        ASSERT_EQ(written.status, 0) << written.err;
        const Parsed parsed = parse(written.out);
        const platform::Date first = platform::StrToDate(row.first);
        const platform::Date last = platform::StrToDate(row.last);
        const auto days = static_cast<std::size_t>((last - first).count() + 1);
        ASSERT_EQ(parsed.events.size(), 1 + magi::PLANET_NB + days);

        // The periods: the yearly reading of the same date, its starts and its cards.
        std::vector<std::string> readingArgs = row.args;
        readingArgs.insert(readingArgs.end(), {"--today", "12/16/2026", "--json"});
        const ToolRun reading = run(readingArgs);
        ASSERT_EQ(reading.status, 0) << reading.err;
        const auto json = nlohmann::json::parse(reading.out);
        const Event& birthday = parsed.events.front();
        EXPECT_EQ(birthday.begin, first);
        EXPECT_EQ(birthday.end, first + std::chrono::days{1});
        EXPECT_EQ(birthday.summary, "Your card year begins: " + phraseOf(json["LR"].get<int>()));
        for (std::size_t i = 0; i < magi::PLANET_NB; ++i) {
            const magi::PeriodInfo& info = magi::Periods[i];
            const Event& event = parsed.events[1 + i];
            SCOPED_TRACE(std::string(info.name));
            const platform::Date begin =
                platform::StrToDate(json[std::string(info.dateKey)].get<std::string>());
            const platform::Date end =
                i + 1 < magi::PLANET_NB
                    ? platform::StrToDate(
                          json[std::string(magi::Periods[i + 1].dateKey)].get<std::string>())
                    : nextBirthday(first);
            EXPECT_EQ(event.begin, begin);
            EXPECT_EQ(event.end, end);
            const std::string position(
                magi::info(magi::Position(int(magi::Position::Mer) + i)).key);
            EXPECT_EQ(event.summary,
                      std::string(info.name) + " period: " + phraseOf(json[position].get<int>()));
        }
        EXPECT_EQ(parsed.events[1].begin, first);
        EXPECT_EQ(parsed.events[magi::PLANET_NB].end, last + std::chrono::days{1});

        // The days: one a day, in order, each as --month prints it.
        std::map<platform::Date, std::string> monthSays;
        for (platform::Date d = first; d <= last; d += std::chrono::days{1}) {
            const platform::YMD ymd = platform::DecodeDate(d);
            if (ymd.day != 1 && d != first)
                continue;
            std::vector<std::string> monthArgs = row.args;
            const auto date = std::find(monthArgs.begin(), monthArgs.end(), "--date");
            monthArgs.erase(date, date + 2);
            monthArgs.insert(
                monthArgs.end(),
                {"--month", std::to_string(ymd.month) + "/" + std::to_string(ymd.year), "--json"});
            const ToolRun month = run(monthArgs);
            ASSERT_EQ(month.status, 0) << month.err;
            for (const auto& day : nlohmann::json::parse(month.out))
                if (!day["DayCard"].is_null())
                    monthSays[platform::StrToDate(day["Date"].get<std::string>())] =
                        "Day card: " + phraseOf(day["DayCard"].get<int>()) + " (" +
                        day["Planet"].get<std::string>() + " day)";
        }
        for (std::size_t i = 0; i < days; ++i) {
            const Event& event = parsed.events[1 + magi::PLANET_NB + i];
            const platform::Date date = first + std::chrono::days{i};
            ASSERT_EQ(event.begin, date);
            EXPECT_EQ(event.end, date + std::chrono::days{1});
            EXPECT_EQ(event.summary, monthSays.at(date)) << platform::DateToStr(date);
        }
    }
}

// The same person's year written twice, at different times, keeps every UID, so a calendar
// program updates the events it imported; within one file no two events share one; another
// person or another birth date gets UIDs of their own.
TEST(YearCalendar, UidsAreUniqueAndStayTheSameAcrossWrites)
{
    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetBirthday("3/17/1972");
    const calendar::Descriptions none;
    const platform::Date date = platform::EncodeDate(2026, 12, 16);
    auto uids = [&](const TMagi& m, const std::string& person, std::chrono::sys_seconds stamp) {
        std::vector<std::string> all;
        for (const Event& e :
             parse(calendar::calendarText(calendar::readingYear(m, date), person, none, stamp))
                 .events)
            all.push_back(e.uid);
        return all;
    };
    const auto first = uids(magi, "Nell Vostra", std::chrono::sys_seconds{std::chrono::seconds{1}});
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
    EXPECT_EQ(first, uids(magi, "Nell Vostra", std::chrono::sys_seconds{std::chrono::hours{9999}}));

    // A later date in the same year, another day-card method: the same events, updated.
    TMagi solar = magi;
    solar.SetDayCardMethod(dcmSolar);
    std::ostringstream text;
    calendar::writeYear(text, solar, platform::EncodeDate(2027, 3, 16), "Nell Vostra", none,
                        std::chrono::sys_seconds{}, calendar::Cover::ReadingYear);
    std::vector<std::string> again;
    for (const Event& e : parse(text.str()).events)
        again.push_back(e.uid);
    EXPECT_EQ(first, again);

    TMagi other;
    other.SetDataFile(PELLORA_VERTICLE);
    other.SetBirthday("3/17/1973");
    for (const auto& theirs : {uids(magi, "Ivo Vostra", {}), uids(other, "Nell Vostra", {})}) {
        std::set<std::string> both(first.begin(), first.end());
        both.insert(theirs.begin(), theirs.end());
        EXPECT_EQ(both.size(), 2 * first.size());
    }
}

// Names and texts that the format has to escape or fold come back as they went in.
TEST(YearCalendar, NamesAndTextsRoundTrip)
{
    const std::string names[] = {
        "Nell Vostra",
        "Vostra, Nell; \"the younger\"",
        "Cy \"the elder\" 李\nQuorvale",
        "back\\slash: and a colon, tab\there",
        "Zoë Ångström-Łukasiewicz Ðorđević Þórunn Øygarden Ñúñez Çelik Ğürsel 日本語の名前 🂡🂮",
    };
    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetBirthday("12/31/1980");
    const calendar::ReadingYear year =
        calendar::readingYear(magi, platform::EncodeDate(2010, 12, 31));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        calendar::Descriptions words;
        words.period = [&](const magi::PeriodSpan&) { return "For " + name + ";\n\nmore, text"; };
        words.day = [&](platform::Date, const magi::DayCardOn&) { return name; };
        words.year = [&](const calendar::ReadingYear&, magi::Card) { return name + ",\n"; };
        const Parsed parsed = parse(calendar::calendarText(year, name, words, {}));
        const std::string want = "Pellora: " + name + ", 12/31/2010 to 12/30/2011";
        EXPECT_EQ(parsed.name, want);
        EXPECT_EQ(parsed.wrName, want);
        ASSERT_EQ(parsed.events.size(), 1u + 7u + 365u);
        EXPECT_EQ(parsed.events.front().description, name + ",\n");
        EXPECT_EQ(parsed.events[1].description, "For " + name + ";\n\nmore, text");
        EXPECT_EQ(parsed.events.back().description, name);
    }
}

// Every event carries the written reading's words for it: the birthday its year's dates and
// long range card, a period what its card brings in that period, a day what a day of its planet
// is like and what its card brings that day; plain text, with none of the main window's day
// texts and no carriage return.
TEST(YearCalendar, DescriptionsAreTheWrittenReadingsTexts)
{
    const ToolRun r = run(
        {"--birthday", "3/17/1972", "--today", "2/21/2000", "--calendar", "-", "--calendar-year"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Parsed parsed = parse(r.out);
    ASSERT_EQ(parsed.events.size(), 1u + 7u + 366u);
    // The year of 3/17/1999: its long range card, its Mercury period and its first day.
    struct Row {
        std::size_t event;
        const char* summary;
        const char* opening;
    } rows[] = {
        // clang-format off
        {0, "Your card year begins: the Jack of Hearts",
         "Your card year runs from today, 3/17/1999, to 3/16/2000. Its long range card is the "
         "Jack of Hearts.\n\nA youthful, devoted heart sets the tone this year."},
        {1, "Mercury period: the Six of Hearts",
         "A conversation you have been avoiding may finally happen."},
        {8, "Day card: the Queen of Clubs (Uranus day)",
         "A Uranus day may not follow its plan. A surprise"},
        // clang-format on
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.summary);
        const Event& e = parsed.events.at(row.event);
        EXPECT_EQ(e.summary, row.summary);
        EXPECT_EQ(e.description.rfind(row.opening, 0), 0u) << e.description;
    }
    for (const Event& e : parsed.events) {
        SCOPED_TRACE(e.summary);
        EXPECT_FALSE(e.description.empty());
        for (const char* never : {"\r", "{", "Using an advanced technique", "  "})
            EXPECT_EQ(e.description.find(never), std::string::npos) << never;
        // A period is counted as it lasts: the last of a year may hold 53 days.
        if (e.description.find("these 52 days") != std::string::npos)
            EXPECT_EQ((e.end - e.begin).count(), 52);
    }
}

// A card's words saved by an older editor (Windows-1252, CRLF lines) go into the calendar as
// UTF-8 with plain line breaks, never as bytes a calendar program cannot read.
TEST(YearCalendar, AnOlderWordsFileIsReadAsWindows1252)
{
    support::Folder content;
    toolContent(content.path(), true);
    std::string words = support::readBytes(Content + "/InPlace/AC.txt");
    const std::size_t day = words.find("[Day]");
    const std::size_t next = words.find("\n[", day);
    ASSERT_NE(next, std::string::npos);
    words.replace(day, next - day, "[Day]\r\nCaf\xE9 \x93news\x94\r\n\x80 5\r\n");
    support::writeBytes(content / "InPlace" / "AC.txt", words);
    std::ostringstream out, err;
    ASSERT_EQ(cli::runReading({"--birthday", "3/17/1972", "--today", "2/21/2000", "--calendar", "-",
                               "--content", content.path().string()},
                              out, err),
              0)
        << err.str();
    int aces = 0;
    for (const Event& e : parse(out.str()).events)
        if (e.summary.find("Day card: the Ace of Clubs") != std::string::npos) {
            ++aces;
            const std::string want = "\n\nCaf\u00e9 \u201cnews\u201d \u20ac 5";
            EXPECT_EQ(e.description.substr(e.description.size() - want.size()), want);
        }
    EXPECT_GT(aces, 0);
}

// By default a file covers the twelve months from the chosen day: the periods that reach into
// them, each whole, every day of them, and the birthday that opens the next card year.
TEST(YearCalendar, TwelveMonthsFromTheChosenDayCrossIntoTheNextCardYear)
{
    struct Row {
        const char* name;
        const char* birthday;
        const char* date;
        const char* first;
        const char* last;
        const char* birthdays; // the birthdays that open a card year inside the months
        std::size_t periods;
        // clang-format off
    } rows[] = {
        {"Nell, late in her year", "3/17/1972", "1/2/2027", "1/2/2027", "1/1/2028", "3/17/2027", 8},
        {"on the birthday",        "3/17/1972", "3/17/2026", "3/17/2026", "3/16/2027", "3/17/2026", 7},
        {"a leap day chosen",      "7/4/2001",  "2/29/2028", "2/29/2028", "2/28/2029", "7/4/2028", 8},
        // clang-format on
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun r = run({"--birthday", row.birthday, "--today", row.date, "--calendar", "-"});
        ASSERT_EQ(r.status, 0) << r.err;
        const Parsed parsed = parse(r.out);
        EXPECT_EQ(parsed.wrName, std::string("Pellora: born ") + row.birthday + ", " + row.first +
                                     " to " + row.last);
        const platform::Date first = platform::StrToDate(row.first);
        const platform::Date last = platform::StrToDate(row.last);
        std::size_t days = 0, periods = 0;
        std::vector<platform::Date> birthdays;
        platform::Date previousDay = first - std::chrono::days{1};
        for (const Event& e : parsed.events) {
            if (e.summary.starts_with("Day card: ")) {
                ++days;
                EXPECT_EQ(e.begin, previousDay + std::chrono::days{1});
                previousDay = e.begin;
            } else if (e.summary.starts_with("Your card year begins: ")) {
                birthdays.push_back(e.begin);
            } else {
                ++periods;
                EXPECT_TRUE(e.end > first && e.begin <= last) << e.summary;
            }
        }
        EXPECT_EQ(days, std::size_t((last - first).count() + 1));
        EXPECT_EQ(previousDay, last);
        EXPECT_EQ(periods, row.periods);
        EXPECT_EQ(birthdays, std::vector<platform::Date>{platform::StrToDate(row.birthdays)});
    }

    // --calendar-year keeps the reading year alone, and asks for a calendar.
    const ToolRun year = run(
        {"--birthday", "3/17/1972", "--today", "1/2/2027", "--calendar", "-", "--calendar-year"});
    ASSERT_EQ(year.status, 0) << year.err;
    EXPECT_EQ(parse(year.out).wrName, "Pellora: born 3/17/1972, 3/17/2026 to 3/16/2027");
    const ToolRun alone = run({"--birthday", "3/17/1972", "--calendar-year"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.err.find("--calendar-year requires --calendar"), std::string::npos)
        << alone.err;
}

// Refusals with their exit status and message, and no file left behind by any of them.
TEST(YearCalendar, RefusedCombinationsAndFailuresLeaveNoFile)
{
    support::Folder folder;
    const std::string target = (folder / "year.ics").string();
    struct Row {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string message;
    } rows[] = {
        {"with --json", {"--birthday", "3/17/1972", "--json"}, 2, "excludes"},
        {"with --month", {"--birthday", "3/17/1972", "--month", "6/2000"}, 2, "excludes"},
        {"with --spread", {"--birthday", "3/17/1972", "--spread", "life"}, 2, "excludes"},
        {"birth after today",
         {"--birthday", "6/1/2030", "--today", "2/21/2000"},
         2,
         "pellora-reading: today 2/21/2000 lies before the birth date 6/1/2030\n"},
        {"--date before birth",
         {"--birthday", "3/17/1972", "--date", "1/1/1970"},
         2,
         "pellora-reading: --date 1/1/1970 lies before the birth date 3/17/1972\n"},
        {"impossible birth date", {"--birthday", "2/30/1972"}, 2, "Invalid"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = row.args;
        args.insert(args.end(), {"--calendar", target});
        const ToolRun r = run(args);
        EXPECT_EQ(r.status, row.status);
        EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(folder.names().empty());
    }

    const std::string missingFolder = (folder / "no such folder" / "year.ics").string();
    const ToolRun unwritable = run({"--birthday", "3/17/1972", "--calendar", missingFolder});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find(missingFolder), std::string::npos) << unwritable.err;
}

// A file already there is replaced whole by the same bytes standard output gets, and a failed
// write (here a description that cannot be read) leaves it as it was, with no temporary beside.
TEST(YearCalendar, FileIsReplacedWholeOrNotAtAll)
{
    support::Folder folder;
    const std::string target = (folder / "year.ics").string();
    support::writeBytes(target, "an older year");
    const std::vector<std::string> args = {"--birthday", "3/17/1972", "--today", "2/21/2000"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> all = args;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const ToolRun toFile = run(with({"--calendar", target}));
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(support::readBytes(target), run(with({"--calendar", "-"})).out);
    EXPECT_EQ(folder.names(), std::set<std::string>{"year.ics"});

    // A content folder with the data file and no card meanings.
    support::Folder content;
    toolContent(content.path(), false);
    support::writeBytes(target, "an older year");
    std::vector<std::string> bare =
        with({"--calendar", target, "--content", content.path().string()});
    std::ostringstream out, err;
    EXPECT_EQ(cli::runReading(bare, out, err), 1);
    EXPECT_NE(err.str().find("basic"), std::string::npos) << err.str();
    EXPECT_EQ(support::readBytes(target), "an older year");
    EXPECT_EQ(folder.names(), std::set<std::string>{"year.ics"});
}

// The library's own refusal, as a window meets it.
TEST(YearCalendar, ADateBeforeTheBirthDateHasNoYear)
{
    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetBirthday("6/1/2030");
    try {
        calendar::readingYear(magi, platform::EncodeDate(2000, 2, 21));
        FAIL() << "a year before the birth date";
    } catch (const calendar::EDateBeforeBirth& e) {
        EXPECT_STREQ(e.what(), "2/21/2000 lies before the birth date 6/1/2030");
    }
}

// A saved person with a cusp birth date exports with the sign remembered for them, under
// their name; the ruling card as significator is where the sign shows.
TEST(YearCalendar, ASavedPersonExportsWithTheirRememberedSign)
{
    support::Folder content;
    toolContent(content.path(), true);
    const std::string name = "Cy \"the elder\" 李\nQuorvale";
    support::writeBytes(
        content / "People.json",
        R"({"people": [{"name": "Cy \"the elder\" 李\nQuorvale", "birthday": "10/23/1980", "sign": "Scorpio"}], "cusps": []})");
    std::ostringstream out, err;
    ASSERT_EQ(cli::runReading({"--person", name, "--today", "6/1/2010", "--significator", "pr",
                               "--calendar", "-", "--content", content.path().string()},
                              out, err),
              0)
        << err.str();
    const Parsed person = parse(out.str());
    EXPECT_EQ(person.wrName, "Pellora: " + name + ", 6/1/2010 to 5/31/2011");
    for (const char* sign : {"second", "first"}) {
        SCOPED_TRACE(sign);
        const Parsed typed = parse(run({"--birthday", "10/23/1980", "--today", "6/1/2010",
                                        "--significator", "pr", "--cusp", sign, "--calendar", "-"})
                                       .out);
        ASSERT_EQ(typed.events.size(), person.events.size());
        std::size_t same = 0;
        for (std::size_t i = 0; i < typed.events.size(); ++i)
            same += typed.events[i].summary == person.events[i].summary;
        // Scorpio is the second sign: every event alike; the first sign's year differs.
        if (std::string(sign) == "second")
            EXPECT_EQ(same, typed.events.size());
        else
            EXPECT_LT(same, typed.events.size());
    }
}
