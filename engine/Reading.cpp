// SPDX-License-Identifier: MIT
// own
#include "Reading.h"

namespace magi {

namespace {

// A year after a period year's start: its month and day in the next year, which is never a
// leap year after a start on 29 February.
platform::Date nextBirthday(platform::Date start)
{
    return platform::AnniversaryIn(start, platform::DecodeDate(start).year + 1);
}

} // namespace

std::optional<PeriodOn> periodOn(const TMagi& magi, platform::Date date)
{
    // All starts are read first, since each period's end is the next one's start.
    std::array<platform::Date, PLANET_NB> starts;
    for (std::size_t i = 0; i < PLANET_NB; ++i)
        starts[i] = magi.PeriodStartDate(Periods[i].planet);
    std::optional<PeriodOn> found;
    for (std::size_t i = 0; i < PLANET_NB; ++i) {
        const platform::Date end = i + 1 < PLANET_NB ? starts[i + 1] : nextBirthday(starts[0]);
        // There is no early exit: if edited starts overlap, a later match must replace an earlier
        // one.
        if (date < end && (i == 0 || starts[i] <= date))
            found = PeriodOn{Periods[i].planet, starts[i], end, (magi.*Periods[i].card)()};
    }
    return found;
}

std::optional<DayCardOn> dayCardOn(const TMagi& magi, platform::Date date)
{
    std::optional<DayCardOn> found;
    // The loop runs on after a match, so of two periods with the same start the later is kept.
    for (const PeriodInfo& period : Periods)
        if (magi.PeriodStartDate(period.planet) == date)
            found = DayCardOn{period.planet, (magi.*period.card)()};
    return found;
}

} // namespace magi
