// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <array>

namespace platform {

// Code points of bytes 0x80..0x9F in Windows-1252; the five unassigned bytes map to themselves.
inline constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The character a Windows-1252 byte stands for; from 0xA0 up the code page is Latin-1.
constexpr char16_t Windows1252Char(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte);
}

static_assert(Windows1252Char(0x80) == 0x20AC && Windows1252Char(0x9F) == 0x0178 &&
              Windows1252Char(0xE9) == 0x00E9 && Windows1252Char('A') == u'A');

} // namespace platform
