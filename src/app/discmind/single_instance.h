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
    // XdgRuntimeDir() + "DiscMind-<uid>.lock".
    static std::string DefaultLockPath();

    explicit SingleInstance(const std::string& lockPath);
    // True when this process now holds the lock (or already did).
    bool TryAcquire();
    void Release();

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
};

} // namespace dm
