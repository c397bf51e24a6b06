// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed texts of the search dialog and the result window (UTF-8), and
// the choice of the order a new search applies.
#include "collection/search/search_request.h"

#include <string>
#include <string_view>

namespace dm {

inline constexpr int kSearchOrderCount = 8;

// Dialog caption, e.g. "[探す 蔵書録(邦盤)]".
std::string_view SearchDialogCaption(SearchScope scope);
// Result panel PnlTitle: "邦盤", "洋盤", "DCDBﾛｰｶﾙ".
std::string_view SearchScopeTitle(SearchScope scope);
// PnlSearch: "ｱｰﾃｨｽﾄ名からCD" ...
std::string_view SearchModeText(SearchMode mode);
// PnlSort for orders 1..8, "ｿｰﾄしない" for anything else.
std::string_view SearchOrderPanelText(int order);
// The sort menu item of order 1..8, with its accelerator.
std::string_view SearchOrderMenuText(int order);

// PnlContents: "全て" for "*", else the trimmed text (both UTF-8).
std::string SearchContentsText(std::string_view trimmedUtf8);
// Window caption "[検索結果：全て]" / "[検索結果：TEXT]".
std::string SearchResultCaption(std::string_view trimmedUtf8);
// PnlCategory for an unrestricted search.
inline constexpr std::string_view kAllCategoriesText = "全てのｶﾃｺﾞﾘｰ";
// Joins restricted category names (UTF-8) with a full-width space.
std::string JoinCategoryNames(const std::vector<std::string>& namesUtf8);

inline constexpr std::string_view kNoMatchMessage = "該当するものが見つかりませんでした。";
inline constexpr std::string_view kNoAlbumMessage = "曲情報が見つかりません。";
inline constexpr std::string_view kNoCountText = "---枚";

// The order a new search applies: none (0) when sorting is off; in the two
// CD modes the saved order when it is 1 to 4, order 1 otherwise; in the
// two song modes the saved order (none unless it is 1 to 8).
int SearchOrderToApply(SearchMode mode, bool sort, int savedOrder);

// Whether an order can be chosen in the layout of `mode` (5 and 6 sort by
// song title, which the CD layout does not have).
bool SearchOrderAvailable(SearchMode mode, int order);

} // namespace dm
