// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/musicbrainz/musicbrainz_client.h"

#include "core/album_origin.h"
#include "online/event_pump.h"
#include "online/musicbrainz/musicbrainz_album.h"

#include <QUrlQuery>

namespace dm {

namespace {

// Asks a MusicBrainz server which release a disc is, and a cover server for its front picture.
// Lookup builds the address from the TOC, waits for the reply in Fetch, has ReadDiscIdAnswer parse
// it and ChooseMedium find the fitting medium of each release, and turns to the chooser only when
// more than one release fits. FetchCover waits through the same Fetch. The constructor puts the
// User-Agent on the caller's fetcher, so it is in place before the client's first request.
// Failures come back as an MbEnd or nullopt.
std::string WithoutTrailingSlash(std::string s) {
    while (!s.empty() && s.back() == '/')
        s.pop_back();
    return s;
}

std::string StatusText(const HttpResult& r) { return "the server answered HTTP " + std::to_string(r.status); }

} // namespace

QByteArray MusicBrainzUserAgent(const std::string& mail) {
    return QByteArray("DiscMind/" DISCMIND_VERSION " ( ") + QByteArray::fromStdString(mail) + " )";
}

QUrl DiscIdUrl(const std::string& server, const MusicBrainzToc& toc) {
    QUrl url(QString::fromStdString(WithoutTrailingSlash(server) + "/ws/2/discid/" + MusicBrainzDiscId(toc)));
    QUrlQuery query;
    if (toc.first == 1)
        query.addQueryItem("toc", QString::fromStdString(MusicBrainzTocParam(toc)));
    // A CD stub has no release to store.
    query.addQueryItem("cdstubs", "no");
    // These are the parts ReadRelease and its helpers take. Without "recordings" the media would
    // come without the tracks whose count and lengths are compared with the TOC.
    query.addQueryItem("inc", "artist-credits+recordings+labels+release-groups+genres");
    query.addQueryItem("fmt", "json");
    url.setQuery(query);
    return url;
}

QUrl CoverUrl(const std::string& coverServer, const std::string& releaseId) {
    return QUrl(QString::fromStdString(WithoutTrailingSlash(coverServer) + "/release/" + releaseId + "/front-500"));
}

bool LooksLikeJpeg(const QByteArray& bytes) {
    // The size test comes first because it guards the indexing. The casts matter where char is
    // signed: a raw 0xFF byte would be -1 there and never equal 0xFF.
    return bytes.size() > 4 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

MusicBrainzClient::MusicBrainzClient(HttpFetcher& fetcher, MusicBrainzConfig config, const NetCancel* cancel)
    : m_fetcher(fetcher), m_config(std::move(config)), m_cancel(cancel) {
    m_fetcher.SetUserAgent(MusicBrainzUserAgent(m_config.mail));
}

HttpResult MusicBrainzClient::Fetch(const QUrl& url, const QByteArray& accept) {
    std::optional<HttpResult> result;
    m_fetcher.Get(url, accept, [&result](const HttpResult& r) { result = r; });
    // The fetcher ends every request within its own bounds; this bound only
    // guards against a fetcher that never reports.
    const HttpLimits& l = m_fetcher.Limits();
    // Every try may use its full timeout and the longer of the two pauses, with 5 s to spare. With
    // 2 retries, a 10000 ms timeout and a 4000 ms longest pause this is 3 * 14000 + 5000 = 47000
    // ms.
    const int bound = (l.retriesOn503 + 1) * (l.timeoutMs + std::max(l.maxRetryPauseMs, l.minIntervalMs)) + 5000;
    const PumpEnd end = PumpEvents([&result] { return result.has_value(); }, bound, m_cancel);
    if (end != PumpEnd::Done) {
        m_fetcher.Abort();
        // The callback writes to the local `result`, so the abort gets up to a second to report
        // before this frame ends. The cancel flag is not passed: already set, it would cut this
        // wait short too.
        PumpEvents([&result] { return result.has_value(); }, 1000, nullptr);
        HttpResult aborted;
        aborted.error = end == PumpEnd::Cancelled ? HttpResult::Error::Aborted : HttpResult::Error::Timeout;
        aborted.errorText = end == PumpEnd::Cancelled ? "cancelled" : "no answer in time";
        return aborted;
    }
    return *result;
}

MbLookup MusicBrainzClient::Lookup(const MusicBrainzToc& toc, MatchChooser* chooser) {
    MbLookup out;
    out.discId = MusicBrainzDiscId(toc);
    const HttpResult r = Fetch(DiscIdUrl(m_config.server, toc), "application/json");
    if (r.error != HttpResult::Error::None) {
        // An oversized body means the server did answer, hence BadReply. Everything else is
        // NoAnswer, also a wait ended by m_cancel, so a caller that must tell the two apart checks
        // the flag itself.
        out.end = r.error == HttpResult::Error::TooLarge ? MbEnd::BadReply : MbEnd::NoAnswer;
        out.error = r.errorText;
        return out;
    }
    if (r.status == 404) {
        out.end = MbEnd::NotFound;
        return out;
    }
    if (r.status == 503) {
        out.end = MbEnd::NoAnswer;
        out.error = "the service is busy (HTTP 503 after " + std::to_string(r.attempts) + " tries)";
        return out;
    }
    if (r.status != 200) {
        out.end = MbEnd::BadReply;
        out.error = StatusText(r);
        return out;
    }
    std::string why;
    const auto answer = ReadDiscIdAnswer(std::string_view(r.body.constData(), std::size_t(r.body.size())), &why);
    if (!answer) {
        out.end = MbEnd::BadReply;
        out.error = why;
        return out;
    }
    // Each release with the medium that is this disc; the others are some
    // other pressing whose media do not fit.
    std::vector<std::pair<const MbRelease*, std::size_t>> fits;
    // `fits` points into `answer`, which must stay unchanged until the chosen release is copied
    // out below.
    for (const MbRelease& release : answer->releases)
        if (const auto m = ChooseMedium(release, out.discId, toc))
            fits.emplace_back(&release, *m);
    if (fits.empty()) {
        out.end = MbEnd::NotFound;
        return out;
    }
    std::size_t chosen = 0;
    if (fits.size() > 1) {
        // Rows are added in the order of `fits`, so the index the chooser returns is valid for
        // both.
        for (const auto& [release, medium] : fits) {
            const MbReleaseRow row = ReleaseRow(*release, medium);
            out.rows.push_back({row.title, row.artist, row.category, release->id, row.country, row.date, row.format});
        }
        const auto pick = chooser ? chooser->Choose(out.rows) : std::nullopt;
        // No chooser, no choice and an index past the end all count as Cancelled; out.rows stays
        // filled for the caller.
        if (!pick || *pick >= fits.size()) {
            out.end = MbEnd::Cancelled;
            return out;
        }
        chosen = *pick;
    }
    out.end = MbEnd::Found;
    out.release = *fits[chosen].first;
    out.medium = fits[chosen].second;
    out.rows.clear();
    return out;
}

std::optional<QByteArray> MusicBrainzClient::FetchCover(const std::string& releaseId, qint64 maxBytes) {
    // The id goes into the address: only the service's own form of one.
    if (m_config.coverServer.empty() || !IsMusicBrainzId(releaseId))
        return std::nullopt;
    const HttpResult r = Fetch(CoverUrl(m_config.coverServer, releaseId), "image/jpeg");
    // A missing cover (404) ends like any other failure. A body of exactly maxBytes still passes.
    if (r.error != HttpResult::Error::None || r.status != 200 || r.body.size() > maxBytes || !LooksLikeJpeg(r.body))
        return std::nullopt;
    return r.body;
}

} // namespace dm
