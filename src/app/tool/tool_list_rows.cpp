#include "app/tool/tool_list_rows.h"

#include "collection/list/collection_sort_order.h"
#include "collection/list/list_kind.h"

namespace dmtool {

std::optional<int> LoadListRows(Args& args, dm::CollectionList& list) {
    const std::string folder = FolderArg(args.option("folder"));
    const int64_t kind = Args::toInt(args.option("kind"), "--kind");
    const auto sortText = args.optionalOption("sort");
    const int64_t order = sortText ? Args::toInt(*sortText, "--sort") : dm::kDefaultSortOrder;
    args.finish();
    if (!dm::IsListKind(int(kind)))
        throw UsageError{"--kind takes 1, 2, 3 or 4"};
    if (!dm::FindCollectionSortOrder(int(order)))
        throw UsageError{"--sort takes 1 to 6"};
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
