// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"

// Std
#include <cstdint>

namespace bench {

// Runs the engine over a fixed list of birth and current dates with every spread type,
// significator and day-card method, and folds every card and date into one checksum:
// a faster engine must still give this number.
std::uint64_t readingFingerprint(const std::string& dataFile, bool literal = false);

// The checksum of the engine as it stands; change it only with a change of the readings.
constexpr std::uint64_t RecordedFingerprint = 13610603794190480486ULL;

} // namespace bench
