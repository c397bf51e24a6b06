#pragma once
// The album header files of a folder for one scan: listed once with the
// type the listing reports, so that files listed as regular are read
// without the extra status call per file that a general open makes (a scan
// of 100,000 albums is mostly system calls). Anything else listed (a link,
// an entry of unknown type) goes through the checked read of the store.
// Reads never wait: an entry swapped for a FIFO after the listing reads as
// empty.
#include "core/file_io.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dm {

class AlbumFileScan {
public:
    explicit AlbumFileScan(const std::string& folder);
    ~AlbumFileScan();
    AlbumFileScan(const AlbumFileScan&) = delete;
    AlbumFileScan& operator=(const AlbumFileScan&) = delete;

    // The "*.DIX" names (any letter case), sorted.
    std::size_t count() const { return m_names.size(); }
    const std::string& name(std::size_t i) const { return m_names[i].name; }
    // Reads at most `n` bytes of header `i`; -1 when it cannot be opened.
    long readHeader(std::size_t i, void* buf, std::size_t n) const;
    // Reads at most `n` bytes of another file of the folder (checked).
    long readOther(const char* name, void* buf, std::size_t n) const { return m_checked.readPrefix(name, buf, n); }

private:
    struct Entry {
        std::string name;
        bool regular;
        bool operator<(const Entry& o) const { return name < o.name; }
    };
    std::vector<Entry> m_names;
    fileio::Folder m_checked;
    int m_fd;
};

} // namespace dm
