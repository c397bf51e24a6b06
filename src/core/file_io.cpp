#include "core/file_io.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dm::fileio {

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release() {
        const int f = m_fd;
        m_fd = -1;
        return f;
    }

private:
    int m_fd;
};

} // namespace

bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool IStartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && IEquals(text.substr(0, prefix.size()), prefix);
}

bool IEndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && IEquals(text.substr(text.size() - suffix.size()), suffix);
}

namespace detail {

void ForEachName(const std::string& folder, void (*fn)(const char*, void*), void* ctx) {
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d)
        return;
    while (dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        if (e->d_type == DT_DIR)
            continue;
        fn(n, ctx);
    }
    ::closedir(d);
}

} // namespace detail

std::vector<std::string> ListNames(const std::string& folder) {
    return ListNames(folder, [](std::string_view) { return true; });
}

namespace {

// Reads up to n bytes; a folder opened by mistake fails its first read.
long ReadUpTo(int fd, void* buf, std::size_t n) {
    std::size_t got = 0;
    auto* p = static_cast<char*>(buf);
    while (got < n) {
        const ssize_t r = ::read(fd, p + got, n - got);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return got > 0 ? long(got) : -1;
        }
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    return long(got);
}

} // namespace

long ReadPrefix(const std::string& path, void* buf, std::size_t n) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return -1;
    return ReadUpTo(fd.get(), buf, n);
}

Folder::Folder(const std::string& path)
    : m_fd(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Folder::~Folder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

long Folder::readPrefix(const char* name, void* buf, std::size_t n) const {
    if (m_fd < 0)
        return -1;
    Fd fd(::openat(m_fd, name, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return -1;
    return ReadUpTo(fd.get(), buf, n);
}

bool ReplaceFile(const std::string& path, const void* data, std::size_t n) {
    const std::string tmp = path + ".tmp";
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0)
        return false;
    const auto* p = static_cast<const char*>(data);
    std::size_t put = 0;
    while (put < n) {
        const ssize_t w = ::write(fd.get(), p + put, n - put);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            ::unlink(tmp.c_str());
            return false;
        }
        put += std::size_t(w);
    }
    if (::fsync(fd.get()) != 0 || ::close(fd.release()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::optional<std::string> FindName(const std::string& folder, const std::string& name) {
    if (Exists(folder + name))
        return name;
    for (const auto& n : ListNames(folder))
        if (IEquals(n, name))
            return n;
    return std::nullopt;
}

} // namespace dm::fileio
