// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Category names of the album and the category codes of the servers. The
// Japanese display names map to the Japanese-album server's codes; any other
// name is a Western category and is its own code. Exact, byte for byte.
#include "core/records.h"

#include <string>
#include <string_view>
#include <vector>

namespace dm {

struct CategoryMapping {
    std::string text; // the code (CategoryToCode) or the name (CodeToCategory)
    bool western; // the name or code is not one of the twelve Japanese ones
};

CategoryMapping CategoryToCode(std::string_view name);
CategoryMapping CodeToCategory(std::string_view code);

// The eleven categories every server of today files records under.
const std::vector<std::string>& StandardCategories();
bool IsStandardCategory(std::string_view code);

// The standard category an album is filed under on a server of today: a
// Japanese album's by its kind (ﾛｯｸ rock, ﾌｫｰｸ and 民族･伝統 folk, ﾌﾞﾙｰｽ
// blues, ﾌｭｰｼﾞｮﾝ and ｼﾞｬｽﾞ jazz, ｸﾗｼｯｸ classical, ｻｳﾝﾄﾞﾄﾗｯｸ soundtrack,
// the rest misc), a Western album's its own when standard, else misc. Its
// own category travels in the record's DGENRE.
std::string SubmissionCategory(const AlbumRecord& album);

// The category a record's DGENRE names, when it names one of ours: one of
// the twelve Japanese names (exactly) or, for a Western album, one of the
// ten Western ones (ASCII letter case, blanks and hyphens ignored: "New
// Age" is "newage"). Empty otherwise.
std::string CategoryFromGenre(std::string_view genre, bool western);

} // namespace dm
