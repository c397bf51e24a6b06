// SPDX-License-Identifier: GPL-3.0-or-later
// A MusicBrainz disc-ID answer: read, its media matched against a disc,
// and made into an album. Whatever it holds, the album's fields stay
// within their capacities and nothing crashes.
#include "online/musicbrainz/musicbrainz_album.h"
#include "online/musicbrainz/ws2_answer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    const auto answer = dm::ReadDiscIdAnswer(json);
    if (!answer)
        return 0;
    const auto toc = dm::MusicBrainzTocOf(1, 189343, {150, 6614, 32287, 54041, 61236, 88129, 92729, 115276, 153877});
    for (const dm::MbRelease& release : answer->releases) {
        const auto medium = dm::ChooseMedium(release, "IeldkVfIh1wep_M8CMuDvA0nQ7Q-", *toc);
        dm::AlbumRecord album = dm::EmptyAlbum();
        dm::TrackList tracks(9, dm::EmptyTrack());
        dm::FillAlbumFromRelease(release, medium.value_or(0), album, tracks);
        if (album.Title.View().size() > album.Title.capacity || tracks.size() != 9)
            std::abort();
        (void)dm::ReleaseRow(release, medium);
    }
    return 0;
}
