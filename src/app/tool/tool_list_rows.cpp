// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_list_rows.h"

#include "collection/list/collection_sort_order.h"
#include "collection/list/list_kind.h"

namespace dmtool {

std::optional<int> LoadListRows(Args& args, dm::CollectionList& list) {
    const std::string folder = FolderArg(args.option("folder"));
    const int64_t kind = Args::toInt(args.option("kind"), "--kind", 1, 4);
    const auto sortText = args.optionalOption("sort");
    const int64_t order = sortText ? Args::toInt(*sortText, "--sort", 1, 6) : dm::kDefaultSortOrder;
    args.finish();
    switch (list.load(folder, int(kind))) {
    case dm::CollectionList::Load::NoAlbums: return Fail(dm::KindNoAlbumsMessage(int(kind)));
    case dm::CollectionList::Load::NoMatch: return Fail(dm::NoMatchMessage());
    case dm::CollectionList::Load::Unreadable: return Fail("no album header could be read");
    case dm::CollectionList::Load::Loaded: break;
    }
    list.sortBy(int(order));
    return std::nullopt;
}

} // namespace dmtool
