// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album header files of a folder for one scan: listed once with the
// type the listing reports and read as fileio::Folder reads listed entries
// (no status call for a listed regular file, the checked read for anything
// else, never a wait).
#include "core/file_io.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dm {

class AlbumFileScan {
public:
    explicit AlbumFileScan(const std::string& folder);
    AlbumFileScan(const AlbumFileScan&) = delete;
    AlbumFileScan& operator=(const AlbumFileScan&) = delete;

    // The "*.DIX" names (any letter case), sorted.
    std::size_t Count() const { return m_names.size(); }
    const std::string& Name(std::size_t i) const { return m_names[i].name; }
    // Reads at most `n` bytes of header `i`; -1 when it cannot be opened.
    long ReadHeader(std::size_t i, void* buf, std::size_t n) const;
    // Reads at most `n` bytes of another file of the folder (checked).
    long ReadOther(const char* name, void* buf, std::size_t n) const { return m_folder.ReadPrefix(name, buf, n); }

private:
    std::vector<fileio::ListedName> m_names;
    fileio::Folder m_folder;
};

} // namespace dm
