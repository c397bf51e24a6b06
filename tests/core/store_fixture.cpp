// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace dmtest {

// Supplies the store tests with throwaway folders, album records and raw files. A TempDir owns its
// folder from construction to destruction. CacheHome holds one and points XDG_CACHE_HOME at it,
// and its destructor body puts the variable back before that member folder is deleted. MakeAlbum
// takes only the track count from its lengths, so the same list has to go to MakeTracks for record
// and tracks to agree.
TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "discmind-test-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, so it needs the string's own writable
    // buffer.
    char* made = ::mkdtemp(tmpl.data());
    m_path = std::string(made ? made : tmpl.c_str()) + "/";
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have taken away the folder's permissions, and remove_all needs them. The
    // error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::sub(const std::string& name) const {
    std::filesystem::create_directories(m_path + name);
    return m_path + name + "/";
}

dm::TrackList MakeTracks(const std::vector<int32_t>& lengths) {
    dm::TrackList t;
    int32_t frame = 150;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        dm::TrackRecord r = dm::EmptyTrack();
        r.TrackNo = uint8_t(i + 1);
        r.Length = lengths[i];
        r.StartFrame = frame;
        // Milliseconds to frames at 75 a second, rounded down: 100000 ms gives 7500, so a second
        // track starts at 150 + 7500 = 7650.
        frame += lengths[i] * 75 / 1000;
        r.Title.Set("Track " + std::to_string(i + 1));
        t.push_back(r);
    }
    return t;
}

dm::AlbumRecord MakeAlbum(uint32_t discId, int32_t totalLength, const std::vector<int32_t>& lengths,
                          const std::string& title) {
    dm::AlbumRecord a = dm::EmptyAlbum();
    a.DiscID = discId;
    a.TrackCount = int8_t(lengths.size());
    a.TotalLength = totalLength;
    a.Title.Set(title);
    a.Artist.Set("Artist");
    a.Category.Set("rock");
    a.Foreign = 1;
    return a;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> ListDir(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    // Directory iteration has no specified order, so sorting makes results comparable.
    std::sort(names.begin(), names.end());
    return names;
}

CacheHome::CacheHome() {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Kept apart from the value, so that an unset variable is unset again rather than left empty.
    m_had = old != nullptr;
    if (m_had)
        m_old = old;
    ::setenv("XDG_CACHE_HOME", m_dir.path().c_str(), 1);
}

CacheHome::~CacheHome() {
    if (m_had)
        ::setenv("XDG_CACHE_HOME", m_old.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

} // namespace dmtest
