// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user guard that keeps a second copy from running: a lock file in
// the runtime folder, held for the life of the process. A lock left behind
// by a copy that was killed is taken over.
#include <QLockFile>

#include <memory>
#include <string>

namespace dm {

class SingleInstance {
public:
    // XdgRuntimeDir() + "DiscMind-<uid>.lock"; empty when the user has no
    // private runtime folder (Acquire() then says Unavailable).
    static std::string DefaultLockPath();

    explicit SingleInstance(const std::string& lockPath);

    enum class Result {
        Held, // this process holds the lock (or already did)
        OtherCopy, // another copy of the program holds it
        Unavailable, // the lock cannot be made here (no folder, no rights)
    };
    Result Acquire();
    // Acquire() == Result::Held.
    bool TryAcquire() { return Acquire() == Result::Held; }
    void Release();
    // The folder the lock lives in, for the message when it is unavailable.
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::string m_path;
    bool m_held = false;
};

} // namespace dm
