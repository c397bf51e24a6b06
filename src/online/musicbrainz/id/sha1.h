// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SHA-1 of a byte string, for the MusicBrainz disc ID (which is defined
// over it); not for anything that needs a secure hash.
#include <array>
#include <cstdint>
#include <string_view>

namespace dm {

std::array<uint8_t, 20> Sha1(std::string_view bytes);

} // namespace dm
