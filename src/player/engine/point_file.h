// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The In/Out marks file (base name + ".DPT"): 16 bytes, little-endian:
// InTrack, three zero bytes, InPosition, OutTrack, three zero bytes,
// OutPosition (positions signed, absolute ms).
#include <cstdint>
#include <optional>
#include <string>

namespace dm {

struct InOutMarks {
    int InTrack = 0;
    int32_t InPosition = -1;
    int OutTrack = 0;
    int32_t OutPosition = -1;
};

// Writes the 16 bytes; false when the file cannot be written.
bool WritePointFile(const std::string& path, const InOutMarks& marks);
// The marks of an existing file of at least 16 bytes; nullopt otherwise.
std::optional<InOutMarks> ReadPointFile(const std::string& path);

} // namespace dm
