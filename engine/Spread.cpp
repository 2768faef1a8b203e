// SPDX-License-Identifier: MIT
// The deck table, the quadration, the spreads and the vertical data file.

// own
#include "Magi.h"
#include "Month.h"
#include "Reading.h"
#include "RecordFile.h"

// Std
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

using magi::indexOf;
using magi::Position;
using platform::Date;

// Natural order, life spread and the natural order quadrated twice, read off the table of
// powers (the same as quadrating column 1 into 2 and 2 into 3).
void TMagi::BuildDeck()
{
    for (int slot = 1; slot <= magi::SLOT_NB; ++slot) {
        int d = slot > magi::CARD_NB ? slot - magi::CARD_NB : slot;
        for (int c = 1; c <= 3; ++c)
            FDeck[slot][c] = magi::QuadrationPowers[c - 1][d];
    }
}

void TMagi::Quadrate(int column)
{
    for (int d = 1; d <= magi::CARD_NB; ++d)
        FDeck[d][column] = FDeck[magi::QuadrationTable[d]][column - 1];
}

// First slot (1..65) of a column that holds card, 0 when none does.
int TMagi::FirstSlot(int column, magi::Card card) const
{
    for (int slot = 1; slot <= magi::SLOT_NB; ++slot)
        if (FDeck[slot][column] == card)
            return slot;
    return 0;
}

// Puts the spread of quadration age qAge (the natural order quadrated qAge + 1 times,
// counted modulo 90) into column 3, slots 1..65; columns 1 and 2 end as the natural order
// and the life spread. The powers of the quadration are tabled, so this costs one copy;
// the literal mode repeats the quadration as often as the age says, for reference.
void TMagi::LaySpread(int qAge, int column)
{
    if (!FLiteralQuadration) {
        const auto& row = magi::QuadrationPowers[magi::floorMod(qAge + 1, magi::QUADRATION_ORDER)];
        for (int d = 1; d <= magi::CARD_NB; ++d)
            FDeck[d][column] = row[d];
    } else {
        long count = qAge >= -1 ? long(qAge) + 1 : magi::floorMod(qAge + 1, magi::QUADRATION_ORDER);
        Quadrate(2);
        if (count == 0) {
            for (int d = 1; d <= magi::CARD_NB; ++d)
                FDeck[d][column] = FDeck[d][1];
        } else {
            for (int d = 1; d <= magi::CARD_NB; ++d)
                FDeck[d][column] = FDeck[d][2];
            for (long i = 1; i < count; ++i) {
                Quadrate(3);
                for (int d = 1; d <= magi::CARD_NB; ++d)
                    FDeck[d][2] = FDeck[d][3];
            }
        }
        Quadrate(2);
    }
    for (int n = 1; n <= 13; ++n)
        FDeck[magi::CARD_NB + n][column] = FDeck[n][column];
}

namespace {

using VerticalTable = std::array<TMagi::VerticalRecord, TMagi::VERTICAL_RECORDS + 1>;

// The tables read while a hold lives, by the path they were read from.
struct HeldTables {
    int holds = 0;
    std::vector<std::pair<std::string, VerticalTable>> tables;
};
thread_local HeldTables held;

} // namespace

magi::DataFileHold::DataFileHold()
{
    ++held.holds;
}

magi::DataFileHold::~DataFileHold()
{
    if (--held.holds == 0)
        held.tables.clear();
}

// Reads and checks the 52 records; a slot number outside its allowed values is refused
// here, before anything of the reading changes.
std::array<TMagi::VerticalRecord, TMagi::VERTICAL_RECORDS + 1> TMagi::ReadVerticalTable() const
{
    if (held.holds > 0)
        for (const auto& [path, kept] : held.tables)
            if (path == FDataFile)
                return kept;
    VerticalTable table{};
    platform::RecordFile file(FDataFile, VERTICAL_RECORD_SIZE);
    std::array<std::byte, VERTICAL_RECORD_SIZE * VERTICAL_RECORDS> raw;
    file.readRecords(raw);
    file.close();
    for (int k = 1; k <= VERTICAL_RECORDS; ++k) {
        const std::byte* record = raw.data() + VERTICAL_RECORD_SIZE * (k - 1);
        for (int f = 0; f < VERTICAL_FIELDS; ++f) {
            auto lo = std::to_integer<unsigned>(record[2 * f]);
            auto hi = std::to_integer<unsigned>(record[2 * f + 1]);
            auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
            bool allowed =
                (value >= 1 && value <= magi::SLOT_NB) || (f == VERTICAL_FIELDS - 1 && value == 0);
            if (!allowed)
                throw EVerticalDataError(FDataFile + ": record " + std::to_string(k) + ", field " +
                                         std::to_string(f + 1) + " holds " + std::to_string(value) +
                                         ", which is not a slot number");
            table[k][f] = value;
        }
    }
    if (held.holds > 0)
        held.tables.emplace_back(FDataFile, table);
    return table;
}

void TMagi::ComputeSpread(int qAge)
{
    const auto vertical = ReadVerticalTable();
    BuildDeck();

    int cycle = static_cast<int>(magi::floorDiv(qAge, 7));
    int step = qAge - 7 * cycle;
    LaySpread(cycle, 3);
    int slot = FirstSlot(3, FCurCard);
    magi::Card longRange = slot ? FDeck[slot + step + 1][3] : magi::JOKER;

    LaySpread(qAge, 3);
    const auto& deck = FDeck;
    int s = FirstSlot(3, FCurCard);
    auto card = [&](Position p) -> std::int16_t& { return FPositions[indexOf(p)]; };
    if (s == 0) {
        // A significator with no place in the deck (the joker) gives the joker in every position.
        FPositions.fill(magi::JOKER);
    } else {
        auto at = [&](int n) { return deck[n][3]; };
        card(Position::Moon) = at(s == 1 ? magi::CARD_NB : s - 1);
        // The twelve places after the significator: Mercury .. Neptune, Pluto, Result, Lesson,
        // 11th, 12th.
        for (std::size_t i = indexOf(Position::Mer); i <= indexOf(Position::K); ++i)
            FPositions[i] = at(s + int(i));
        card(Position::LR) =
            (FSpreadType == spLife || FSpreadType == spSpiritual) ? card(Position::Mer) : longRange;

        // Fields 1..6 of the record give the vertical Mercury .. Uranus slots, field 7 Neptune's.
        const VerticalRecord& rec = vertical[s];
        for (std::size_t f = 0; f < 6; ++f)
            FPositions[indexOf(Position::VMer) + f] = at(rec[f]);
        int w = rec[6];
        card(Position::VNep) = (w == 0 || at(w) == card(Position::Nep)) ? 0 : at(w);

        card(Position::Env) = at(FirstSlot(2, FCurCard));
        card(Position::Dis) = deck[s][2];
    }
    FindCurrentPeriod();
}

void TMagi::FindCurrentPeriod()
{
    using magi::Periods;
    if (FSpreadType == sp7Day) {
        const std::string today = platform::DateToStr(FCurDateValue);
        for (std::size_t i = 0; i < magi::PLANET_NB; ++i)
            if (FPeriodStarts[i] == today) {
                FCurPeriodCard = (this->*Periods[i].card)();
                FCurPeriod = Periods[i].name;
            }
        FCurDayCard = FCurPeriodCard;
        if (FDayCardMethod == dcmQuadrate)
            return;
        const platform::YMD on = platform::DecodeDate(FCurDateValue);
        FCurPeriodCard = magi::dayCardBy(FDayCardMethod, FCurPeriodCard, on.month, on.day);
        FCurDayCard = FCurPeriodCard;
        return;
    }
    const Date c = FCurDateValue;
    for (std::size_t i = 0; i < magi::PLANET_NB; ++i) {
        bool afterStart = i == 0 || PeriodStart[i] <= c;
        bool beforeNext = i + 1 == magi::PLANET_NB || PeriodStart[i + 1] > c;
        if (afterStart && beforeNext) {
            FCurPeriodCard = (this->*Periods[i].card)();
            FCurPeriod = Periods[i].name;
        }
    }
}
