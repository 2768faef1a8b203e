// SPDX-License-Identifier: MIT
// own
#include "Month.h"

// Std
#include <cassert>

namespace magi {

std::vector<MonthDay> monthOfDayCards(TMagi& magi, int year, int month)
{
    // The month's readings read the data file once.
    const DataFileHold hold;
    const platform::Date birth = magi.BirthDate();
    const platform::Date first = platform::EncodeDate(year, month, 1);
    const int length = platform::DaysInMonth(year, month);

    std::vector<MonthDay> days;
    days.reserve(length);
    for (int i = 0; i < length; ++i) {
        const platform::Date date = first + std::chrono::days{i};
        if (date < birth) {
            days.push_back({date, std::nullopt});
            continue;
        }
        // Cycles start on the weekday of birth; the engine's Mercury day says which it holds.
        const platform::Date cycle = date - std::chrono::days{floorMod((date - birth).count(), 7)};
        if (magi.SpreadType() != sp7Day)
            magi.SetSpreadType(sp7Day);
        if (magi.PeriodStartDate(Planet::Mercury) != cycle)
            magi.SetCurDate(platform::DateToStr(date));

        std::optional<DayCardOn> day = dayCardOn(magi, date);
        assert(day && "a seven-day reading dates every day of its cycle");
        const platform::YMD on = platform::DecodeDate(date);
        day->card = dayCardBy(magi.DayCardMethod(), day->card, on.month, on.day);
        assert(magi.CurDate() != platform::DateToStr(date) || day->card == magi.CurDayCard());
        days.push_back({date, day});
    }
    return days;
}

} // namespace magi
