// SPDX-License-Identifier: MIT
// own
#include "SpreadLayout.h"
#include "Magi.h"

namespace magi {

// The engine lays the same row of the table of powers into its working column; 90 quadrations
// restore the natural order, so every age, negative ones included, is one row of it.
Spread spreadOf(const TMagi& magi)
{
    const auto& row = QuadrationPowers[floorMod(magi.QAge() + 1, QUADRATION_ORDER)];
    Spread spread{};
    for (int slot = 1; slot <= CARD_NB; ++slot)
        spread[slot] = row[slot];
    return spread;
}

int slotOf(const Spread& spread, Card card)
{
    for (int slot = 1; slot <= CARD_NB; ++slot)
        if (spread[slot] == card)
            return slot;
    return 0;
}

} // namespace magi
