// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "Month.h"

// Std
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace magi {

// How the question of a birth date on the cusp of two signs is answered, the first of these
// that answers winning: a choice given (0 the first sign, 1 the second), the ruling planet an
// earlier reading found (the sign whose reading gives it), a sign remembered for the person
// (nothing when it names neither sign), the question asked; with none of them, the first sign,
// unanswered.
struct CuspAnswer {
    using Remembered = std::function<std::optional<int>(const std::string&, const std::string&)>;
    std::optional<int> choice;
    Remembered remembered;
    std::string planet;
    TMagi::CuspQuestion ask;
};

// What a reading is read with besides the birth date. No date, or one before the birth date,
// leaves the engine on its own date, today by its clock.
struct ReadingChoices {
    std::optional<platform::Date> date;
    TSpreadType spread = spYearly;
    TSignificator significator = sBC;
    TDayCardMethod method = dcmQuadrate;
};

// Everything one reading is read from.
struct ReadingRequest {
    platform::Date birth;
    ReadingChoices choices;
    CuspAnswer cusp;
    bool scorpioMars = false;
    std::string dataFile; // empty: the engine's default
    TMagi::Clock clock;   // empty: the system's clock
};

// The engine right after the birth date went in, alone: the start every reading of the person
// is taken from. A window keeps it to read again with other choices.
struct BornReading {
    TMagi magi;
    std::optional<CuspSigns> signs; // the two signs offered, for a cusp birth date
    int cuspChoice = 0;             // the sign taken: 0 the first, 1 the second
    bool cuspAnswered = true;       // false when no one answered and the first sign was taken
};

// The reading in the chosen spread, and the seven-day reading of the same date that holds its
// day card (the same engine when the spread is the seven-day one).
struct Reading {
    TMagi reading;
    TMagi day;
};

// Throws what the engine throws (a data file that cannot be read, a count out of range).
BornReading bornReading(const ReadingRequest& request);
// The choices go in one order, whoever asks, so that every value (those an engine keeps from an
// earlier reading included) is the same for the same choices.
TMagi readingFrom(const TMagi& born, const ReadingChoices& choices);
Reading readingsFrom(const TMagi& born, const ReadingChoices& choices);
Reading read(const ReadingRequest& request);
// The day cards of a month for the significator and day-card method, from the born engine.
std::vector<MonthDay> monthFrom(const TMagi& born, TSignificator significator,
                                TDayCardMethod method, int year, int month);

} // namespace magi
