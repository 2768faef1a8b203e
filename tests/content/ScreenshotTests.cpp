// SPDX-License-Identifier: MIT
// The catalogue's screenshots stand for programs that read the same cards as Pellora, so every
// card, date and count they show must be the engine's. make-pictures lists what it drew, by
// person and meaning, in screenshot-values.txt; these tests read that list and compare each
// value with a fresh engine reading of the birth date and day it names.

// own
#include "Magi.h"
#include "Reading.h"
#include "TestPaths.h"

// Std
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One bracketed block of the list. The values keep the order of the file and a lookup scans them
// from the top, so a key written twice gives its first value.
struct Section {
    std::string screen;
    std::string person;
    std::vector<std::pair<std::string, std::string>> values;

    std::string value(const std::string& key) const
    {
        for (const auto& [k, v] : values)
            if (k == key)
                return v;
        return {};
    }
    // An empty value counts as absent, since value() returns an empty text in both cases.
    bool has(const std::string& key) const { return !value(key).empty(); }
};

// Sections "[screen: person]" of "key=value" lines; '#' starts a comment line.
std::vector<Section> readShownValues()
{
    // If the list cannot be opened the loop below does not run and the result is empty, which the
    // first test turns into a failure.
    std::ifstream in(PELLORA_SCREENSHOT_VALUES);
    std::vector<Section> sections;
    std::string line;
    while (std::getline(in, line)) {
        // The empty test has to come first: the index here and front() and back() below need at
        // least one character.
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            const std::string title = line.substr(1, line.size() - 2);
            const std::size_t colon = title.find(": ");
            // The split skips the colon and the blank after it: "vm1.jpg: X" has its colon at 7,
            // so the screen is "vm1.jpg" and the person starts at 9.
            sections.push_back({title.substr(0, colon), title.substr(colon + 2), {}});
        } else if (const std::size_t eq = line.find('=');
                   eq != std::string::npos && !sections.empty()) {
            // The line is cut at its first '=', so a later one stays in the value. Nothing is
            // trimmed, and the text is compared exactly as it stands.
            sections.back().values.emplace_back(line.substr(0, eq), line.substr(eq + 1));
        } else {
            // A key=value line before the first section also lands here. The failure is not fatal,
            // so the remaining lines are still read.
            ADD_FAILURE() << "unreadable line: " << line;
        }
    }
    return sections;
}

// The engine's 0 means that no card lies there and is shown as "none"; 32 becomes "6D".
std::string card(int number)
{
    return number == 0 ? "none" : std::string(magi::shortName(number));
}

// The vertical card beneath the direct card of period i.
std::int16_t verticalOf(const TMagi& m, std::size_t i)
{
    // This counts on the vertical positions following VMer in the same order as the periods: i = 0
    // is Mercury's and i = 6 Neptune's.
    const auto position = static_cast<magi::Position>(magi::indexOf(magi::Position::VMer) + i);
    return (m.*magi::info(position).card)();
}

// clang-format off

// What a key of the yearly reading stands for in the engine.
struct Field {
    const char* key;
    std::string (*read)(const TMagi&);
};
// Keys are compared whole, so their order here does not matter. The spread label is looked up with
// the spread type as index, so SpreadChoices must be in the order of that enumeration.
const Field Fields[] = {
    {"Birth Card",        [](const TMagi& m) { return card(m.BC()); }},
    {"Birth Card number", [](const TMagi& m) { return std::to_string(m.BC()); }},
    {"Ruling Card",       [](const TMagi& m) { return card(m.PRCard()); }},
    {"Ruler",             [](const TMagi& m) { return m.Planet(); }},
    {"Age",               [](const TMagi& m) { return std::to_string(m.CurAge()); }},
    {"Long Range",        [](const TMagi& m) { return card(m.LR()); }},
    {"Result",            [](const TMagi& m) { return card(m.Res()); }},
    {"Environment",       [](const TMagi& m) { return card(m.Env()); }},
    {"Displaced",         [](const TMagi& m) { return card(m.Dis()); }},
    {"Period",            [](const TMagi& m) { return m.CurPeriod(); }},
    {"Period Card",       [](const TMagi& m) { return card(m.CurPeriodCard()); }},
    {"Spread",            [](const TMagi& m) { return std::string(magi::SpreadChoices[m.SpreadType()].label); }},
};
// clang-format on

// A fresh engine with the shipped data file, today fixed, reading a birth date.
class Reading {
public:
    // The clock and the data file go in before the birthday, because setting a birthday already
    // computes a reading and fails without the file.
    Reading(const std::string& birthday, const std::string& today)
    {
        const platform::Date fixed = platform::StrToDate(today);
        // The date is captured by value, since the engine keeps asking this clock after the
        // constructor has returned.
        m_magi.SetClock([fixed] { return fixed; });
        m_magi.SetDataFile(std::string(PELLORA_CONTENT_DIR) + "/Verticle.DTA");
        m_magi.SetBirthday(birthday);
        yearly(today);
    }

    // Returns the one engine this object holds, not a copy: a later dayCard() changes what the
    // caller reads through the reference.
    TMagi& yearly(const std::string& day)
    {
        m_magi.SetCurDate(day);
        m_magi.SetSpreadType(spYearly);
        return m_magi;
    }

    // Leaves the engine in the seven-day spread, so yearly values must be asked for through
    // yearly() again.
    int dayCard(const std::string& day)
    {
        m_magi.SetCurDate(day);
        m_magi.SetSpreadType(sp7Day);
        return m_magi.CurPeriodCard();
    }

    // The seven period cards and the long range card of the year that holds today.
    std::set<int> yearCards(const std::string& today)
    {
        TMagi& m = yearly(today);
        // A set, so a card that is both a period card and the long range card counts once; there
        // are at most eight.
        std::set<int> cards{m.LR()};
        for (const magi::PeriodInfo& period : magi::Periods)
            cards.insert((m.*period.card)());
        return cards;
    }

private:
    TMagi m_magi;
};

// Finds the days by trying each one with an engine of its own instead of turning the birth card
// rule around. The result is in calendar order, parted by blanks.
std::string monthDayList(int birthCard)
{
    std::string days;
    for (int month = 1; month <= 12; ++month) {
        // 1972 is a leap year, so 2/29 is tried too and appears in the list for card 22.
        for (int day = 1; day <= platform::DaysInMonth(1972, month); ++day) {
            // The reading day must not lie before the birth, or the engine would put its own today
            // in its place; 1/1/2000 is later than every day tried.
            Reading other(std::to_string(month) + "/" + std::to_string(day) + "/1972", "1/1/2000");
            if (other.yearly("1/1/2000").BC() == birthCard)
                days +=
                    (days.empty() ? "" : " ") + std::to_string(month) + "/" + std::to_string(day);
        }
    }
    return days;
}

// The engine's value for a key of a section, or nothing for a key it does not know.
std::optional<std::string> expected(const Section& section, const std::string& key,
                                    const std::vector<Section>& all)
{
    // The engine is built anew for each key, so no key sees a state that another one left behind.
    const std::string today = section.value("Today");
    Reading reading(section.value("Birthday"), today);
    TMagi& m = reading.yearly(today);
    for (const Field& field : Fields)
        if (key == field.key)
            return field.read(m);
    // Each period answers to four keys, such as "Venus", "Vertical Venus", "Venus begins" and
    // "Venus ends".
    for (std::size_t i = 0; i < magi::Periods.size(); ++i) {
        const std::string name(magi::Periods[i].name);
        if (key == name)
            return card((m.*magi::Periods[i].card)());
        if (key == "Vertical " + name)
            return card(verticalOf(m, i));
        if (key == name + " begins")
            return (m.*magi::Periods[i].date)();
        if (key == name + " ends") {
            // A period ends on the day the next one begins. For 3/17/1972 read on 2/21/2000,
            // Mercury ends on 5/8/1999.
            if (i + 1 < magi::Periods.size())
                return (m.*magi::Periods[i + 1].date)();
            // The year of life ends on the next birthday.
            const platform::YMD start = platform::DecodeDate(platform::StrToDate(m.MerDate()));
            // Neptune has no period after it, so the end is counted from Mercury's start:
            // 3/17/1999 gives 3/17/2000.
            return platform::DateToStr(
                platform::EncodeDate(start.year + 1, start.month, start.day));
        }
    }
    // The date follows the four characters of "Day ", as in "Day 2/21/2000".
    if (key.starts_with("Day "))
        return card(reading.dayCard(key.substr(4)));
    if (key == "Shares this card")
        return monthDayList(m.BC());
    if (key.starts_with("Shared with ")) {
        // Twelve is the length of "Shared with "; what follows is the other person's name.
        const std::string other = key.substr(12);
        const auto it = std::find_if(all.begin(), all.end(), [&](const Section& s) {
            // The screen must match as well, since the same person may stand on another screen
            // with other values.
            return s.screen == section.screen && s.person == other;
        });
        // This text becomes the wanted value, so the failed comparison says who is absent.
        if (it == all.end())
            return "no " + other + " on this screen";
        const std::set<int> mine = reading.yearCards(today);
        // Both people are read for the day of this section, even if the other section names
        // another today.
        const std::set<int> theirs =
            Reading(it->value("Birthday"), it->value("Today")).yearCards(today);
        std::string shared;
        // The set runs in ascending order, so the shared cards must be listed by card number and
        // not by period.
        for (int c : mine)
            if (theirs.contains(c))
                shared += (shared.empty() ? "" : " ") + card(c);
        return shared.empty() ? "none" : shared;
    }
    return std::nullopt;
}

TEST(Screenshots, ShowTheEngineReadingOfTheBirthDateTheyName)
{
    const std::vector<Section> sections = readShownValues();
    // Without this an unreadable list would pass, as there would be nothing to compare.
    ASSERT_FALSE(sections.empty()) << "no values in " << PELLORA_SCREENSHOT_VALUES;
    for (const Section& section : sections) {
        for (const auto& [key, value] : section.values) {
            // These two are what the reading is made from, not results of it.
            if (key == "Birthday" || key == "Today")
                continue;
            SCOPED_TRACE(section.screen + ": " + section.person + ": " + key);
            const std::optional<std::string> want = expected(section, key, sections);
            // Must be fatal, because the next line reads the optional. A misspelt key therefore
            // ends the test instead of going unchecked.
            ASSERT_TRUE(want.has_value()) << "a value the engine does not give";
            EXPECT_EQ(value, *want);
        }
    }
}

// The test before this one judges only the values that are listed; this one makes sure the needed
// keys are listed at all.
TEST(Screenshots, ShowWhatTheirPagesPromise)
{
    const std::vector<std::string> yearly = {
        "Birth Card", "Ruling Card",    "Long Range",    "Period Card", "Mercury",
        "Venus",      "Mars",           "Jupiter",       "Saturn",      "Uranus",
        "Neptune",    "Mercury begins", "Neptune begins"};
    // The single spread must show all that a compared person shows, and the extras below.
    std::vector<std::string> spread = yearly;
    for (const char* extra : {"Result", "Environment", "Displaced", "Vertical Mercury",
                              "Vertical Neptune", "Neptune ends", "Age", "Spread"})
        spread.push_back(extra);
    struct Row {
        const char* name;
        std::string screen;
        std::size_t people;
        std::vector<std::string> keys;
    };
    const Row rows[] = {
        {"a yearly spread", "tsn1.jpg", 1, spread},
        {"two people compared", "quor20.jpg", 2, yearly},
        {"a birth card and its days", "vm1.jpg", 1, {"Birth Card", "Shares this card"}},
    };
    const std::vector<Section> sections = readShownValues();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<const Section*> people;
        for (const Section& section : sections)
            if (section.screen == row.screen)
                people.push_back(&section);
        // Must be fatal, because people[0] and people[1] are read below.
        ASSERT_EQ(people.size(), row.people);
        for (const Section* person : people) {
            ASSERT_TRUE(person->has("Birthday") && person->has("Today"));
            for (const std::string& key : row.keys)
                EXPECT_TRUE(person->has(key)) << person->person << " shows no " << key;
        }
        if (row.people == 2) {
            EXPECT_NE(people[0]->value("Birthday"), people[1]->value("Birthday"));
            // Only the first person listed has to carry the shared cards; the order is that of the
            // list.
            EXPECT_TRUE(people[0]->has("Shared with " + people[1]->person));
        }
    }
}

// The pages name their authors; the people in the pictures are clients, never one of them.
TEST(Screenshots, ShowNoOneThePagesNameAsAnAuthor)
{
    for (const char* page : {"Intro.rtf", "About.rtf", "TSN.rtf", "VM.rtf", "Quor.rtf",
                             "Brindle.rtf", "Specials.rtf", "contact.rtf"}) {
        SCOPED_TRACE(page);
        std::ifstream in(std::string(PELLORA_CONTENT_DIR) + "/Texts/" + page, std::ios::binary);
        const std::string rtf{std::istreambuf_iterator<char>(in), {}};
        // A missing page reads as an empty text, in which no name could be found, so the check
        // below would pass without having looked at anything.
        ASSERT_FALSE(rtf.empty());
        for (const Section& section : readShownValues())
            EXPECT_EQ(rtf.find(section.person), std::string::npos) << section.person;
    }
}

} // namespace
