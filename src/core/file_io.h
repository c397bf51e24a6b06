#pragma once
// Small POSIX file helpers for the stores: directory listing, bounded
// reads, whole-file replacement by rename, case-insensitive name lookup.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dm::fileio {

bool IEquals(std::string_view a, std::string_view b);
bool IStartsWith(std::string_view text, std::string_view prefix);
bool IEndsWith(std::string_view text, std::string_view suffix);

// Names of the non-folder entries of `folder` (no "." and ".."), unsorted,
// optionally only those `keep` accepts. An unreadable folder yields an
// empty list.
std::vector<std::string> ListNames(const std::string& folder);
template <typename Keep>
std::vector<std::string> ListNames(const std::string& folder, Keep keep);

// An open folder, for reading many files in it without building paths.
class Folder {
public:
    explicit Folder(const std::string& path);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    bool ok() const { return m_fd >= 0; }
    // As ReadPrefix, for a name inside the folder.
    long readPrefix(const char* name, void* buf, std::size_t n) const;

private:
    int m_fd;
};

// Reads at most `n` bytes of the file from offset 0. Returns the count
// read, or -1 when the file cannot be opened.
long ReadPrefix(const std::string& path, void* buf, std::size_t n);

// Replaces the file at `path` with `data`: written to a temporary file in
// the same folder, flushed, then renamed over `path`.
bool ReplaceFile(const std::string& path, const void* data, std::size_t n);

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
bool RemoveFile(const std::string& path);

// The name in `folder` equal to `name` without regard to letter case: the
// exact name when it exists, otherwise a case-insensitive match.
std::optional<std::string> FindName(const std::string& folder, const std::string& name);

namespace detail {
// Calls `fn(name)` for each non-folder entry of `folder`.
void ForEachName(const std::string& folder, void (*fn)(const char*, void*), void* ctx);
} // namespace detail

template <typename Keep>
std::vector<std::string> ListNames(const std::string& folder, Keep keep) {
    struct Ctx {
        Keep* keep;
        std::vector<std::string> names;
    } ctx{&keep, {}};
    detail::ForEachName(folder, [](const char* n, void* c) {
        auto* x = static_cast<Ctx*>(c);
        if ((*x->keep)(std::string_view(n)))
            x->names.emplace_back(n);
    }, &ctx);
    return std::move(ctx.names);
}

} // namespace dm::fileio
