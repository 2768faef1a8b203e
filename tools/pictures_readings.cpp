// SPDX-License-Identifier: MIT
// own
#include "Magi.h"
#include "pictures.h"

// Std
#include <algorithm>
#include <chrono>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace pictures {

namespace {

// clang-format off
const char *const RankNames[] = {"", "Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                 "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
const char *const SuitNames[] = {"Hearts", "Clubs", "Diamonds", "Spades"};

// The seven periods in the engine's order.
struct PlanetFields {
    const char *name;
    std::string (TMagi::*start)() const;
    std::int16_t (TMagi::*card)() const;
    std::int16_t (TMagi::*vertical)() const;
};
const PlanetFields Planets[] = {
    {"Mercury", &TMagi::MerDate, &TMagi::Mer, &TMagi::VMer},
    {"Venus",   &TMagi::VenDate, &TMagi::Ven, &TMagi::VVen},
    {"Mars",    &TMagi::MarDate, &TMagi::Mar, &TMagi::VMar},
    {"Jupiter", &TMagi::JupDate, &TMagi::Jup, &TMagi::VJup},
    {"Saturn",  &TMagi::SatDate, &TMagi::Sat, &TMagi::VSat},
    {"Uranus",  &TMagi::UraDate, &TMagi::Ura, &TMagi::VUra},
    {"Neptune", &TMagi::NepDate, &TMagi::Nep, &TMagi::VNep},
};
// clang-format on
static_assert(std::size(Planets) == std::tuple_size_v<decltype(PersonReading::periods)>);

} // namespace

QString cardName(int card)
{
    if (card == magi::JOKER)
        return QStringLiteral("Joker");
    if (card < 1 || card > magi::CARD_NB)
        return {};
    return QString::fromLatin1(RankNames[(card - 1) % 13 + 1]) + QStringLiteral(" of ") +
           QString::fromLatin1(SuitNames[(card - 1) / 13]);
}

QString shortName(int card)
{
    const std::string_view name = magi::shortName(card);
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
        period.planet = QString::fromLatin1(Planets[i].name);
        period.start = platform::StrToDate((m.*Planets[i].start)());
        period.card = (m.*Planets[i].card)();
        period.vertical = (m.*Planets[i].vertical)();
        if (m.CurPeriod() == Planets[i].name)
            r.current = static_cast<int>(i);
        if (i > 0)
            r.periods[i - 1].end = period.start;
    }
    // The last period ends where the next year of life begins; its periods are read from a
    // day past the end, as no period is longer than 54 days.
    const platform::Date lastStart = r.periods.back().start;
    m.SetCurDate(platform::DateToStr(lastStart + std::chrono::days{60}));
    r.periods.back().end = platform::StrToDate(m.MerDate());

    // The seven-day spread gives the card of each day.
    const std::chrono::weekday weekday{today};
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
    const QString title = m_screen + QStringLiteral(": ") + person.name;
    auto section = std::find_if(m_sections.begin(), m_sections.end(),
                                [&](const Section& s) { return s.title == title; });
    if (section == m_sections.end()) {
        m_sections.append({title,
                           {{QStringLiteral("Birthday"),
                             QString::fromStdString(platform::DateToStr(person.birthday))},
                            {QStringLiteral("Today"),
                             QString::fromStdString(platform::DateToStr(person.today))}}});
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
    for (const Section& section : m_sections) {
        out += QStringLiteral("\n[") + section.title + QStringLiteral("]\n");
        for (const auto& [key, value] : section.values)
            out += key + QLatin1Char('=') + value + QLatin1Char('\n');
    }
    return out;
}

} // namespace pictures
