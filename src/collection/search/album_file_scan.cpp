#include "collection/search/album_file_scan.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace dm {

AlbumFileScan::AlbumFileScan(const std::string& folder)
    : m_checked(folder), m_fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_fd < 0)
        return;
    const int listFd = ::dup(m_fd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
        if (listFd >= 0)
            ::close(listFd);
        return;
    }
    while (dirent* e = ::readdir(d)) {
        if (e->d_type == DT_DIR || !fileio::IEndsWith(e->d_name, ".DIX"))
            continue;
        m_names.push_back({e->d_name, e->d_type == DT_REG});
    }
    ::closedir(d);
    std::sort(m_names.begin(), m_names.end());
}

AlbumFileScan::~AlbumFileScan() {
    if (m_fd >= 0)
        ::close(m_fd);
}

long AlbumFileScan::readHeader(std::size_t i, void* buf, std::size_t n) const {
    const Entry& e = m_names[i];
    if (!e.regular)
        return m_checked.readPrefix(e.name.c_str(), buf, n);
    const int fd = ::openat(m_fd, e.name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    auto* p = static_cast<char*>(buf);
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd, p + got, n - got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        got += std::size_t(r);
    }
    ::close(fd);
    return long(got);
}

} // namespace dm
