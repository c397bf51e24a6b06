// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small rules of the result window apart from its widgets: thumbnail
// captions, where a row's thumbnails lie, keyboard moves.
#include "collection/search/search_layout.h"

#include <string>

namespace dm {

class SearchResult;

struct ThumbCaptions {
    const char* menu; // MnuFrThumbPlay
    const char* popup; // PopThumbPlay
};
// The per-track layout plays all tracks or one; the others play an album.
ThumbCaptions SearchThumbCaptions(SearchLayoutKind kind, bool playing);

// Whether the row has sound thumbnails: in the per-track layout the file
// recordFolder + FileName + "/" + TrNo + ".WAV", otherwise the folder
// recordFolder + FileName. `recordFolder` ends in "/".
bool RowHasThumbnails(const SearchResult& result, std::size_t row, const std::string& recordFolder);

// Keys of the grid (rows count from 0 here).
int SearchRowAfterKey(int row, int rowCount, bool down);

} // namespace dm
