// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file descriptor closed when it goes out of scope.
#include <unistd.h>

namespace dm {

class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    ~UniqueFd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    int Get() const { return m_fd; }
    // Gives the descriptor up without closing it.
    int Release() {
        const int f = m_fd;
        m_fd = -1;
        return f;
    }

private:
    int m_fd;
};

} // namespace dm
