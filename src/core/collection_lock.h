// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock of one collection folder, shared by every process that writes
// it (the player, the tool, a second player). Writers hold it exclusively
// for the whole of a change, so the temporaries and commit marker a lock
// holder finds can only be a dead writer's. Readers take no lock unless
// they meet such leftovers. The lock is flock(2) on the folder itself; on
// file systems that refuse that (NFS), on a file ".DiscMind.lock" in it.
// A kill releases it with the process.
//
// Nesting in one thread is free: an inner lock of a folder the thread
// already holds only counts, so store operations can call each other.
// Threads do not share a hold; each waits for the other.
#include <string>

namespace dm {

class CollectionLock {
public:
    enum class Mode { Exclusive, Shared };

    // How long a waiter waits for a holder before it gives up: a holder
    // stopped in a debugger must not hang the player for ever.
    static constexpr int kWaitMs = 30000;

    // Waits (up to kWaitMs) for the lock of `folder` (a path, "/" at the
    // end or not). Held() tells whether it was had.
    explicit CollectionLock(const std::string& folder, Mode mode = Mode::Exclusive, int waitMs = kWaitMs);
    ~CollectionLock();
    CollectionLock(const CollectionLock&) = delete;
    CollectionLock& operator=(const CollectionLock&) = delete;

    bool Held() const { return m_slot >= 0; }
    // Gives the lock up early (the destructor then does nothing).
    void Release();

private:
    int m_slot = -1; // index into this thread's table of held folders
};

} // namespace dm
