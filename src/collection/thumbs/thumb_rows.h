// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of a result table in its per-track layout as a playlist: each
// row names an album folder ("FileName") and a track ("TrNo."). Taken as
// a copy when a playback starts, so a later change of the table cannot
// move what plays.
#include "collection/list/list_table.h"

#include <string>
#include <vector>

namespace dm {

class ThumbRows {
public:
    ThumbRows() = default;
    ThumbRows(const ListTable& rows, std::string recordFolder);

    int Count() const { return int(m_rows.size()); }
    // The file of row `index` (1-based): recordFolder + folder + "/" +
    // track + ".WAV", or "" when the row names no usable folder or that
    // folder does not exist.
    std::string PathFor(int index) const;

private:
    struct Row {
        std::string folder;
        std::string track;
    };
    std::vector<Row> m_rows;
    std::string m_recordFolder;
};

} // namespace dm
