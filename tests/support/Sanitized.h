// SPDX-License-Identifier: MIT
#pragma once

namespace support {

// Whether this build checks every memory access: such builds run several times slower and
// keep freed memory aside, so time and memory bounds are wider there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif
#else
inline constexpr bool Sanitized = false;
#endif

} // namespace support
