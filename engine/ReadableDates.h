// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"
#include "Magi.h"

namespace magi {

// The days from first to last, both included.
struct DateRange {
    platform::Date first;
    platform::Date last;
    bool contains(platform::Date date) const { return first <= date && date <= last; }
};

// The dates a reading of this spread can be made on for a person born on `birth`: the engine
// counts the weeks of a seven-day reading and the seven-week steps of a seven-week one in 16
// bits, so those spreads reach about 628 and 4,400 years from the birth date; the others reach
// every date the calendar takes (1/1/0001 to 12/31/9999). A day card of any day (the month of
// day cards) is a seven-day reading. Every window and the reading tool ask this one question.
DateRange readableDates(platform::Date birth, TSpreadType spread);

} // namespace magi
