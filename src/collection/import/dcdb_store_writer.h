// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes records into a DCDB store folder in the collection's format
// (H.DIX and H.DCD, H_2 ... for more records of one DiscID), each with
// DcdbEntry 1. A record already in the store (the same category and table
// of contents under its DiscID) is left alone when it is unchanged and
// replaced, as the store replaces an album, when it changed; any other is
// added under the next free name.
//
// Adding is the bulk of a dump's import: a new album's two files are
// written and renamed into place without flushing each, and Flush() makes
// them durable at once. A crash before that leaves at worst some of the
// latest new albums empty or half there, which the next import of the
// same dump rewrites; replacements are flushed one by one, so no record
// already stored is lost.
#include "core/records.h"

#include <string>

namespace dm {

class DcdbStoreWriter {
public:
    enum class Result { Added, Replaced, Unchanged, Failed };

    explicit DcdbStoreWriter(std::string folder);

    Result Store(AlbumRecord album, const TrackList& tracks);
    // Makes everything written so far durable (the folder's file system).
    bool Flush();

private:
    bool WriteNew(const std::string& base, const AlbumRecord& header, const std::string& tracks);
    bool WriteFile(const std::string& name, const void* data, std::size_t n);

    std::string m_folder;
    uint32_t m_tempCounter = 0;
};

} // namespace dm
