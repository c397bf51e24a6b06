// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an old collection "MyAlbum.DCD". Every second album also gets
// a point file cut from its own record and two of three a track file, so
// the conversion meets readable, missing and odd side files. It must
// convert or skip each album, keep the old file as "__Album.$$$" and write
// nothing outside the folder.
#include "core/collection_store.h"
#include "core/disc_id.h"
#include "core/file_io.h"
#include "core/legacy_conversion.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const std::string& Folder() {
    static const std::string f = [] {
        // In memory where possible: every file the conversion writes is
        // flushed to disk.
        char shm[] = "/dev/shm/discmind-fuzz-legacy-XXXXXX";
        char tmp[] = "/tmp/discmind-fuzz-legacy-XXXXXX";
        const char* d = ::mkdtemp(shm);
        if (!d)
            d = ::mkdtemp(tmp);
        if (d) {
            static std::string made = d;
            std::atexit([] {
                std::error_code ec;
                std::filesystem::remove_all(made, ec);
            });
        }
        return std::string(d ? d : "/tmp") + "/";
    }();
    return f;
}

void Put(const std::string& path, const void* data, std::size_t n) {
    if (!dm::fileio::ReplaceFile(path, data, n))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string& folder = Folder();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(e.path(), ec);

    const std::size_t records = (size + dm::kLegacyAlbumSize - 1) / dm::kLegacyAlbumSize;
    for (std::size_t i = 0; i < records; ++i) {
        const std::size_t at = i * dm::kLegacyAlbumSize;
        const std::size_t n = std::min(dm::kLegacyAlbumSize, size - at);
        const dm::AlbumRecord a = dm::AlbumFromLegacy({data + at, n});
        const std::string h = folder + dm::DiscIdText(a.DiscID);
        if (i % 3 != 2) {
            const std::string tracks(std::size_t(a.TrackCount > 0 ? a.TrackCount : 0) * dm::TrackRecord::kSize, '\x01');
            Put(h + ".DCD", tracks.data(), tracks.size());
        }
        if (i % 2 == 0)
            Put(h + ".DCP", data + at, std::min<std::size_t>(n, 16));
    }
    Put(folder + dm::kLegacyCollectionName, data, size);

    const dm::LegacyConversionResult r = dm::ConvertLegacyCollection(folder);
    if (!r.opened || r.refused)
        std::abort();
    if (r.converted + r.skipped != int(records))
        std::abort();
    if (dm::LegacyCollectionExists(folder))
        std::abort();
    const auto done = dm::fileio::ReadWholeFile(folder + dm::kLegacyDoneName, size + 1);
    if (!done || *done != (size ? std::string(reinterpret_cast<const char*>(data), size) : std::string()))
        std::abort();
    for (const dm::AlbumRecord& a : dm::ReadAllHeaders(folder))
        if (a.Sending != dm::ssBlocked || a.DcdbEntry != 0)
            std::abort();
    // A second conversion is refused: the first one's file stays.
    Put(folder + dm::kLegacyCollectionName, data, size);
    if (!dm::ConvertLegacyCollection(folder).refused)
        std::abort();
    return 0;
}
