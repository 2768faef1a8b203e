// SPDX-License-Identifier: MIT
// Writes the vertical data file: 52 records of seven little-endian 16-bit slot numbers.
//
// Slots 1..49 are seven rows of seven; slots 50, 51 and 52 are the crown over
// columns 7, 6 and 5. A card's vertical cards are the other six cards of its
// column, going up and wrapping from row 1 to row 7, then the crown card over
// that column (none, 0, for columns 1 to 4). A crown card looks down its column.

// own
#include "Magi.h"

// Std
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

using Record = TMagi::VerticalRecord;

Record recordFor(int slot)
{
    Record r{};
    if (slot <= 49) {
        int column = (slot - 1) % 7 + 1;
        for (int i = 1; i <= 6; ++i) {
            int up = slot - 7 * i;
            r[i - 1] = static_cast<std::int16_t>(up <= 0 ? up + 49 : up);
        }
        r[6] = static_cast<std::int16_t>(column >= 5 ? 57 - column : 0);
    } else {
        int column = 57 - slot;
        for (int i = 0; i < 7; ++i)
            r[i] = static_cast<std::int16_t>(7 * (6 - i) + column);
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "Verticle.DTA";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int k = 1; k <= TMagi::VERTICAL_RECORDS; ++k)
        for (std::int16_t v : recordFor(k)) {
            auto u = static_cast<std::uint16_t>(v);
            out.put(static_cast<char>(u & 0xFF)).put(static_cast<char>(u >> 8));
        }
    out.close();
    if (!out) {
        std::cerr << "make-verticle: cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
