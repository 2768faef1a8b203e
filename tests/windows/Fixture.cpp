// SPDX-License-Identifier: MIT
// own
#include "Fixture.h"

// Std
#include <chrono>

namespace fixture {

// Gives the local time twelve hours after midnight of a date; setToday stores that value in the
// now source, so the clock stands still until set again.
platform::LocalTime noon(int month, int day, int year)
{
    using namespace std::chrono;
    local_days date{std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                    std::chrono::day{unsigned(day)}};
    return platform::LocalTime(date.time_since_epoch()) + hours{12};
}

void setToday(int month, int day, int year)
{
    platform::LocalTime now = noon(month, day, year);
    platform::SetNowSource([now] { return now; });
}

} // namespace fixture
