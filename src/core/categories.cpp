// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/categories.h"

#include "core/sjis.h"

namespace dm {

// Holds the fixed category tables and the reading for various artists. Each is a function-local
// static, built on the first call and returned by reference, so callers share one copy. Japanese
// names pass through Sjis because stored text is Shift-JIS.
const std::vector<JapaneseCategory>& JapaneseCategories() {
    static const std::vector<JapaneseCategory> table = [] {
        const char* rows[][2] = {
            {"ﾛｯｸ", "jrock"},       {"ﾎﾟｯﾌﾟｽ", "jpops"},    {"ﾌｫｰｸ", "jfolk"},         {"ﾌﾞﾙｰｽ", "jblues"},
            {"ﾌｭｰｼﾞｮﾝ", "jfusion"}, {"ｼﾞｬｽﾞ", "jjazz"},     {"ｸﾗｼｯｸ", "jclassical"},   {"ｻｳﾝﾄﾞﾄﾗｯｸ", "jsoundtrack"},
            {"演歌", "jenka"},      {"童謡･子供", "jdoyo"}, {"民族･伝統", "jminzoku"}, {"その他", "jmisc"},
        };
        std::vector<JapaneseCategory> t;
        // Only the name is converted; the code is ASCII and stays as written.
        for (auto& r : rows)
            t.push_back({Sjis(r[0]), r[1]});
        return t;
    }();
    return table;
}

const std::vector<std::string>& WesternCategories() {
    static const std::vector<std::string> table = {
        "rock", "blues", "jazz", "folk", "country", "classical", "reggae", "newage", "soundtrack", "misc",
    };
    return table;
}

const std::string& VariousArtistsReading() {
    static const std::string reading = Sjis("ﾊﾞﾘｱｽｱｰﾃ");
    return reading;
}

} // namespace dm
