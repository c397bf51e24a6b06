// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/collection_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace dm {

namespace {

// Takes a flock per folder and shares it among nested locks of one thread. The constructor
// identifies the folder by device and inode, then either raises the count of an existing Hold in
// the thread's table or locks the folder, falling back to a lock file in it. Release lowers the
// count and closes the descriptors at zero. A CollectionLock must be released on the thread that
// made it, since its slot indexes a thread-local table.
constexpr const char* kLockFileName = ".DiscMind.lock";

struct Hold {
    dev_t dev = 0;
    ino_t ino = 0;
    int folderFd = -1;
    int lockFd = -1; // the folder itself, or the lock file in it
    int count = 0;
    bool exclusive = false;
};

// Slots are never erased while in use, so an index stays valid.
thread_local std::vector<Hold> t_held;

// Busy means the deadline passed while another holder had the lock; Refused means flock itself
// failed, and only that leads to the lock file.
enum class Got { Yes, Busy, Refused };

// flock with a bounded wait: a blocking flock cannot be given a deadline.
Got Flock(int fd, bool exclusive, std::chrono::steady_clock::time_point deadline) {
    auto pause = std::chrono::microseconds(500);
    for (;;) {
        if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return Got::Yes;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Got::Refused;
        // Checked after an attempt, so a wait of 0 ms still tries once.
        if (std::chrono::steady_clock::now() >= deadline)
            return Got::Busy;
        std::this_thread::sleep_for(pause);
        // The pauses grow 0.5, 1, 2, 4, then stay at 8 ms.
        pause = std::min(pause * 2, std::chrono::microseconds(8000));
    }
}

// A lock file planted as a link or a FIFO is refused, never followed or
// waited on.
int OpenLockFile(int folderFd) {
    const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folderFd, kLockFileName, O_RDWR | flags, 0666);
    // Without write permission an existing lock file can still be opened for reading; O_CREAT is
    // left out, so a missing one fails.
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::openat(folderFd, kLockFileName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

CollectionLock::CollectionLock(const std::string& folder, Mode mode, int waitMs) {
    const bool exclusive = mode == Mode::Exclusive;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    struct stat st;
    if (::fstat(dir, &st) != 0) {
        ::close(dir);
        return;
    }
    for (std::size_t i = 0; i < t_held.size(); ++i) {
        Hold& h = t_held[i];
        // Comparing device and inode makes different spellings of one path count as the same
        // folder.
        if (h.count == 0 || h.dev != st.st_dev || h.ino != st.st_ino)
            continue;
        ::close(dir);
        // The upgrade applies to the descriptor all nested locks share, and the mode stays
        // exclusive until the last of them is released.
        if (exclusive && !h.exclusive) {
            if (Flock(h.lockFd, true, deadline) != Got::Yes)
                return;
            h.exclusive = true;
        }
        ++h.count;
        m_slot = int(i);
        return;
    }
    int lockFd = dir;
    Got got = Flock(dir, exclusive, deadline);
    if (got == Got::Refused) {
        lockFd = OpenLockFile(dir);
        got = lockFd >= 0 ? Flock(lockFd, exclusive, deadline) : Got::Refused;
    }
    if (got != Got::Yes) {
        if (lockFd >= 0 && lockFd != dir)
            ::close(lockFd);
        ::close(dir);
        return;
    }
    std::size_t slot = 0;
    // Freed slots are reused before the table grows, and slots in use never move to another index.
    while (slot < t_held.size() && t_held[slot].count > 0)
        ++slot;
    if (slot == t_held.size())
        t_held.emplace_back();
    t_held[slot] = Hold{st.st_dev, st.st_ino, dir, lockFd, 1, exclusive};
    m_slot = int(slot);
}

CollectionLock::~CollectionLock() { Release(); }

void CollectionLock::Release() {
    if (m_slot < 0)
        return;
    Hold& h = t_held[std::size_t(m_slot)];
    m_slot = -1;
    if (--h.count > 0)
        return;
    // Closing the descriptor drops the flock.
    if (h.lockFd != h.folderFd)
        ::close(h.lockFd);
    ::close(h.folderFd);
    h = Hold{};
}

} // namespace dm
