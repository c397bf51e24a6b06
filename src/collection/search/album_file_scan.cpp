// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/search/album_file_scan.h"

namespace dm {

// Lists a folder's .DIX names once and sorts them, so an index means the same file throughout the
// scan.
AlbumFileScan::AlbumFileScan(const std::string& folder)
    : m_names(fileio::ListTypedNames(folder, [](std::string_view n) { return fileio::IEndsWith(n, ".DIX"); })),
      m_folder(folder) {
    fileio::SortByName(m_names);
}

// `i` must be below Count().
long AlbumFileScan::ReadHeader(std::size_t i, void* buf, std::size_t n) const {
    return m_folder.ReadListed(m_names[i], buf, n);
}

} // namespace dm
