// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/search_window_rules.h"

#include "collection/search/search_result.h"
#include "core/collection_store.h"
#include "core/file_io.h"

namespace dm {

// Works out what the result window offers for a row: the thumbnail captions, whether sound files
// exist on disk, and where an arrow key leads. The functions keep no state; the disk is asked anew
// at each call.
ThumbCaptions SearchThumbCaptions(SearchLayoutKind kind, bool playing) {
    if (playing)
        return {"ｻﾑﾈｲﾙ再生停止(&S)", "ｻﾑﾈｲﾙ再生停止"};
    if (kind == SearchLayoutKind::Track)
        return {"ｻﾑﾈｲﾙ全曲再生(&S)", "ｻﾑﾈｲﾙ１曲再生"};
    return {"ｻﾑﾈｲﾙ再生(&S)", "ｻﾑﾈｲﾙ再生"};
}

bool RowHasThumbnails(const SearchResult& result, std::size_t row, const std::string& recordFolder) {
    const std::string base = result.cell(row, heading::kFileName);
    // The name is checked before it becomes part of a path; a refused one counts as having no
    // thumbnails.
    if (recordFolder.empty() || !IsSafeBaseName(base))
        return false;
    if (result.Layout().Kind() == SearchLayoutKind::Track)
        return fileio::Exists(recordFolder + base + "/" + result.cell(row, heading::kTrackNo) + ".WAV");
    return fileio::IsDirectory(recordFolder + base);
}

int SearchRowAfterKey(int row, int rowCount, bool down) {
    if (rowCount <= 0)
        return -1;
    // With 5 rows, down from 4 stays at 4 and up from 0 stays at 0; from -1, down gives 0.
    const int next = down ? row + 1 : row - 1;
    return next < 0 ? 0 : next >= rowCount ? rowCount - 1 : next;
}

} // namespace dm
