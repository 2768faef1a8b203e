// SPDX-License-Identifier: MIT
// own
#include "Fingerprint.h"
#include "TestPaths.h"

// Std
#include <gtest/gtest.h>

// A faster engine may never be a different engine.
TEST(Fingerprint, ReadingsMatchTheRecordedChecksumAndTheLiteralQuadration)
{
    const std::string data = PELLORA_CONTENT_DIR "/Verticle.DTA";
    std::uint64_t fast = bench::readingFingerprint(data);
    EXPECT_EQ(fast, bench::RecordedFingerprint);
    EXPECT_EQ(bench::readingFingerprint(data, true), fast);
}
