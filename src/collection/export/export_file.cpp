// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/export_file.h"

#include "core/file_io.h"
#include "core/sjis.h"

#include <climits>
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
    // Written whole beside the file and renamed over it, so a failed write
    // (a full disk) leaves the old file as it was.
    return exists ? fileio::ReplaceFileKeepingMode(target, bytes.data(), bytes.size(), old.st_mode & 07777)
                  : fileio::ReplaceFile(target, bytes.data(), bytes.size(), 0666);
}

ExportOutcome SaveExport(MessageBox& box, const std::string& path, const std::function<std::string()>& produce) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 &&
        box.MsgBox(Sjis("ファイルは既に存在します。上書きしますか？"), "", "", mkConfirm, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
        return ExportOutcome::Declined;
    if (!WriteWholeFile(path, produce())) {
        box.MsgBox(Sjis("ファイルアクセスを拒否されました。パスを確認して下さい。"), "", "", mkError,
                   MsgButtons::OkCancel);
        return ExportOutcome::AccessDenied;
    }
    return ExportOutcome::Written;
}

} // namespace dm
