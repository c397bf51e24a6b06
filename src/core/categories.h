// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Japanese and Western category tables and the send states.
#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct JapaneseCategory {
    std::string name; // stored text, Shift-JIS
    std::string code; // the Japanese-album server's code, ASCII
};

// The 12 Japanese categories in the editor's order (Shift-JIS names).
const std::vector<JapaneseCategory>& JapaneseCategories();

// The 10 Western categories in order; stored and sent as they are.
const std::vector<std::string>& WesternCategories();

// "Various Artists" and its reading "ﾊﾞﾘｱｽｱｰﾃ" (Shift-JIS).
inline constexpr std::string_view kVariousArtists = "Various Artists";
const std::string& VariousArtistsReading();

} // namespace dm
