// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Halves a sample rate with a band-limiting FIR: a 95-tap Kaiser-windowed
// half-band low-pass (pass band flat to about 9.5 kHz at 44.1 kHz input,
// stop band below -70 dB from about 12.6 kHz), evaluated only at the kept
// samples and only on its non-zero taps. For the CD's exact 2:1 step to the
// thumbnail rate this does the work of a general sinc resampler at a small
// fraction of its cost.
#include <cstddef>
#include <vector>

namespace dm {

// y[m] = sum h[k] * x[2m + k - centre], zeros beyond both ends;
// (in.size() + 1) / 2 outputs.
std::vector<float> DecimateByTwo(const std::vector<float>& in);

} // namespace dm
