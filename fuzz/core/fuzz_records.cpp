// SPDX-License-Identifier: GPL-3.0-or-later
// Record files from outside: the input is split into a .DIX and a .DCD of
// one album in a scratch folder, then found, listed and read back.
#include "core/collection_store.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Cuts each input in two, writes the parts under one fixed album name, and runs the store's
// lookup, listing and track reading over them. The folder is made once per process, while both
// files are overwritten on every run.
const std::string& Folder() {
    static const std::string f = [] {
        char tmpl[] = "/tmp/discmind-fuzz-XXXXXX";
        const char* d = ::mkdtemp(tmpl);
        return std::string(d ? d : "/tmp") + "/";
    }();
    return f;
}

void Put(const std::string& path, const uint8_t* data, std::size_t n) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), std::streamsize(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // 500 bytes give a full header and 88 bytes of tracks; 100 bytes give a short header and an
    // empty track file.
    const std::size_t dix = size < 412 ? size : 412;
    Put(Folder() + "170C3103.DIX", data, dix);
    Put(Folder() + "170C3103.DCD", data + dix, size - dix);

    dm::AlbumRecord a = dm::AlbumFromBytes({data, dix});
    (void)dm::Normalized(a);
    for (auto v : {a.Title.View(), a.Artist.View(), a.FileName.View(), a.Remarks.View()})
        if (v.size() > 64)
            std::abort();

    dm::AlbumRecord disc = dm::EmptyAlbum();
    // The same number as the file name, with count and length from the header, so the lookup has
    // an album it can match.
    disc.DiscID = 0x170C3103u;
    disc.TrackCount = a.TrackCount;
    disc.TotalLength = a.TotalLength;
    dm::TocLengths lengths{};
    (void)dm::FindAlbum(Folder(), disc, lengths);
    for (const auto& h : dm::ReadAllHeaders(Folder())) {
        dm::TrackList t;
        // Zero or a negative result passes; a positive one must equal the list's size.
        const int n = dm::ReadTracks(Folder(), h, t);
        if (n > 0 && t.size() != std::size_t(n))
            std::abort();
        (void)dm::IsReadyForSending(h, t);
    }
    std::vector<dm::ArtistEntry> artists;
    std::vector<dm::LocationEntry> locations;
    (void)dm::BuildSuggestionLists(Folder(), a.Foreign, artists, locations);
    return 0;
}
