// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Cards.h"

// Std
#include <array>

class TMagi;

namespace magi {

// The spread of a reading, slot by slot: Spread[s] is the card in slot s (1..52; index 0 unused).
using Spread = std::array<Card, CARD_NB + 1>;

// The spread of the reading the engine holds now: the natural order quadrated QAge + 1 times.
Spread spreadOf(const TMagi& magi);

// The first slot of the spread that holds card, 0 when none does (the joker).
int slotOf(const Spread& spread, Card card);

// Where a slot lies when the spread is laid out as the vertical data file counts it: seven rows
// of seven (row 1 holds slots 1..7, row 7 slots 43..49), and a crown of three (row 0) over the
// columns 7, 6 and 5. A slot's vertical cards are those above it in its column, wrapping from
// the top row to the bottom one; the crown card ends the columns it stands over.
struct GridPlace {
    int row;    // 0 the crown, 1..7 the rows
    int column; // 1..7, counted in the order of the slots
};

constexpr int GRID_ROWS = 7;
constexpr int GRID_COLUMNS = 7;
constexpr int CROWN_NB = CARD_NB - GRID_ROWS * GRID_COLUMNS;
static_assert(CROWN_NB == 3);

constexpr GridPlace gridPlace(int slot)
{
    if (slot > GRID_ROWS * GRID_COLUMNS)
        return {0, GRID_COLUMNS - (slot - GRID_ROWS * GRID_COLUMNS - 1)};
    return {(slot - 1) / GRID_COLUMNS + 1, (slot - 1) % GRID_COLUMNS + 1};
}

static_assert(gridPlace(1).row == 1 && gridPlace(1).column == 1);
static_assert(gridPlace(49).row == 7 && gridPlace(49).column == 7);
static_assert(gridPlace(50).row == 0 && gridPlace(50).column == 7);
static_assert(gridPlace(52).row == 0 && gridPlace(52).column == 5);

} // namespace magi
