#include "collection/export/export_file.h"

#include "core/sjis.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace dm {

namespace {

// The file a write to `path` reaches: through a symbolic link to its
// target, as opening the path for writing would.
std::string WriteTarget(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(path.c_str(), resolved))
            return resolved;
    }
    return path;
}

int CreateTemporary(const std::string& target, std::string& tmp) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device rd;
    for (int attempt = 0; attempt < 20; ++attempt) {
        tmp = folder + "." + base + "." + std::to_string(rd() % 1000000u) + ".part";
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t put = 0;
    while (put < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + put, bytes.size() - put);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        put += std::size_t(w);
    }
    return true;
}

} // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/')
        return false;
    const std::string target = WriteTarget(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A read-only file or a folder refuses the write, as opening it would.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;
    std::string tmp;
    const int fd = CreateTemporary(target, tmp);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, bytes);
    if (ok && exists)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    // Space that runs out late shows only at the flush.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(tmp.c_str());
    return ok;
}

ExportOutcome SaveExport(MessageBox& box, const std::string& path, const std::function<std::string()>& produce) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 &&
        box.MsgBox(Sjis("ファイルは既に存在します。上書きしますか？"), "", "", mkConfirm, MsgButtons::YesNo) != MsgAnswer::Yes)
        return ExportOutcome::Declined;
    if (!WriteWholeFile(path, produce())) {
        box.MsgBox(Sjis("ファイルアクセスを拒否されました。パスを確認して下さい。"), "", "", mkError, MsgButtons::OkCancel);
        return ExportOutcome::AccessDenied;
    }
    return ExportOutcome::Written;
}

} // namespace dm
