// SPDX-License-Identifier: MIT
// own
#include "DayTexts.h"
#include "Reading.h"

namespace magi {

// Builds a day card's sentence by picking an opening from the day's distance to today, then
// joining the prefix, planet name and text of that planet.
std::string dayText(Planet planet, platform::Date day, platform::Date today)
{
    const auto offset = (day - today).count();
    std::string opening;
    switch (offset) {
    case -1: opening = "Yesterday was your "; break;
    case 0: opening = "Today is your "; break;
    case 1: opening = "Tomorrow is your "; break;
    default: opening = platform::DateToStr(day) + (offset < 0 ? " was your " : " is your "); break;
    }
    // No space follows "Day" because each text brings its own punctuation.
    return std::string(DayCardPrefix) + opening + std::string(planetName(planet)) + " Day" +
           std::string(DayTexts[indexOf(planet)]);
}

} // namespace magi
