// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"

// Reach into the engine's private state, for the tests and the benchmarks only.
class MagiInternals {
public:
    static magi::Card deck(const TMagi& m, int slot, int column) { return m.FDeck[slot][column]; }
    static void buildDeck(TMagi& m) { m.BuildDeck(); }
    // Repeat the quadration literally, as many times as each age asks.
    static void setLiteralQuadration(TMagi& m, bool literal) { m.FLiteralQuadration = literal; }
    static platform::Date nextYearPeriodStart(platform::Date start)
    {
        return TMagi::NextYearPeriodStart(start);
    }
    static void readVerticalTable(const TMagi& m) { (void)m.ReadVerticalTable(); }
    static void computeSpread(TMagi& m, int qAge) { m.ComputeSpread(qAge); }
};
