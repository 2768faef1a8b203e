// SPDX-License-Identifier: MIT
// own
#include "Magi.h"
#include "Reading.h"
#include "pictures.h"

// Std
#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace pictures {

namespace {

// Turns one person's yearly and seven-day spreads into a plain PersonReading, and keeps a text
// record of the values shown on screens. readPerson sets up one TMagi and then moves its date and
// spread type while copying results out, so the order of its calls matters. Values to be recorded
// all pass through note, which files them by screen and person, and text writes them out. The
// assertion lets one counter index both magi::Periods and the reading's periods.
static_assert(magi::Periods.size() == std::tuple_size_v<decltype(PersonReading::periods)>);

// The vertical card beneath a period's direct card.
std::int16_t verticalOf(const TMagi& m, std::size_t period)
{
    // Counts on the vertical positions following VMer in the same order as the periods: period 0
    // gives VMer itself, period 2 the position two after it.
    const auto position = static_cast<magi::Position>(magi::indexOf(magi::Position::VMer) + period);
    return (m.*magi::info(position).card)();
}

} // namespace

QString cardName(int card)
{
    return QString::fromStdString(magi::fullName(card));
}

QString shortName(int card)
{
    const std::string_view name = magi::shortName(card);
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

PersonReading readPerson(const QString& name, const std::string& birthday, platform::Date today,
                         const std::string& dataFile)
{
    TMagi m;
    m.SetClock([today] { return today; });
    m.SetDataFile(dataFile);
    m.SetOnInvalidDate([](const std::string& line1, const std::string& line2) {
        throw std::runtime_error(line1 + " " + line2);
    });
    // The return type is spelled out because a body that only throws would be deduced as void.
    m.SetOnCuspQuestion([birthday](const std::string&, const std::string&) -> int {
        throw std::runtime_error(birthday + " is a cusp birthday; choose another");
    });
    m.SetBirthday(birthday);
    m.SetCurDate(platform::DateToStr(today));
    m.SetSpreadType(spYearly);

    PersonReading r;
    r.name = name;
    r.birthday = platform::StrToDate(birthday);
    r.today = today;
    r.birthCard = m.BC();
    r.rulingCard = m.PRCard();
    r.ruler = QString::fromStdString(m.Planet());
    r.age = m.CurAge();
    r.longRange = m.LR();
    r.result = m.Res();
    r.environment = m.Env();
    r.displaced = m.Dis();
    r.periodCard = m.CurPeriodCard();
    for (std::size_t i = 0; i < r.periods.size(); ++i) {
        Period& period = r.periods[i];
        const magi::PeriodInfo& info = magi::Periods[i];
        period.planet = QString::fromLatin1(info.name.data(), qsizetype(info.name.size()));
        period.start = platform::StrToDate((m.*info.date)());
        period.card = (m.*info.card)();
        period.vertical = verticalOf(m, i);
        // The match is by name; if no period matches, current keeps the value PersonReading gave
        // it.
        if (m.CurPeriod() == info.name)
            r.current = static_cast<int>(i);
        // Each start closes the period before it, so end is the first day after a period, not its
        // last day.
        if (i > 0)
            r.periods[i - 1].end = period.start;
    }
    // The last period ends where the next year of life begins; its periods are read from a
    // day past the end, as no period is longer than 54 days.
    const platform::Date lastStart = r.periods.back().start;
    // From here on the engine no longer stands at today, so whatever depends on the current date
    // must be read above.
    m.SetCurDate(platform::DateToStr(lastStart + std::chrono::days{60}));
    r.periods.back().end = platform::StrToDate(m.MerDate());

    // The seven-day spread gives the card of each day.
    const std::chrono::weekday weekday{today};
    // c_encoding counts from Sunday as 0: a Wednesday steps back 3 days, and a Sunday stays where
    // it is.
    const platform::Date sunday = today - std::chrono::days{weekday.c_encoding()};
    m.SetSpreadType(sp7Day);
    for (int d = 0; d < 7; ++d) {
        const platform::Date day = sunday + std::chrono::days{d};
        m.SetCurDate(platform::DateToStr(day));
        r.week[d] = {day, m.CurPeriodCard()};
    }
    return r;
}

void ShownValues::note(const PersonReading& person, const QString& key, const QString& value)
{
    // The screen is part of the title, so one person on two screens gets two sections, and values
    // are compared only within one.
    const QString title = m_screen + QStringLiteral(": ") + person.name;
    auto section = std::find_if(m_sections.begin(), m_sections.end(),
                                [&](const Section& s) { return s.title == title; });
    if (section == m_sections.end()) {
        m_sections.append({title,
                           {{QStringLiteral("Birthday"),
                             QString::fromStdString(platform::DateToStr(person.birthday))},
                            {QStringLiteral("Today"),
                             QString::fromStdString(platform::DateToStr(person.today))}}});
        // Appending may move the list's storage, so the iterator is taken afresh.
        section = std::prev(m_sections.end());
    }
    for (const auto& [known, shownValue] : section->values) {
        if (known != key)
            continue;
        // One thing shown twice on a screen must show the same.
        if (shownValue != value)
            throw std::runtime_error(title.toStdString() + ": " + key.toStdString() + " shown as " +
                                     shownValue.toStdString() + " and " + value.toStdString());
        return;
    }
    section->values.append({key, value});
}

void ShownValues::noteCard(const PersonReading& person, const QString& key, int card)
{
    // Card 0 means no card here and never reaches shortName.
    note(person, key, card == 0 ? QStringLiteral("none") : shortName(card));
}

void ShownValues::noteDate(const PersonReading& person, const QString& key, platform::Date date)
{
    note(person, key, QString::fromStdString(platform::DateToStr(date)));
}

QString ShownValues::text() const
{
    QString out = QStringLiteral(
        "# Every card, date and count the screenshots show, by person, written by make-pictures.\n"
        "# Cards are short names; tests/content compares each value with the engine's reading.\n");
    // Sections and their values come out in the order they were first noted.
    for (const Section& section : m_sections) {
        out += QStringLiteral("\n[") + section.title + QStringLiteral("]\n");
        for (const auto& [key, value] : section.values)
            out += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return out;
}

} // namespace pictures
