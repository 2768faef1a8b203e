// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Reading.h"

// Std
#include <array>

namespace magi {

struct PeriodSpan {
    Planet planet;
    platform::Date begin; // the period's start date
    platform::Date end;   // the first day after it
    Card card;
    bool current; // the period the engine names in CurPeriod
};

// The seven periods of the reading the engine holds. Each runs up to the next one's start;
// Neptune's runs to the end of the span its calendar covers: the next birthday as the main
// window counts it (yearly), the seventh birthday on (seven-year), the age of 91 (life and
// spiritual), 49 or 7 days after Mercury's start (seven-week, seven-day).
std::array<PeriodSpan, PLANET_NB> periodSpans(const TMagi& magi);

} // namespace magi
