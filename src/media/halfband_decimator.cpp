// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/halfband_decimator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace dm {

namespace {

constexpr int kTaps = 95;
constexpr int kCentre = kTaps / 2; // 47, odd: the non-zero side taps sit at odd offsets
constexpr int kPairs = (kCentre + 1) / 2; // offsets 1, 3, ..., 47
constexpr double kBeta = 7.0;

double BesselI0(double x) {
    double sum = 1.0, term = 1.0;
    for (int k = 1; k < 50; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Coefficients of the odd offsets 1, 3, ... (the centre tap is 0.5).
std::array<float, kPairs> MakeSideTaps() {
    std::array<float, kPairs> taps{};
    double sum = 0.5;
    std::array<double, kPairs> raw{};
    for (int p = 0; p < kPairs; ++p) {
        const int n = 2 * p + 1;
        const double sinc = std::sin(std::numbers::pi * n / 2.0) / (std::numbers::pi * n);
        const double r = double(n) / kCentre;
        const double window = BesselI0(kBeta * std::sqrt(std::max(0.0, 1.0 - r * r))) / BesselI0(kBeta);
        raw[size_t(p)] = sinc * window;
        sum += 2.0 * raw[size_t(p)];
    }
    for (int p = 0; p < kPairs; ++p)
        taps[size_t(p)] = float(raw[size_t(p)] / sum); // unity gain at DC
    return taps;
}

} // namespace

std::vector<float> DecimateByTwo(const std::vector<float>& in) {
    static const std::array<float, kPairs> taps = MakeSideTaps();
    static const float centreTap = [] {
        float s = 0.0f;
        for (float t : taps)
            s += t;
        return 1.0f - 2.0f * s;
    }();
    const size_t outCount = (in.size() + 1) / 2;
    // Even input samples meet only the centre tap, odd ones only the side
    // taps: split them, then every tap runs over contiguous memory.
    // odd[j + kPairs] holds x[2j + 1], with kPairs zeros on either side.
    std::vector<float> odd(outCount + 2 * size_t(kPairs) + 1, 0.0f);
    std::vector<float> out(outCount);
    for (size_t m = 0; m < outCount; ++m) {
        out[m] = centreTap * in[2 * m];
        if (2 * m + 1 < in.size())
            odd[m + size_t(kPairs)] = in[2 * m + 1];
    }
    // y[m] += h_p * (x[2m + 2p + 1] + x[2m - 2p - 1]) = h_p * (odd[m + p] + odd[m - p - 1])
    for (int p = 0; p < kPairs; ++p) {
        const float h = taps[size_t(p)];
        const float* ahead = odd.data() + kPairs + p;
        const float* behind = odd.data() + kPairs - p - 1;
        for (size_t m = 0; m < outCount; ++m)
            out[m] += h * (ahead[m] + behind[m]);
    }
    return out;
}

} // namespace dm
