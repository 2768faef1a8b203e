// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Reading.h"

// Std
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string_view>

namespace magi {

// The values stored with the main window's engine, in the engine's declaration order: the
// seven-day reading of 3/17/1972 on 2/21/2000 (birth card 6D, ruler Neptune, ruling card QD,
// quadration age 1457), so that the plain values assigned last agree with the reading the
// computing ones produce.
struct DesignTimeReading {
    std::string_view Birthday = "3/17/1972";
    std::string_view CurDate = "2/21/2000";
    std::int16_t BC = 32, PRCard = 38, PRCard2 = 0, CurCard = 32, CurPeriodCard = 18,
                 CurDayCard = 18;
    std::string_view CurPeriod = "Jupiter", PRCardStr = "QD", BCStr = "6D", Planet = "Neptune";
    std::int16_t Age = 27, QAge = 1457, CurAge = 27;
    TSpreadType SpreadType = sp7Day;
    TDayCardMethod DayCardMethod = dcmQuadrate;
    TSignificator Card = sBC;
    std::int16_t Month = 0, Day = 0, Year = 0, BMonth = 0, BDay = 0, BYear = 0;
    // clang-format off
    std::array<std::int16_t, POSITION_NB> positions = {
        51, 4, 16, 29, 18, 52, 10, 2, 44, 31, 41, 19, 20, // Moon, Mer .. K
        50, 33, 22, 42, 39, 41, 52,                       // VMer .. VNep
        17, 46, 19,                                       // LR, Env, Dis
    };
    std::array<std::string_view, PLANET_NB> periodStarts = {
        "2/18/2000", "2/19/2000", "2/20/2000", "2/21/2000", "2/22/2000", "2/23/2000", "2/24/2000",
    };
    // clang-format on
};

inline constexpr DesignTimeReading DesignTimeValues{};

// Assigns every stored value in declaration order; a computing assignment that throws is
// passed to onError and the rest still go in.
void applyDesignTimeValues(TMagi& magi, const std::function<void(const std::exception&)>& onError);

} // namespace magi
