// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One disc looked up on MusicBrainz: the disc-ID request (with the TOC for
// the service's fuzzy match), the medium of each release that is this
// disc, the chooser when several releases answer, and the front cover of
// the chosen release from the Cover Art Archive. The requests go through
// HttpFetcher's asynchronous replies; the caller's action waits for them
// with the program's bounded event wait, which the program's closing ends.
#include "online/format/match_chooser.h"
#include "online/musicbrainz/http_fetcher.h"
#include "online/musicbrainz/id/musicbrainz_toc.h"
#include "online/musicbrainz/ws2_answer.h"
#include "online/net_cancel.h"

#include <optional>
#include <string>
#include <vector>

namespace dm {

struct MusicBrainzConfig {
    std::string server = "https://musicbrainz.org";
    std::string coverServer = "https://coverartarchive.org";
    std::string mail; // user@host, in the User-Agent
};

enum class MbEnd {
    Found,
    NotFound, // 404, no release with a fitting medium
    Cancelled, // several releases and none chosen
    NoAnswer, // no answer, a timeout, a TLS failure, 503 to the end
    BadReply, // not a ws/2 answer, or a status the lookup does not expect
};

struct MbLookup {
    MbEnd end = MbEnd::NoAnswer;
    std::string discId;
    MbRelease release; // Found: the release and its medium that is this disc
    std::size_t medium = 0;
    std::vector<QueryMatch> rows; // Cancelled: what the chooser offered
    std::string error; // UTF-8, one line
};

// The User-Agent: "DiscMind/<version> ( user@host )".
QByteArray MusicBrainzUserAgent(const std::string& mail);
// {server}/ws/2/discid/{id}?toc=…&cdstubs=no&inc=…&fmt=json (no toc when
// the first track is not 1: the service refuses such a TOC).
QUrl DiscIdUrl(const std::string& server, const MusicBrainzToc& toc);
// {coverServer}/release/{mbid}/front-500
QUrl CoverUrl(const std::string& coverServer, const std::string& releaseId);

// A JPEG (start of image, then a marker) of at least a few bytes.
bool LooksLikeJpeg(const QByteArray& bytes);

class MusicBrainzClient {
public:
    // `fetcher` outlives the client; `cancel` may be null.
    MusicBrainzClient(HttpFetcher& fetcher, MusicBrainzConfig config, const NetCancel* cancel = nullptr);

    // `chooser` may be null: several releases then count as cancelled.
    MbLookup Lookup(const MusicBrainzToc& toc, MatchChooser* chooser);

    // The release's front cover when the archive has one, as JPEG bytes
    // within `maxBytes`; nullopt for no cover, no answer or anything else.
    std::optional<QByteArray> FetchCover(const std::string& releaseId, qint64 maxBytes);

private:
    // Runs one request to its end (or the program's closing).
    HttpResult Fetch(const QUrl& url, const QByteArray& accept);

    HttpFetcher& m_fetcher;
    MusicBrainzConfig m_config;
    const NetCancel* m_cancel;
};

} // namespace dm
