// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The code points of a UTF-8 text, or nothing when it is not well-formed UTF-8: no overlong
// forms, no surrogates, nothing past U+10FFFF, no sequence cut short.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);

// Whether a text is well-formed UTF-8, as DecodeUtf8 judges it.
bool IsUtf8(std::string_view text);

} // namespace platform
