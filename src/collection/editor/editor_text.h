// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text rules of the album editor's save.
#include <string>
#include <string_view>

namespace dm {

// An address containing "http://" in lower case loses seven characters at
// the first place where "http://" occurs in any letter case.
std::string StripHttpScheme(std::string_view url);

// The reading stored for a Western album: the first 8 bytes of the text,
// without splitting a double-byte character.
std::string WesternReading(std::string_view text);

} // namespace dm
