// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Category names of the album and the category codes of the servers. The
// Japanese display names map to the Japanese-album server's codes; any other
// name is a Western category and is its own code. Exact, byte for byte.
#include <string>
#include <string_view>

namespace dm {

struct CategoryMapping {
    std::string text; // the code (CategoryToCode) or the name (CodeToCategory)
    bool western; // the name or code is not one of the twelve Japanese ones
};

CategoryMapping CategoryToCode(std::string_view name);
CategoryMapping CodeToCategory(std::string_view code);

} // namespace dm
