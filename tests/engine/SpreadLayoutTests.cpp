// SPDX-License-Identifier: MIT
// own
#include "EngineFixture.h"
#include "SpreadLayout.h"

// Std
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The slot at a place of the picture, 0 where the crown has none.
int slotAt(int row, int column)
{
    // Row 0 is the crown. The rows below it are numbered left to right from slot 1, so row 2,
    // column 1 is slot GRID_COLUMNS + 1.
    if (row > 0)
        return (row - 1) * magi::GRID_COLUMNS + column;
    // The crown holds the last CROWN_NB slots; gridPlace says which column each one stands over.
    for (int slot = magi::CARD_NB - magi::CROWN_NB + 1; slot <= magi::CARD_NB; ++slot)
        if (magi::gridPlace(slot).column == column)
            return slot;
    return 0;
}

} // namespace

TEST(SpreadLayout, SpreadIsTheEnginesWorkingColumn)
{
    struct Row {
        const char* name;
        const char* birthday;
        const char* today;
        TSpreadType type;
        bool literal;
    } rows[] = {
        {"seven-day, age 1457", "3/17/1972", "2/21/2000", sp7Day, false},
        {"seven-day, quadrated literally", "3/17/1972", "2/21/2000", sp7Day, true},
        {"yearly", "1/10/1980", "6/1/2000", spYearly, false},
        {"seven-year", "1/10/1980", "6/1/2000", sp7Year, false},
        {"seven-week", "1/10/1980", "6/1/2000", sp7Week, false},
        {"life", "2/29/1984", "6/1/2001", spLife, false},
        {"spiritual", "2/29/1984", "6/1/2001", spSpiritual, false},
        {"born after today", "6/9/2001", "6/1/2001", sp7Week, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TMagi m;
        prepare(m, r.today);
        MagiInternals::setLiteralQuadration(m, r.literal);
        m.SetBirthday(r.birthday);
        m.SetSpreadType(r.type);
        const magi::Spread spread = magi::spreadOf(m);
        for (int slot = 1; slot <= magi::CARD_NB; ++slot)
            ASSERT_EQ(spread[slot], MagiInternals::deck(m, slot, 3)) << "slot " << slot;
        // slotOf gives 0 for a card that is not in the spread, as for the joker below, so s has to
        // be positive before it serves as an index.
        const int s = magi::slotOf(spread, m.CurCard());
        ASSERT_GT(s, 0);
        // The slots form a ring: from slot CARD_NB the remainder is 0 and the next slot is 1. The
        // Moon check steps the other way, from slot 1 to CARD_NB.
        EXPECT_EQ(spread[s % magi::CARD_NB + 1], m.Mer());
        EXPECT_EQ(spread[s == 1 ? magi::CARD_NB : s - 1], m.Moon());
    }
    TMagi joker;
    prepare(joker, "6/1/2001");
    joker.SetBirthday("12/31/1980");
    EXPECT_EQ(magi::slotOf(magi::spreadOf(joker), joker.CurCard()), 0);
}

// Each record of the shipped file names the slots above its own in the picture's column, the
// crown card last; the crown's records name its column from the bottom row up.
TEST(SpreadLayout, GridIsTheOneTheVerticalDataFileCounts)
{
    std::ifstream in(contentFile("Verticle.DTA"), std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), std::size_t(TMagi::VERTICAL_RECORD_SIZE * TMagi::VERTICAL_RECORDS));
    for (int slot = 1; slot <= magi::CARD_NB; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const magi::GridPlace place = magi::gridPlace(slot);
        // The expected values below come from slotAt, so it is first shown to undo gridPlace.
        ASSERT_EQ(slotAt(place.row, place.column), slot);
        for (int field = 1; field <= TMagi::VERTICAL_FIELDS; ++field) {
            // Slots and fields count from 1, bytes from 0, and a field takes two bytes: field 3 of
            // slot 2 starts at VERTICAL_RECORD_SIZE + 4.
            std::size_t at = TMagi::VERTICAL_RECORD_SIZE * (slot - 1) + 2 * (field - 1);
            // The low byte comes first: bytes 5 and 1 read as 5 + 256 = 261.
            int value = bytes[at] | bytes[at + 1] << 8;
            int want;
            // Below the crown the rows are counted upwards and wrap round: from row 1, field 1
            // works out as (GRID_ROWS - 1) % GRID_ROWS + 1, the bottom row.
            if (place.row == 0)
                want = slotAt(magi::GRID_ROWS + 1 - field, place.column);
            else if (field == TMagi::VERTICAL_FIELDS)
                want = slotAt(0, place.column);
            else
                want = slotAt((place.row - field + magi::GRID_ROWS - 1) % magi::GRID_ROWS + 1,
                              place.column);
            EXPECT_EQ(value, want) << "field " << field;
        }
    }
}
