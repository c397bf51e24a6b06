// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cd_time.h"

#include <gtest/gtest.h>

namespace {

TEST(CdTime, FrameStartsMapToTheirFirstSampleAndBack) {
    // 75 frames a second for 80 minutes: 360,000 frames. A frame lasts 13.33 ms, so its start is
    // cut to whole milliseconds and must still lead back to the same frame and its first sample.
    for (int64_t f = 0; f < 75 * 60 * 80; ++f) {
        const int64_t ms = dm::FrameToMs(f);
        ASSERT_EQ(dm::MsToFrame(ms), f);
        ASSERT_EQ(dm::MsToSample(ms), f * dm::kSamplesPerFrame) << "frame " << f;
        ASSERT_EQ(dm::SampleToMs(f * dm::kSamplesPerFrame), ms);
    }
}

TEST(CdTime, EveryMillisecondRoundTripsAndNeverGoesBack) {
    int64_t lastSample = -1;
    for (int64_t ms = 0; ms < 80LL * 60 * 1000; ++ms) {
        const int64_t s = dm::MsToSample(ms);
        // Strictly greater: no two milliseconds may share a sample.
        ASSERT_GT(s, lastSample) << ms;
        ASSERT_EQ(dm::SampleToMs(s), ms);
        lastSample = s;
    }
}

TEST(CdTime, KnownValues) {
    EXPECT_EQ(dm::LsnToMs(0), 2000);
    EXPECT_EQ(dm::FrameToMs(1), 13);
    EXPECT_EQ(dm::FrameToMs(75), 1000);
    EXPECT_EQ(dm::MsToFrame(12), 0);
    EXPECT_EQ(dm::SampleToMs(44100), 1000);
    // 44,099 samples last 999.98 ms, and the fraction is cut, not rounded.
    EXPECT_EQ(dm::SampleToMs(44099), 999);
}

} // namespace
