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

// A copy of `whole` with one to eight random edits: a byte changed, a run removed, a run of its
// own bytes inserted again, or the rest cut off. Bytes is a QByteArray; the template keeps this
// header free of Qt.
template <typename Bytes>
Bytes damaged(const Bytes& whole, std::mt19937& random)
{
    Bytes bytes = whole;
    const int edits = 1 + int(random() % 8);
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        const auto at = typename Bytes::size_type(random() % bytes.size());
        switch (random() % 4) {
        case 0: bytes[at] = char(random()); break;
        case 1: bytes.remove(at, typename Bytes::size_type(random() % 16)); break;
        case 2:
            bytes.insert(at, bytes.mid(typename Bytes::size_type(random() % bytes.size()), 24));
            break;
        case 3: bytes.truncate(at); break;
        }
    }
    return bytes;
}

} // namespace support
