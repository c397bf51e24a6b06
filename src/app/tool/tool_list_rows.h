// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the list window named by "--folder DIR --kind K [--sort S]",
// for the commands that print or export a listing.
#include "app/tool/tool_args.h"
#include "collection/list/collection_list.h"

#include <optional>

namespace dmtool {

// Reads the options (and finishes them), loads and sorts `list` as the
// window would (order 3 without --sort). Returns the exit code of a
// failure already reported (the window's message on stderr), or nothing
// when the rows are there.
std::optional<int> LoadListRows(Args& args, dm::CollectionList& list);

} // namespace dmtool
