// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/category_codes.h"

#include "core/categories.h"

namespace dm {

CategoryMapping CategoryToCode(std::string_view name) {
    for (const auto& c : JapaneseCategories())
        if (c.name == name)
            return {c.code, false};
    return {std::string(name), true};
}

CategoryMapping CodeToCategory(std::string_view code) {
    for (const auto& c : JapaneseCategories())
        if (c.code == code)
            return {c.name, false};
    return {std::string(code), true};
}

} // namespace dm
