// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/thumbs/thumb_rows.h"

#include "core/collection_store.h"
#include "core/file_io.h"

#include <cctype>
#include <utility>

namespace dm {

// Looks both columns up once by header text, then copies the two cells of each row in table order,
// so m_rows[0] answers to index 1.
ThumbRows::ThumbRows(const ListTable& rows, std::string recordFolder) : m_recordFolder(std::move(recordFolder)) {
    const int folder = rows.FindColumn("FileName");
    const int track = rows.FindColumn("TrNo.");
    for (std::size_t r = 0; r < rows.RowCount(); ++r)
        m_rows.push_back({rows.Cell(r, folder), rows.Cell(r, track)});
}

std::string ThumbRows::PathFor(int index) const {
    // Count() is 0 for a default-built list, so every index is refused there.
    if (index < 1 || index > Count() || m_recordFolder.empty())
        return {};
    const Row& row = m_rows[std::size_t(index - 1)];
    // The track cell ends up in a file name too: two digits and nothing else.
    const bool digits = row.track.size() == 2 && std::isdigit(static_cast<unsigned char>(row.track[0])) &&
        std::isdigit(static_cast<unsigned char>(row.track[1]));
    if (!IsSafeBaseName(row.folder) || !digits || !fileio::IsDirectory(m_recordFolder + row.folder))
        return {};
    // No separator goes in after m_recordFolder, so it must end in one: "rec/" + "A1" + "/" + "07"
    // + ".WAV" gives "rec/A1/07.WAV".
    return m_recordFolder + row.folder + "/" + row.track + ".WAV";
}

} // namespace dm
