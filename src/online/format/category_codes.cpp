// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/category_codes.h"

#include "core/categories.h"
#include "core/sjis.h"

#include <utility>

namespace dm {

namespace {

// "New Age" and "new-age" name "newage": ASCII letter case, blanks and
// hyphens do not count.
std::string GenreKey(std::string_view s) {
    std::string key;
    for (const char c : s)
        if (c != ' ' && c != '-')
            key.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    return key;
}

} // namespace

// Matching is byte for byte, first hit wins. An unmatched name comes back as its own code with
// western set, so the function has no failure result, and an empty or unknown name passes through
// too.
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

const std::vector<std::string>& StandardCategories() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for
    // later callers.
    static const std::vector<std::string> table = {
        "blues", "classical", "country", "data", "folk", "jazz", "misc", "newage", "reggae", "rock", "soundtrack",
    };
    return table;
}

bool IsStandardCategory(std::string_view code) {
    for (const auto& c : StandardCategories())
        if (c == code)
            return true;
    return false;
}

std::string SubmissionCategory(const AlbumRecord& album) {
    const std::string_view category = album.Category.View();
    if (album.Foreign == 0) {
        // The names pass through Sjis once, on first use, because the comparison with the album's
        // Category below is byte for byte and needs both sides in the same encoding.
        static const std::vector<std::pair<std::string, std::string>> table = [] {
            const char* rows[][2] = {
                {"ﾛｯｸ", "rock"},   {"ﾌｫｰｸ", "folk"},       {"ﾌﾞﾙｰｽ", "blues"},          {"ﾌｭｰｼﾞｮﾝ", "jazz"},
                {"ｼﾞｬｽﾞ", "jazz"}, {"ｸﾗｼｯｸ", "classical"}, {"ｻｳﾝﾄﾞﾄﾗｯｸ", "soundtrack"}, {"民族･伝統", "folk"},
            };
            std::vector<std::pair<std::string, std::string>> t;
            for (auto& r : rows)
                t.emplace_back(Sjis(r[0]), r[1]);
            return t;
        }();
        for (const auto& [name, code] : table)
            if (name == category)
                return code;
        // An empty Category ends here as well, so the result is a standard category for every
        // album.
        return "misc";
    }
    // "data" is for discs without music; no album of ours is one.
    if (IsStandardCategory(category) && category != "data")
        return std::string(category);
    return "misc";
}

std::string CategoryFromGenre(std::string_view genre, bool western) {
    // Japanese names skip GenreKey: the second byte of a Shift-JIS character can lie in the range
    // of ASCII capitals, and lowering it would change the character.
    if (!western) {
        for (const auto& c : JapaneseCategories())
            if (c.name == genre)
                return c.name;
        return {};
    }
    // Only the genre is normalised, not the table entry, so an entry in WesternCategories can
    // match only if it is lower case without blanks or hyphens.
    const std::string key = GenreKey(genre);
    for (const auto& w : WesternCategories())
        if (w == key)
            return w;
    return {};
}

} // namespace dm
