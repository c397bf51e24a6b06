// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads part of one track of a CUE/BIN image straight from the file, for
// extraction to WAV (discmind-tool extract, benchmarks). Times are
// milliseconds from the track's start on the device's scale.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace dm {

using PcmConsumer = std::function<void(const int16_t* interleaved, std::size_t frames)>;

// Hands the range's 44.1 kHz stereo PCM to `consume` in order. `toMs` past
// the track's end stops at the end. False with `error` set on a bad image,
// track or range.
bool ReadImageRange(const std::string& cuePath, int track, int32_t fromMs, int32_t toMs, const PcmConsumer& consume,
                    std::string& error);

} // namespace dm
