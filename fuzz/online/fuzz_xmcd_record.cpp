// SPDX-License-Identifier: GPL-3.0-or-later
// A `cddb read` reply from a server: decoded and parsed into an album.
#include "core/records.h"
#include "online/format/wire_encoding.h"
#include "core/text_rules.h"
#include "online/format/xmcd_parser.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    // First byte: the album's track count; second: whether the reply is
    // given its "210" line (most inputs would stop at the code otherwise).
    const int trackCount = int(data[0] % 100);
    const bool prefix = data[1] & 1;
    std::string raw(reinterpret_cast<const char*>(data + 2), size - 2);
    if (prefix)
        raw = "210 misc 12345678 entry follows\n" + raw;
    const std::string reply = dm::EucToSjis(raw);

    dm::AlbumRecord a = dm::EmptyAlbum();
    a.TrackCount = int8_t(trackCount);
    dm::TrackList tracks(std::size_t(trackCount), dm::EmptyTrack());
    dm::XmcdExtras extras;
    const bool ok = dm::ParseXmcdRecord(reply, a, tracks, &extras);
    if (tracks.size() != std::size_t(trackCount))
        std::abort();
    if (ok)
        dm::CompleteAlbumFromCategory(a, tracks, reply.substr(0, 24), extras.genre);
    if (ok && !a.Foreign && !dm::IsReadingText(a.TitleReading.View()))
        std::abort();
    for (auto v : {a.Title.View(), a.Artist.View(), a.Url.View(), a.Remarks.View()})
        if (v.size() > 64)
            std::abort();
    if (a.TitleReading.View().size() > 10 || a.ArtistReading.View().size() > 10 || a.Category.View().size() > 20)
        std::abort();
    for (const auto& t : tracks)
        if (t.Title.View().size() > 64 || t.SubArtist.View().size() > 64)
            std::abort();
    return 0;
}
