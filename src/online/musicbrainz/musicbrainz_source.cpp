// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/musicbrainz_source.h"

#include "config/settings.h"
#include "core/album_origin.h"
#include "core/collection_store.h"
#include "core/file_io.h"
#include "core/known_readings.h"
#include "core/text_rules.h"
#include "online/musicbrainz/musicbrainz_album.h"
#include "online/musicbrainz/musicbrainz_client.h"
#include "online/net_cancel.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"

namespace dm {

// Looks a disc up on MusicBrainz and stores the release found as an album of the collection. Find
// gets a TOC from MusicBrainzTocOfDisc, lets a MusicBrainzClient made for this one call do the
// lookup, fills copies of the disc's records, writes them with their origin, and may then add a
// cover through StoreCoverIfNone. The last error and the cover flag are reset at the start of
// Find, so they describe the latest call.
MusicBrainzSource::MusicBrainzSource(const Settings& settings, HttpFetcher& fetcher, MatchChooser* chooser,
                                     const NetCancel* cancel)
    : m_settings(settings), m_fetcher(fetcher), m_chooser(chooser), m_cancel(cancel) {}

// Defined here because the header only declares ReadingAnalyser, and the unique_ptr needs the
// complete type to delete it.
MusicBrainzSource::~MusicBrainzSource() = default;

bool MusicBrainzSource::Enabled() const { return m_settings.musicBrainz.Use; }
bool MusicBrainzSource::AskedFirst() const { return m_settings.musicBrainz.First; }
std::string MusicBrainzSource::Name() const { return "MusicBrainz"; }

std::optional<MusicBrainzToc> MusicBrainzTocOfDisc(const DriveDisc& disc) {
    // A drive TOC without tracks is treated like none at all, and the track records below are used
    // instead.
    if (disc.toc && disc.toc->TrackCount() > 0)
        return MusicBrainzTocOf(*disc.toc);
    const TrackList& tracks = disc.CurrentTracks;
    if (tracks.empty())
        return std::nullopt;
    std::vector<int32_t> offsets;
    for (const TrackRecord& t : tracks)
        offsets.push_back(t.StartFrame);
    // A second has 75 CD frames. The product is formed in 64 bits because a TotalLength above
    // 28633115 times 75 no longer fits in 32.
    const int32_t leadOut =
        tracks.front().StartFrame + int32_t(RoundMilli(int64_t(disc.CurrentAlbum.TotalLength) * 75));
    return MusicBrainzTocOf(1, leadOut, offsets);
}

bool StoreCoverIfNone(const std::string& folder, const std::string& fileName, const QByteArray& jpeg) {
    if (fileName.empty())
        return false;
    const std::string path = folder + fileName + ".JPG";
    if (fileio::Exists(path) || fileio::FindName(folder, fileName + ".JPG"))
        return false;
    return fileio::ReplaceFile(path, jpeg.constData(), std::size_t(jpeg.size()));
}

SourceEnd MusicBrainzSource::Find(DriveDisc disc) {
    m_lastError.clear();
    m_coverStored = false;
    const auto toc = MusicBrainzTocOfDisc(disc);
    // Without a TOC no request is made, and AlbumKnown keeps its value.
    if (!toc) {
        m_lastError = "the disc has no audio track MusicBrainz could know";
        return SourceEnd::NotFound;
    }
    const OptionSettings& o = m_settings.option;
    MusicBrainzConfig config;
    config.server = m_settings.musicBrainz.Server;
    config.coverServer = m_settings.musicBrainz.CoverServer;
    config.mail = std::string(Trim(o.Mail1)) + "@" + std::string(Trim(o.Mail2));
    MusicBrainzClient client(m_fetcher, config, m_cancel);
    const MbLookup found = client.Lookup(*toc, m_chooser);
    // Asked before found.end is looked at: a request cut short by the closing program comes back
    // as NoAnswer and would otherwise be reported as Unreachable.
    if (IsCancelled(m_cancel))
        return SourceEnd::Cancelled;
    // AlbumKnown is set once the service has given a usable answer, even if no release fits or the
    // user picks none. After NoAnswer or BadReply it is left alone.
    switch (found.end) {
    case MbEnd::NoAnswer:
    case MbEnd::BadReply: m_lastError = found.error; return SourceEnd::Unreachable;
    case MbEnd::NotFound:
    case MbEnd::Cancelled: disc.AlbumKnown = true; return SourceEnd::NotFound;
    case MbEnd::Found: break;
    }
    disc.AlbumKnown = true;

    // Work goes on in copies, which bring along the DiscID, TotalLength and track geometry that
    // the release does not fill.
    AlbumRecord album = disc.CurrentAlbum;
    TrackList tracks = disc.CurrentTracks;
    FillAlbumFromRelease(found.release, found.medium, album, tracks);
    // A Japanese release gets proposed readings; the artist's katakana sort
    // name, where MusicBrainz has one, is the artist's reading.
    if (album.Foreign == 0) {
        if (!m_readings)
            m_readings = std::make_unique<ReadingAnalyser>();
        // The release's own title: the "(Disc N)" of a set is no part of
        // how the title reads.
        album.TitleReading = ProposeReading(*m_readings, found.release.title);
        const auto known = KnownArtistReadings::Of(m_settings.CollectionFolder);
        ProposeMissingReadings(*m_readings, album, found.release.artistSortName, &known);
    }
    // Not on the user's CDDB server: a send candidate once it is complete.
    album.Sending = IsReadyForSending(album, tracks) ? ssUnsent : ssIncomplete;
    // An earlier name is dropped; WriteAlbum is asked for a new one, which is read back from
    // `album` below to name the origin and the picture.
    album.FileName.Set("");
    const std::string& folder = m_settings.CollectionFolder;
    if (WriteAlbum(folder, album, tracks, /*newName=*/true, /*writeTracks=*/true)) {
        const std::string name(album.FileName.View());
        WriteAlbumOrigin(folder, name, {found.release.id, found.discId});
        // This test spares the download when a picture is there already. StoreCoverIfNone tests
        // again, since one may have appeared while the fetch was waiting.
        if (m_settings.musicBrainz.CoverArt && !fileio::Exists(folder + name + ".JPG")) {
            // No cover, or none in time, is no error: the album stays as found.
            if (const auto jpeg = client.FetchCover(found.release.id, kMaxCoverBytes))
                m_coverStored = StoreCoverIfNone(folder, name, *jpeg);
        }
    }
    // The disc gets its new records only after the cover wait. A cancel during that wait merely
    // loses the cover: the end is still Found.
    disc.CurrentAlbum = album;
    disc.CurrentTracks = std::move(tracks);
    return SourceEnd::Found;
}

} // namespace dm
