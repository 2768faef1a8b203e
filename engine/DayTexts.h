// SPDX-License-Identifier: MIT
#pragma once

// What the main window says of a day card's day, without Qt, so that the written reading, the
// reading tool and the calendar export say the same words as the window.

// own
#include "DateText.h"
#include "Magi.h"

// Std
#include <array>
#include <string>
#include <string_view>

namespace magi {

inline constexpr std::string_view DayCardPrefix =
    "Using an advanced technique, here is your personal card for this day in time. ";

// A day text opens with the day it is for and the planet ("Today is your Mercury Day"); these
// are what follows, by planet.
// clang-format off
inline constexpr std::array<std::string_view, PLANET_NB> DayTexts = {
    ", the day of the week you were born.  Usually we have a lot of communications on that day"
    " of the week.",
    ".  This is a good day to have some fun, spend time with those you love or buy yourself a"
    " nice gift.",
    ".  You are feeling energetic and competitive.  Watch out for arguments.  Sex could be"
    " great!",
    ", the day of the week you are most likely to have financial gains and rewards.  Open"
    " yourself up to the abundance of life.",
    ", usually the hardest day of the week but also one where a lot can get accomplished if you"
    " work hard.",
    ".  Unexpected events may rock your expectations but may also bring in good things you have"
    " not thought about.",
    ".  Go to a movie or read a book. Today is good for creative and imaginative work,"
    " meditation and escape from the norm.",
};
// clang-format on

// The day text of a day card for `day`, opening with yesterday, today or tomorrow as it is one
// seen from `today`, and with its date otherwise ("12/16/2026 is your Uranus Day").
std::string dayText(Planet planet, platform::Date day, platform::Date today);

} // namespace magi
