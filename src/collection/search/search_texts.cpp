// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_texts.h"

#include <array>

namespace dm {

namespace {

// Turns a search's scope, mode, order and text into the wording the windows show, and decides
// which sort order may apply. Orders count from 1 and the two tables from 0, so ValidOrder guards
// each lookup and order n reads entry n - 1. Both tables must therefore keep the same sequence as
// the order numbers.
constexpr std::array<std::string_view, kSearchOrderCount> kPanel = {
    "ﾀｲﾄﾙ昇順", "ﾀｲﾄﾙ降順", "ｱｰﾃｨｽﾄ昇順", "ｱｰﾃｨｽﾄ降順", "曲名昇順", "曲名降順", "ｶﾃｺﾞﾘｰ昇順", "ｶﾃｺﾞﾘｰ降順",
};

constexpr std::array<std::string_view, kSearchOrderCount> kMenu = {
    "ﾀｲﾄﾙ昇順 ： ﾀｲﾄﾙ --> ｱｰﾃｨｽﾄ(&I)",    "ﾀｲﾄﾙ降順 ： ﾀｲﾄﾙ --> ｱｰﾃｨｽﾄ(&E)",    "ｱｰﾃｨｽﾄ昇順 ： ｱｰﾃｨｽﾄ --> ﾀｲﾄﾙ(&A)",
    "ｱｰﾃｨｽﾄ降順 ： ｱｰﾃｨｽﾄ --> ﾀｲﾄﾙ(&S)",  "曲名昇順 ： 曲名 --> ｱｰﾃｨｽﾄ(&M)",    "曲名降順 ： 曲名 --> ｱｰﾃｨｽﾄ(&N)",
    "ｶﾃｺﾞﾘｰ昇順 ： ｶﾃｺﾞﾘ --> ｱｰﾃｨｽﾄ(&C)", "ｶﾃｺﾞﾘｰ降順 ： ｶﾃｺﾞﾘ --> ｱｰﾃｨｽﾄ(&T)",
};

bool ValidOrder(int order) { return order >= 1 && order <= kSearchOrderCount; }

} // namespace

std::string_view SearchDialogCaption(SearchScope scope) {
    switch (scope) {
    case SearchScope::Japanese: return "[探す 蔵書録(邦盤)]";
    case SearchScope::Western: return "[探す 蔵書録(洋盤)]";
    case SearchScope::DcdbLocal: break;
    }
    // DcdbLocal leaves the switch by its break and lands here, as would a value outside the enum,
    // so a caption is returned on every path.
    return "[探す ＤＣＤＢローカル]";
}

std::string_view SearchScopeTitle(SearchScope scope) {
    switch (scope) {
    case SearchScope::Japanese: return "邦盤";
    case SearchScope::Western: return "洋盤";
    case SearchScope::DcdbLocal: break;
    }
    return "DCDBﾛｰｶﾙ";
}

std::string_view SearchModeText(SearchMode mode) {
    switch (mode) {
    case SearchMode::ArtistCd: return "ｱｰﾃｨｽﾄ名からCD";
    case SearchMode::ArtistSong: return "ｱｰﾃｨｽﾄ名から曲";
    case SearchMode::SongCd: return "曲名からCD";
    case SearchMode::TitleCd: break;
    }
    return "CD名からCD";
}

std::string_view SearchOrderPanelText(int order) {
    return ValidOrder(order) ? kPanel[std::size_t(order - 1)] : std::string_view("ｿｰﾄしない");
}

std::string_view SearchOrderMenuText(int order) {
    return ValidOrder(order) ? kMenu[std::size_t(order - 1)] : std::string_view();
}

std::string SearchContentsText(std::string_view trimmed) {
    // SearchTerm shortens a run of stars to one, so a typed "***" arrives here as "*".
    return trimmed == "*" ? std::string("全て") : std::string(trimmed);
}

std::string SearchResultCaption(std::string_view trimmed) { return "[検索結果：" + SearchContentsText(trimmed) + "]"; }

std::string JoinCategoryNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        // The separator goes in front of a name once there is text before it, so one name stays
        // bare and an empty list gives "".
        if (!out.empty())
            out += "　";
        out += n;
    }
    return out;
}

int SearchOrderToApply(SearchMode mode, bool sort, int savedOrder) {
    // 0 is no valid order: SearchResult::SortBy refuses it and the rows stay in scan order.
    if (!sort)
        return 0;
    // A saved 7 becomes 1 here, while the song modes below keep it.
    if (IsCdMode(mode))
        return savedOrder >= 1 && savedOrder <= 4 ? savedOrder : 1;
    return ValidOrder(savedOrder) ? savedOrder : 0;
}

bool SearchOrderAvailable(SearchMode mode, int order) {
    if (!ValidOrder(order))
        return false;
    // Orders 7 and 8 pass in every mode; only the song title orders depend on the layout.
    return !(IsCdMode(mode) && (order == 5 || order == 6));
}

} // namespace dm
