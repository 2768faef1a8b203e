// SPDX-License-Identifier: MIT
#pragma once

// The reading's positions and periods as tables, and the two questions a display asks of a
// reading: which period holds a date, and which day card a date has. Position and Planet are
// declared with the engine's other enumerations in Magi.h.

// own
#include "DateText.h"
#include "Magi.h"

// Std
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace magi {

struct PositionInfo {
    Position position;
    std::string_view key;   // the property name: "Moon", "VMer"
    std::string_view label; // what a person reads: "Moon Card", "Direct Mercury"
    std::int16_t (TMagi::*card)() const;
    void (TMagi::*setCard)(std::int16_t);
};

// clang-format off
inline constexpr std::array<PositionInfo, POSITION_NB> Positions = {{
    {Position::Moon, "Moon", "Moon Card",            &TMagi::Moon,  &TMagi::SetMoon},
    {Position::Mer,  "Mer",  "Direct Mercury",       &TMagi::Mer,   &TMagi::SetMer},
    {Position::Ven,  "Ven",  "Direct Venus",         &TMagi::Ven,   &TMagi::SetVen},
    {Position::Mar,  "Mar",  "Direct Mars",          &TMagi::Mar,   &TMagi::SetMar},
    {Position::Jup,  "Jup",  "Direct Jupiter",       &TMagi::Jup,   &TMagi::SetJup},
    {Position::Sat,  "Sat",  "Direct Saturn",        &TMagi::Sat,   &TMagi::SetSat},
    {Position::Ura,  "Ura",  "Direct Uranus",        &TMagi::Ura,   &TMagi::SetUra},
    {Position::Nep,  "Nep",  "Direct Neptune",       &TMagi::Nep,   &TMagi::SetNep},
    {Position::Plu,  "Plu",  "Pluto",                &TMagi::Plu,   &TMagi::SetPlu},
    {Position::Res,  "Res",  "Result/Cosmic Reward", &TMagi::Res,   &TMagi::SetRes},
    {Position::CL,   "CL",   "Cosmic Lesson",        &TMagi::CL,    &TMagi::SetCL},
    {Position::Q,    "Q",    "11th Card",            &TMagi::Q,     &TMagi::SetQ},
    {Position::K,    "K",    "12th Card",            &TMagi::K,     &TMagi::SetK},
    {Position::VMer, "VMer", "Vertical Mercury",     &TMagi::VMer,  &TMagi::SetVMer},
    {Position::VVen, "VVen", "Vertical Venus",       &TMagi::VVen,  &TMagi::SetVVen},
    {Position::VMar, "VMar", "Vertical Mars",        &TMagi::VMar,  &TMagi::SetVMar},
    {Position::VJup, "VJup", "Vertical Jupiter",     &TMagi::VJup,  &TMagi::SetVJup},
    {Position::VSat, "VSat", "Vertical Saturn",      &TMagi::VSat,  &TMagi::SetVSat},
    {Position::VUra, "VUra", "Vertical Uranus",      &TMagi::VUra,  &TMagi::SetVUra},
    {Position::VNep, "VNep", "Vertical Neptune",     &TMagi::VNep,  &TMagi::SetVNep},
    {Position::LR,   "LR",   "Long Range Card",      &TMagi::LR,    &TMagi::SetLR},
    {Position::Env,  "Env",  "Environment Card",     &TMagi::Env,   &TMagi::SetEnv},
    {Position::Dis,  "Dis",  "Displaced Card",       &TMagi::Dis,   &TMagi::SetDis},
}};
// clang-format on

// The vertical cards are the only positions that may hold 0: no card.
constexpr bool isVertical(Position position)
{
    return position >= Position::VMer && position <= Position::VNep;
}

struct PeriodInfo {
    Planet planet;
    std::string_view name;               // as CurPeriod holds it: "Mercury"
    std::string_view dateKey;            // the property name of its start: "MerDate"
    std::string (TMagi::*date)() const;  // the start text: &TMagi::MerDate
    std::int16_t (TMagi::*card)() const; // the period's card: &TMagi::Mer
    void (TMagi::*setDate)(const std::string&);
};

// clang-format off
inline constexpr std::array<PeriodInfo, PLANET_NB> Periods = {{
    {Planet::Mercury, "Mercury", "MerDate", &TMagi::MerDate, &TMagi::Mer,  &TMagi::SetMerDate},
    {Planet::Venus,   "Venus",   "VenDate", &TMagi::VenDate, &TMagi::Ven,  &TMagi::SetVenDate},
    {Planet::Mars,    "Mars",    "MarDate", &TMagi::MarDate, &TMagi::Mar,  &TMagi::SetMarDate},
    {Planet::Jupiter, "Jupiter", "JupDate", &TMagi::JupDate, &TMagi::Jup,  &TMagi::SetJupDate},
    {Planet::Saturn,  "Saturn",  "SatDate", &TMagi::SatDate, &TMagi::Sat,  &TMagi::SetSatDate},
    {Planet::Uranus,  "Uranus",  "UraDate", &TMagi::UraDate, &TMagi::Ura,  &TMagi::SetUraDate},
    {Planet::Neptune, "Neptune", "NepDate", &TMagi::NepDate, &TMagi::Nep,  &TMagi::SetNepDate},
}};
// clang-format on

// One of the engine's choices (a spread type, a significator, a day-card method), in the order
// of its enumeration: its command-line key, its enumeration name, its label in a window and its
// words in a sentence.
struct ChoiceInfo {
    std::string_view key;
    std::string_view name;
    std::string_view label;
    std::string_view phrase;
};

// clang-format off
inline constexpr std::array<ChoiceInfo, spSpiritual + 1> SpreadChoices = {{
    {"yearly",    "spYearly",    "Yearly",     "yearly spread"},
    {"7year",     "sp7Year",     "Seven-year", "seven-year spread"},
    {"life",      "spLife",      "Life",       "life spread"},
    {"7week",     "sp7Week",     "Seven-week", "seven-week spread"},
    {"7day",      "sp7Day",      "Seven-day",  "seven-day spread"},
    {"spiritual", "spSpiritual", "Spiritual",  "spiritual spread"},
}};
inline constexpr std::array<ChoiceInfo, sK + 1> SignificatorChoices = {{
    {"bc", "sBC", "Birth Card",                     "the Birth Card as significator"},
    {"pr", "sPR", "Ruling Card",                    "the Ruling Card as significator"},
    {"j",  "sJ",  "Jack of the Birth Card's suit",  "the jack of the Birth Card's suit as significator"},
    {"q",  "sQ",  "Queen of the Birth Card's suit", "the queen of the Birth Card's suit as significator"},
    {"k",  "sK",  "King of the Birth Card's suit",  "the king of the Birth Card's suit as significator"},
}};
inline constexpr std::array<ChoiceInfo, dcmCombination + 1> DayMethodChoices = {{
    {"quadrate",    "dcmQuadrate",    "Quadration",  "quadrated day card"},
    {"solar",       "dcmSolar",       "Solar",       "solar day card"},
    {"combination", "dcmCombination", "Combination", "combined day card"},
}};
// clang-format on

namespace detail {

constexpr bool positionsInOrderAndUnique()
{
    for (std::size_t i = 0; i < POSITION_NB; ++i) {
        if (indexOf(Positions[i].position) != i)
            return false;
        for (std::size_t j = i + 1; j < POSITION_NB; ++j)
            if (Positions[i].key == Positions[j].key || Positions[i].label == Positions[j].label)
                return false;
    }
    return true;
}

// Period i's card is the direct card i places after the significator, and its start's
// property is named after that card's.
constexpr bool periodsInOrder()
{
    for (std::size_t i = 0; i < PLANET_NB; ++i) {
        const PositionInfo& direct = Positions[indexOf(Position::Mer) + i];
        if (indexOf(Periods[i].planet) != i || Periods[i].card != direct.card ||
            Periods[i].dateKey.substr(0, direct.key.size()) != direct.key ||
            Periods[i].dateKey.substr(direct.key.size()) != "Date")
            return false;
    }
    return true;
}

} // namespace detail

static_assert(detail::positionsInOrderAndUnique(), "one row per position, in enumeration order");
static_assert(detail::periodsInOrder(),
              "one row per planet in the order of the periods, with its direct card");

constexpr const PositionInfo& info(Position position)
{
    return Positions[indexOf(position)];
}
constexpr const PeriodInfo& info(Planet planet)
{
    return Periods[indexOf(planet)];
}
constexpr std::string_view planetName(Planet planet)
{
    return info(planet).name;
}

// The period of the reading the engine holds now that holds `date`, as the main window's
// period chain decides: every period is tested in order and the last that holds wins; the
// Mercury period has no lower bound; the Neptune period ends at the next birthday after
// Mercury's start (29 February giving 28 February). Nothing when no period holds the date.
// begin and end are the start dates of the period and of the next one; a date text that is
// not a date throws EConvertError as reading it anywhere does.
struct PeriodOn {
    Planet planet;
    platform::Date begin;
    platform::Date end;
    std::int16_t card;
};
std::optional<PeriodOn> periodOn(const TMagi& magi, platform::Date date);

// The day card as the main window finds it in a seven-day reading: the period that starts on
// `date` (the last that does wins) and that period's card. Nothing when no period starts then.
struct DayCardOn {
    Planet planet;
    std::int16_t card;
};
std::optional<DayCardOn> dayCardOn(const TMagi& magi, platform::Date date);

} // namespace magi
