// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace support {

// The same bytes every run for the same seed: anything from 0 to 255, line breaks included.
// Bytes is std::string, or QByteArray where the test has Qt.
template <typename Bytes = std::string>
Bytes junk(std::size_t size, std::uint32_t seed)
{
    std::mt19937 next(seed);
    Bytes bytes(size, '\0');
    for (char& b : bytes)
        b = char(next() & 0xFF);
    return bytes;
}

} // namespace support
