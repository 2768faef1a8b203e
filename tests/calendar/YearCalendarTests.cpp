// SPDX-License-Identifier: MIT
// The reading year as a calendar, read back with libical's own parser: the events against the
// tool's reading and its month of day cards, the UIDs, the names, and the file written whole.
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

// A content folder for the tool: the data file and the texts of a written reading, the card
// meanings copied so that a test may change them, or left out.
void toolContent(const std::filesystem::path& folder, bool meanings)
{
    std::filesystem::copy_file(Content + "/Verticle.DTA", folder / "Verticle.DTA");
    for (const char* texts : {"Places", "BCards"})
        std::filesystem::create_directory_symlink(Content + "/" + texts, folder / texts);
    if (meanings)
        std::filesystem::copy(Content + "/basic", folder / "basic");
}

} // namespace

// Every event of a year against what the tool itself says: the yearly reading's periods and
// cards, and each day's card and planet as --month prints it.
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
        args.insert(args.end(), {"--today", "12/16/2026", "--calendar", "-"});
        const ToolRun written = run(args);
        ASSERT_EQ(written.status, 0) << written.err;
        const Parsed parsed = parse(written.out);
        const platform::Date first = platform::StrToDate(row.first);
        const platform::Date last = platform::StrToDate(row.last);
        const auto days = static_cast<std::size_t>((last - first).count() + 1);
        ASSERT_EQ(parsed.events.size(), magi::PLANET_NB + days);

        // The periods: the yearly reading of the same date, its starts and its cards.
        std::vector<std::string> readingArgs = row.args;
        readingArgs.insert(readingArgs.end(), {"--today", "12/16/2026", "--json"});
        const ToolRun reading = run(readingArgs);
        ASSERT_EQ(reading.status, 0) << reading.err;
        const auto json = nlohmann::json::parse(reading.out);
        for (std::size_t i = 0; i < magi::PLANET_NB; ++i) {
            const magi::PeriodInfo& info = magi::Periods[i];
            const Event& event = parsed.events[i];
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
        EXPECT_EQ(parsed.events.front().begin, first);
        EXPECT_EQ(parsed.events[magi::PLANET_NB - 1].end, last + std::chrono::days{1});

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
            const Event& event = parsed.events[magi::PLANET_NB + i];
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
                        std::chrono::sys_seconds{});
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
        const Parsed parsed = parse(calendar::calendarText(year, name, words, {}));
        const std::string want = "Pellora: " + name + ", 12/31/2010 to 12/30/2011";
        EXPECT_EQ(parsed.name, want);
        EXPECT_EQ(parsed.wrName, want);
        ASSERT_EQ(parsed.events.size(), 7u + 365u);
        EXPECT_EQ(parsed.events.front().description, "For " + name + ";\n\nmore, text");
        EXPECT_EQ(parsed.events.back().description, name);
    }
}

// Every event carries the written reading's words for it: a period its place's text for the
// yearly spread and its card's meaning, a day the day's text as read on that day and its
// card's meaning, plain text with no carriage return.
TEST(YearCalendar, DescriptionsAreTheWrittenReadingsTexts)
{
    const ToolRun r = run({"--birthday", "3/17/1972", "--today", "2/21/2000", "--calendar", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Parsed parsed = parse(r.out);
    ASSERT_EQ(parsed.events.size(), 7u + 366u);
    const magi::ReadingTexts::Loaded texts = magi::ReadingTexts::load(Content);
    ASSERT_TRUE(texts) << texts.error;

    TMagi magi;
    magi.SetDataFile(PELLORA_VERTICLE);
    magi.SetBirthday("3/17/1972");
    const calendar::ReadingYear year =
        calendar::readingYear(magi, platform::EncodeDate(2000, 2, 21));
    for (std::size_t i = 0; i < magi::PLANET_NB; ++i) {
        const magi::PeriodSpan& period = year.periods[i];
        const std::string& description = parsed.events[i].description;
        SCOPED_TRACE(parsed.events[i].summary);
        EXPECT_EQ(description, texts.texts->placeText(magi::placeOf(period.planet), spYearly) +
                                   "\n\n" + texts.texts->cardMeaning(period.card));
        // The yearly spread's words fill the place's placeholders.
        EXPECT_EQ(description.find('{'), std::string::npos);
    }
    for (std::size_t i = 0; i < year.days.size(); ++i) {
        const magi::DayCardOn& day = *year.days[i].dayCard;
        const std::string& description = parsed.events[magi::PLANET_NB + i].description;
        SCOPED_TRACE(parsed.events[magi::PLANET_NB + i].summary);
        const std::string opening =
            "Today is your " + std::string(magi::planetName(day.planet)) + " Day";
        EXPECT_NE(description.find(opening), std::string::npos) << description;
        EXPECT_EQ(
            description.substr(description.size() - texts.texts->cardMeaning(day.card).size()),
            texts.texts->cardMeaning(day.card));
    }
    for (const Event& e : parsed.events)
        EXPECT_EQ(e.description.find('\r'), std::string::npos) << e.summary;
}

// A meaning saved by an older editor (Windows-1252, CRLF lines) goes into the calendar as
// UTF-8 with plain line breaks, never as bytes a calendar program cannot read; its first
// paragraph is the meaning, as in the written reading.
TEST(YearCalendar, AnOlderMeaningFileIsReadAsWindows1252)
{
    support::Folder content;
    toolContent(content.path(), true);
    support::writeBytes(content / "basic" / "AC.txt",
                        "\r\nCaf\xE9 \x93news\x94\r\n\x80 5\r\n\r\nOn its day.\r\n\r\n");
    std::ostringstream out, err;
    ASSERT_EQ(cli::runReading({"--birthday", "3/17/1972", "--today", "2/21/2000", "--calendar", "-",
                               "--content", content.path().string()},
                              out, err),
              0)
        << err.str();
    int aces = 0;
    for (const Event& e : parse(out.str()).events)
        if (e.summary.find("the Ace of Clubs") != std::string::npos) {
            ++aces;
            const std::string want = "\n\nCaf\u00e9 \u201cnews\u201d \u20ac 5";
            EXPECT_EQ(e.description.substr(e.description.size() - want.size()), want);
        }
    EXPECT_GT(aces, 0);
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
    EXPECT_EQ(person.wrName, "Pellora: " + name + ", 10/23/2009 to 10/22/2010");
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
