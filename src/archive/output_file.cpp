// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/output_file.h"

#include "core/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

// Writes a file under a temporary name and gives it its final one only when it is complete. Create
// opens the temporary, Write fills it, and Commit syncs, closes and renames it. The descriptor and
// the path are the whole state: a path that is not empty names a temporary still to be removed,
// which Discard does from the destructor, a new Create or a failed Commit. WriteOutputFile runs
// the sequence for a text, and MakeFolders prepares the folders.
OutputFile::~OutputFile() { Discard(); }

bool OutputFile::Create(const std::string& folder, std::string& error) {
    Discard();
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, ".discmind-rip-%08x.tmp", unsigned(rd()));
        const std::string path = folder + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        // O_EXCL reports a taken name as EEXIST, and only that is cured by another random name.
        if (errno != EEXIST) {
            error = folder + ": " + std::strerror(errno);
            return false;
        }
    }
    error = folder + ": no temporary file can be made";
    return false;
}

bool OutputFile::Write(const void* data, std::size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(m_fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= std::size_t(w);
    }
    return true;
}

bool OutputFile::Commit(const std::string& target, std::string& error) {
    if (m_fd < 0) {
        error = target + ": nothing was written";
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file. The close runs even when the sync failed.
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    // Cleared at once, so that Discard cannot close the same number again.
    m_fd = -1;
    if (!synced || !closed || ::rename(m_path.c_str(), target.c_str()) != 0) {
        error = target + ": " + std::strerror(errno);
        Discard();
        return false;
    }
    // The temporary's name is gone after the rename, so the destructor must find nothing to
    // unlink.
    m_path.clear();
    fileio::SyncFolder(fileio::FolderOf(target));
    return true;
}

void OutputFile::Discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    m_path.clear();
}

bool WriteOutputFile(const std::string& target, const std::string& text, std::string& error) {
    OutputFile f;
    if (!f.Create(fileio::FolderOf(target), error))
        return false;
    // On failure the return destroys `f`, which removes the temporary.
    if (!f.Write(text.data(), text.size())) {
        error = target + ": " + std::strerror(errno);
        return false;
    }
    return f.Commit(target, error);
}

bool MakeFolders(const std::string& folder, std::string& error) {
    // Starting at 1 skips a leading slash. "/a/b/" makes "/a", then "/a/b"; text after the last
    // slash would not be made.
    std::size_t at = 1;
    while (at < folder.size()) {
        const std::size_t slash = folder.find('/', at);
        if (slash == std::string::npos)
            break;
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            error = part + ": " + std::strerror(errno);
            return false;
        }
        at = slash + 1;
    }
    // EEXIST is also what a plain file of that name gives, so the end result is checked.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = folder + ": not a folder";
        return false;
    }
    return true;
}

} // namespace dm
