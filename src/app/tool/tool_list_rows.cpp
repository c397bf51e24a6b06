// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_list_rows.h"

#include "collection/list/collection_sort_order.h"
#include "collection/list/list_kind.h"

namespace dmtool {

// Turns the list options into a loaded and sorted list. All options are checked and finished
// before the folder is read. Three of the load results are reported and returned as an exit code;
// only Loaded reaches SortBy and the empty return that tells the caller to go on.
std::optional<int> LoadListRows(Args& args, dm::CollectionList& list) {
    const std::string folder = FolderArg(args.Option("folder"));
    const int64_t kind = Args::ToInt(args.Option("kind"), "--kind", 1, 4);
    const auto sortText = args.OptionalOption("sort");
    const int64_t order = sortText ? Args::ToInt(*sortText, "--sort", 1, 6) : dm::kDefaultSortOrder;
    args.Finish();
    switch (list.Load(folder, int(kind))) {
    case dm::CollectionList::LoadResult::NoAlbums: return Fail(dm::KindNoAlbumsMessage(int(kind)));
    case dm::CollectionList::LoadResult::NoMatch: return Fail(dm::NoMatchMessage());
    case dm::CollectionList::LoadResult::Unreadable: return Fail("no album header could be read");
    case dm::CollectionList::LoadResult::Loaded: break;
    }
    list.SortBy(int(order));
    return std::nullopt;
}

} // namespace dmtool
