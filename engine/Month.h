// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Reading.h"

// Std
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace magi {

// The day card a day-card method makes of the day's planet card on a date: the planet card
// itself, the date's solar card, or the two added and brought back into the deck.
constexpr Card dayCardBy(TDayCardMethod method, Card planetCard, int month, int day)
{
    const Card solar = solarCard(month, day);
    switch (method) {
    case dcmQuadrate: return planetCard;
    case dcmSolar: return solar;
    case dcmCombination: break;
    }
    int sum = planetCard + solar;
    if (sum > CARD_NB)
        sum -= CARD_NB;
    // Only the joker's day paired with the joker's card overshoots twice.
    if (sum > JOKER)
        sum -= CARD_NB;
    return static_cast<Card>(sum);
}

static_assert(dayCardBy(dcmSolar, 18, 2, 21) == 30 && dayCardBy(dcmCombination, 18, 2, 21) == 48);
static_assert(dayCardBy(dcmCombination, 18, 1, 1) == 18 &&
              dayCardBy(dcmCombination, 53, 12, 31) == 54 - 52);

// A month is laid out in weeks that run Sunday first, as the dates are written month first:
// the names of the days by column, and the column of a date.
inline constexpr std::array<std::string_view, 7> WeekDays = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
inline int weekColumn(platform::Date date)
{
    return int(std::chrono::weekday(date).c_encoding());
}

struct MonthDay {
    platform::Date date;
    std::optional<DayCardOn> dayCard; // nothing before the birth date
};

// The day cards of one month for the person, significator and day-card method the engine
// holds: each day's card and planet as a seven-day reading on that day gives them (CurDayCard
// and CurPeriod). A seven-day reading dates all seven days of its cycle, so one reading serves
// a cycle: a month costs five or six readings, and none when the engine already holds the
// cycle. The engine is left holding a seven-day reading of the month's last cycle; it throws
// what the engine throws.
std::vector<MonthDay> monthOfDayCards(TMagi& magi, int year, int month);

} // namespace magi
