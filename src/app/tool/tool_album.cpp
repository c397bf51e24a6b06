// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_album.h"

#include "core/collection_store.h"

#include <stdexcept>

namespace dmtool {

// Turns the folder and name options into an album record with its header read; the name is checked
// before it reaches the record or the store, and tracks are not read.
StoredAlbum ReadStoredAlbum(Args& args) {
    StoredAlbum s{FolderArg(args.Option("folder")), args.Option("name"), dm::EmptyAlbum()};
    args.Finish();
    if (!dm::IsSafeBaseName(s.name))
        throw std::runtime_error("not an album name: " + s.name);
    s.album.FileName.Set(s.name);
    if (!dm::ReadAlbumHeader(s.folder, s.album))
        throw std::runtime_error("cannot read album " + s.name);
    return s;
}

} // namespace dmtool
