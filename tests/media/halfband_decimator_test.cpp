// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/halfband_decimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Peak amplitude of the output, away from the edges, for a unit sine of `hz` at 44.1 kHz.
double Gain(double hz) {
    std::vector<float> in(44100);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = float(std::sin(2 * std::numbers::pi * hz * double(i) / 44100.0));
    const auto out = dm::DecimateByTwo(in);
    double peak = 0;
    for (size_t i = 200; i + 200 < out.size(); ++i)
        peak = std::max(peak, std::fabs(double(out[i])));
    return peak;
}

TEST(HalfbandDecimator, KeepsThePassBandAndRemovesWhatWouldAlias) {
    EXPECT_EQ(dm::DecimateByTwo(std::vector<float>(11)).size(), 6u);
    EXPECT_NEAR(Gain(440), 1.0, 0.005);
    EXPECT_NEAR(Gain(5000), 1.0, 0.005);
    EXPECT_NEAR(Gain(9000), 1.0, 0.02);
    // Above the new Nyquist frequency (11,025 Hz) nothing may fold back.
    EXPECT_LT(Gain(13000), 0.001);
    EXPECT_LT(Gain(18000), 0.001);
}

TEST(HalfbandDecimator, KeepsTheSamplesInPlace) {
    std::vector<float> in(1001, 0.0f);
    in[500] = 1.0f;
    const auto out = dm::DecimateByTwo(in);
    size_t peak = 0;
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] > out[peak])
            peak = i;
    EXPECT_EQ(peak, 250u);
}

} // namespace
