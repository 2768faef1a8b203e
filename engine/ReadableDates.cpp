// SPDX-License-Identifier: MIT
// own
#include "ReadableDates.h"

// Std
#include <algorithm>
#include <cstdint>
#include <limits>

namespace magi {

namespace {

using namespace std::chrono;

constexpr platform::Date FirstDate = sys_days(year(platform::DateYears.first) / January / 1);
constexpr platform::Date LastDate = sys_days(year(platform::DateYears.last) / December / 31);

// The days from the birth date that a count of `step`-day steps held in 16 bits reaches, as
// the engine floor-divides them.
DateRange reach(platform::Date birth, std::int64_t step)
{
    constexpr std::int64_t Lowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int16_t>::max();
    const auto clamp = [](std::int64_t day) {
        const std::int64_t first = FirstDate.time_since_epoch().count();
        const std::int64_t last = LastDate.time_since_epoch().count();
        return platform::Date(days(std::clamp(day, first, last)));
    };
    const std::int64_t born = birth.time_since_epoch().count();
    return {clamp(born + Lowest * step), clamp(born + (Highest + 1) * step - 1)};
}

} // namespace

DateRange readableDates(platform::Date birth, TSpreadType spread)
{
    switch (spread) {
    case sp7Day: return reach(birth, 7);
    case sp7Week: return reach(birth, 49);
    case spYearly:
    case sp7Year:
    case spLife:
    case spSpiritual: break;
    }
    // Ages in years fit 16 bits for every date of the calendar.
    return {FirstDate, LastDate};
}

} // namespace magi
