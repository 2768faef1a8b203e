// SPDX-License-Identifier: MIT
// own
#include "Utf8.h"

// Std
#include <cstddef>
#include <utility>

namespace platform {

namespace {

// The code point that starts at text[i] and its length in bytes; a length of 0 for a
// sequence that is not well-formed.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t i)
{
    // Needs i < text.size(). Where plain char is signed, a byte such as 0xE2 would be negative and
    // pass for ASCII below without the cast.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0, least = 0;
    if (lead < 0x80)
        return {lead, 1};
    if ((lead & 0xE0) == 0xC0)
        length = 2, c = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        length = 3, c = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        length = 4, c = lead & 0x07, least = 0x10000;
    else
        return {0, 0};
    // Keeps text[i + k] below inside the view when the text ends mid-sequence.
    if (text.size() - i < length)
        return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, 0x82, then 0x20AC.
        c = (c << 6) | (next & 0x3F);
    }
    // The bit patterns alone let overlong forms through: C0 80 decodes to 0, under the two-byte
    // least of 0x80.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

} // namespace

std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the vector never regrows.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = decodeAt(text, i);
        if (length == 0)
            return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

bool IsUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = decodeAt(text, i).second;
        // Besides reporting the error, this keeps a zero length from looping forever; empty text
        // passes.
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace platform
