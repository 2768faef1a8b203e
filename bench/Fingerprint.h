// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"

// Std
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

// Runs the engine over a fixed list of birth and current dates with every spread type,
// significator and day-card method, and folds every card and date into one checksum:
// a faster engine must still give this number.
std::uint64_t readingFingerprint(const std::string& dataFile, bool literal = false);

// The checksum as it stands after each birth date, day and spread type in turn (every
// significator and method of that spread folded in), so that a changed checksum can name the
// first reading that changed it. The last step's is readingFingerprint's.
struct FingerprintStep {
    const char* birth;
    const char* day;
    TSpreadType spread;
    std::uint64_t hash;
};
std::vector<FingerprintStep> fingerprintSteps(const std::string& dataFile, bool literal = false);

// The checksum of the engine as it stands; change it only with a change of the readings.
constexpr std::uint64_t RecordedFingerprint = 13610603794190480486ULL;

} // namespace bench
