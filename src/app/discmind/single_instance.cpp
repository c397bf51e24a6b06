// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/single_instance.h"

#include "config/xdg_paths.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace dm {

std::string SingleInstance::DefaultLockPath() {
    const std::string dir = XdgRuntimeDir();
    return dir.empty() ? std::string() : dir + "DiscMind-" + std::to_string(getuid()) + ".lock";
}

SingleInstance::SingleInstance(const std::string& lockPath)
    : m_lock(std::make_unique<QLockFile>(QString::fromStdString(lockPath))), m_path(lockPath) {
    // Held for hours: never stale by age, only when its holder is gone.
    m_lock->setStaleLockTime(0);
    if (lockPath.empty())
        return;
    const QString folder = QFileInfo(QString::fromStdString(lockPath)).absolutePath();
    m_folder = folder.toStdString();
    QDir().mkpath(folder);
}

SingleInstance::Result SingleInstance::Acquire() {
    if (m_held)
        return Result::Held;
    if (m_folder.empty())
        return Result::Unavailable;
    // QLockFile reads an existing lock file to tell a stale one: a FIFO
    // would block it, a link would lead elsewhere. Neither can be ours.
    struct stat st;
    if (::lstat(m_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        ::unlink(m_path.c_str());
    m_held = m_lock->tryLock(0);
    if (m_held)
        return Result::Held;
    // Only a lock that another live copy holds means "already running".
    return m_lock->error() == QLockFile::LockFailedError ? Result::OtherCopy : Result::Unavailable;
}

void SingleInstance::Release() {
    if (m_held)
        m_lock->unlock();
    m_held = false;
}

} // namespace dm
