// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Temporary folders and small album builders for the store tests.
#include "core/records.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dmtest {

// A fresh folder under the system temp dir, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // Path with a trailing "/".
    const std::string& path() const { return m_path; }
    std::string sub(const std::string& name) const; // creates path + name + "/"

private:
    std::string m_path;
};

// An album with `lengths.size()` tracks titled "Track N".
dm::AlbumRecord MakeAlbum(uint32_t discId, int32_t totalLength, const std::vector<int32_t>& lengths,
                          const std::string& title = "Album");
dm::TrackList MakeTracks(const std::vector<int32_t>& lengths);

void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool FileExists(const std::string& path);
// Names in a folder (no "." and ".."), sorted.
std::vector<std::string> ListDir(const std::string& folder);

// Points the cache folder ($XDG_CACHE_HOME) at a temporary one for the
// object's life, so the indexes a test makes are files of its own.
class CacheHome {
public:
    CacheHome();
    ~CacheHome();
    CacheHome(const CacheHome&) = delete;
    CacheHome& operator=(const CacheHome&) = delete;
    const std::string& Path() const { return m_dir.path(); }

private:
    TempDir m_dir;
    std::string m_old;
    bool m_had = false;
};

} // namespace dmtest
