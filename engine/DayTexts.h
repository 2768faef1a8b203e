// SPDX-License-Identifier: MIT
#pragma once

// The main window's words for a day, by the day's planet, for whatever shows a day away from
// the main window (a calendar's events): "Today is your Uranus Day.  Unexpected events ...".

// own
#include "Reading.h"

// Std
#include <array>
#include <string>
#include <string_view>

namespace magi {

// What follows "Today is your <planet> Day", in the order of the periods.
// clang-format off
inline constexpr std::array<std::string_view, PLANET_NB> DayTextTails = {
    ", the day of the week you were"
    " born.  Usually we have a lot of communications on that day of the week.",
    ".  This is a good day to have some"
    " fun, spend time with those you love or buy yourself a nice gift.",
    ".  You are feeling energetic"
    " and competitive.  Watch out for arguments.  Sex could be great!",
    ", the day of the week you are"
    " most likely to have financial gains and rewards.  Open yourself up to the"
    " abundance of life.",
    ", usually the hardest day of the"
    " week but also one where a lot can get accomplished if you work hard.",
    ".  Unexpected events may rock your"
    " expectations but may also bring in good things you have not thought about.",
    ".  Go to a movie or read a book."
    " Today is good for creative and imaginative work, meditation and escape"
    " from the norm.",
};
// clang-format on

inline std::string dayText(Planet planet)
{
    return "Today is your " + std::string(planetName(planet)) + " Day" +
           std::string(DayTextTails[indexOf(planet)]);
}

} // namespace magi
