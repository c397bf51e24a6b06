// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_job.h"

#include "archive/ar_checksum.h"
#include "archive/crc32.h"
#include "archive/cue_sheet.h"
#include "archive/flac_writer.h"
#include "archive/output_file.h"
#include "archive/rip_log.h"
#include "archive/rip_naming.h"
#include "core/file_io.h"
#include "device/cd_time.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace dm {
namespace {

// Copies a disc's audio into FLAC files, one span of samples after another, then has the copies
// judged and writes a cue sheet and a log beside them. Plan turns the disc layout into spans; Run
// hands each to RipSpan, which reads, checksums and encodes it and fills one RipTrackResult. Those
// results feed the verdicts, the cue sheet, the log, ExitCode and SummaryLine, so the verdicts
// must be set before the log is made. Positions are absolute samples from frame 0; the read offset
// is added only inside RipSpan.
constexpr int kChunkSectors = 75; // one second of audio per read
constexpr int64_t kSamplesPerSecond = 44100;

// Rounds toward minus infinity, where plain division rounds toward zero: -1 over 588 gives -1, not
// 0. The sample skip derived from the result therefore stays non-negative even when a negative
// offset moves a position below frame 0. `b` must be positive.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

enum class SpanEnd { Done, Silent, Cancelled, Failed };

} // namespace

RipJob::RipJob(SecureReader& reader, RipAlbum album, RipOptions options, ArLookup* lookup)
    : m_reader(reader), m_album(std::move(album)), m_options(std::move(options)), m_lookup(lookup) {}

// Spans come out in disc order, the hidden one first. An empty result means the disc has no audio
// track that starts before the layout's audio end.
std::vector<RipJob::Span> RipJob::Plan() const {
    const DiscLayout& layout = m_reader.Layout();
    const int64_t audioEnd = layout.AudioEnd();
    std::vector<int> audio;
    for (int i = 0; i < layout.TrackCount(); ++i)
        if (layout.tracks[std::size_t(i)].audio && layout.tracks[std::size_t(i)].frame < audioEnd)
            audio.push_back(i);
    std::vector<Span> spans;
    if (audio.empty())
        return spans;
    const DiscLayout::Track& first = layout.tracks[std::size_t(audio.front())];
    // Audio hidden in track 1's pre-gap: only on request, and never part of
    // a checksum.
    if (m_options.hiddenTrack && audio.front() == 0 && first.frame > kLeadInFrames)
        spans.push_back(
            {0, int64_t(kLeadInFrames) * kSamplesPerFrame, first.frame * kSamplesPerFrame, false, false, -1});
    for (std::size_t k = 0; k < audio.size(); ++k) {
        const int i = audio[k];
        // The last track has no successor, so the lead-out bounds it instead.
        const int64_t next = i + 1 < layout.TrackCount() ? layout.tracks[std::size_t(i + 1)].frame : layout.leadOut;
        // The nearest of three bounds wins, so a span runs neither into the next track nor past
        // the audio.
        const int64_t end = std::min({next, layout.RunEnd(i), audioEnd});
        // The checksum position counts audio tracks only, while the number is the disc's own: with
        // data in track 1 and music from track 2, track 2 gets position 0.
        spans.push_back({i + 1, layout.tracks[std::size_t(i)].frame * kSamplesPerFrame, end * kSamplesPerFrame, k == 0,
                         k + 1 == audio.size(), int(k)});
    }
    return spans;
}

// Built from the same Plan as Run uses. A hidden track listed here can still be missing from Run's
// results if it proves silent.
std::vector<int> RipJob::PlannedTracks() const {
    std::vector<int> out;
    for (const Span& s : Plan())
        out.push_back(s.number);
    return out;
}

// The file name comes wholly from the pattern; nothing, not even an extension, is appended here.
std::string RipJob::TrackPath(int number) const {
    NameFields f;
    f.artist = m_album.artist;
    f.trackArtist = m_album.TrackArtist(number);
    f.album = m_album.title;
    // Number 0 must not reach TrackTitle, whose titles are kept for 1-based tracks.
    f.title = number == 0 ? std::string("Hidden Track") : m_album.TrackTitle(number);
    f.year = m_album.year;
    f.genre = m_album.genre;
    f.track = number;
    const std::string pattern = m_options.namePattern.empty() ? kDefaultNamePattern : m_options.namePattern;
    return m_options.musicFolder + ExpandNamePattern(pattern, f);
}

// Everything goes into an uncommitted output file that takes its final path only after the encoder
// has finished, so each early return leaves `r.written` false. False stops the whole rip; damaged
// sectors alone do not, they are only counted in `r`.
bool RipJob::RipSpan(const Span& s, RipTrackResult& r, const std::function<void(int64_t)>& advanced,
                     const std::atomic<bool>& cancel) {
    // Returns through `r.error` / the flags below; the bool says "go on".
    const DiscLayout& layout = m_reader.Layout();
    const int64_t audioEnd = layout.AudioEnd();
    r.number = s.number;
    r.frames = s.to - s.from;
    const std::string path = TrackPath(s.number);
    const std::string folder = fileio::FolderOf(path);
    OutputFile out;
    if (!MakeFolders(folder, r.error) || !out.Create(folder, r.error))
        return false;
    FlacWriter flac;
    // The number of the last music track: a data track after the music
    // (an enhanced CD) is no track a player shows.
    int trackTotal = 0;
    for (int i = 0; i < layout.TrackCount(); ++i)
        if (layout.tracks[std::size_t(i)].audio && layout.tracks[std::size_t(i)].frame < layout.AudioEnd())
            trackTotal = i + 1;
    const VorbisFields tags = TrackTags(m_album, s.number, trackTotal, s.number > 0 ? m_reader.Isrc(s.number) : "");
    // The encoder is told the sample count in advance; the loop below delivers exactly that many,
    // since silence stands in for what is not read.
    if (!flac.Open(out.Fd(), m_options.flacLevel, uint64_t(r.frames), tags,
                   m_album.picture ? &*m_album.picture : nullptr, r.error))
        return false;
    ArChecksum ar(r.frames, s.arFirst, s.arLast);
    uint32_t crc = 0;
    bool sound = false;
    std::vector<uint8_t> sectors(std::size_t(kChunkSectors) * kBytesPerFrame);
    const auto readable = [&layout, audioEnd](int64_t frame) {
        if (frame < kLeadInFrames || frame >= audioEnd)
            return false;
        // Before track 1 lies its pre-gap (a hidden track when it holds sound).
        const int t = std::max(0, layout.TrackAt(frame));
        return layout.tracks[std::size_t(t)].audio;
    };
    // The drive's sample x holds the disc's sample x - offset.
    int64_t at = s.from + m_options.readOffset;
    // Both ends move by the same offset, so the span keeps its length and only the place it is
    // read from changes.
    const int64_t end = s.to + m_options.readOffset;
    while (at < end) {
        // Checked once per chunk, so a cancel waits for the read in progress.
        if (cancel.load(std::memory_order_relaxed)) {
            r.error = "cancelled";
            return false;
        }
        const int64_t firstFrame = FloorDiv(at, kSamplesPerFrame);
        // Samples to drop at the head of the first sector when the offset is no whole number of
        // frames. With offset 6 and a span from sample 88200, reading starts at 88206: frame 150,
        // skip 6.
        const int64_t skip = at - firstFrame * kSamplesPerFrame;
        // Subtracting the skip makes the chunk end on a frame boundary: skip 6 leaves 44094
        // samples, so the next chunk starts at frame 225 with skip 0 and no sector is read twice
        // within the span.
        const int64_t want = std::min<int64_t>(end - at, int64_t(kChunkSectors) * kSamplesPerFrame - skip);
        const int count = int((skip + want + kSamplesPerFrame - 1) / kSamplesPerFrame);
        // The buffer is reused, so without this a sector that is not read would repeat the
        // previous chunk's audio.
        std::fill(sectors.begin(), sectors.begin() + std::ptrdiff_t(count) * kBytesPerFrame, uint8_t(0));
        // Runs of readable sectors in one request; the rest (lead-in,
        // past the audio, a data track) stays silent.
        for (int i = 0; i < count;) {
            if (!readable(firstFrame + i)) {
                ++i;
                continue;
            }
            int n = 1;
            while (i + n < count && readable(firstFrame + i + n))
                ++n;
            // The reader counts sectors from the end of the lead-in, the layout's frames from
            // before it.
            const auto lsn = int32_t(firstFrame + i - kLeadInFrames);
            // Damage is added before the success test, so a failed read still reports it.
            const SecureRead got = m_reader.Read(lsn, n, sectors.data() + std::size_t(i) * kBytesPerFrame);
            r.damagedSectors += got.damagedSectors;
            if (!got.ok) {
                r.error = "sector " + std::to_string(lsn) + " cannot be read";
                return false;
            }
            i += n;
        }
        // A sample is four bytes: two channels of 16 bits.
        const uint8_t* pcm = sectors.data() + skip * 4;
        const std::size_t bytes = std::size_t(want) * 4;
        // The CRC, the checksums and the encoder all get this same offset-corrected stretch, so
        // the figures describe what is in the file.
        crc = Crc32Update(crc, pcm, bytes);
        ar.Add(pcm, std::size_t(want));
        // One non-zero byte is enough; later chunks are then not scanned.
        if (!sound)
            sound = std::any_of(pcm, pcm + bytes, [](uint8_t b) { return b != 0; });
        if (!flac.Write(pcm, std::size_t(want))) {
            // Finishing here is a way to collect the encoder's own reason; the general text serves
            // only if it gives none.
            flac.Finish(r.error);
            if (r.error.empty())
                r.error = "the FLAC encoder failed";
            return false;
        }
        at += want;
        advanced(want);
    }
    // Must come before the commit, so that an incomplete FLAC stream never gets the final name.
    if (!flac.Finish(r.error))
        return false;
    r.crc = crc;
    // The hidden track has position -1 and keeps zero checksums.
    if (s.arPosition >= 0) {
        r.arV1 = ar.V1();
        r.arV2 = ar.V2();
    }
    // Silence is known only once the whole span has been read. Returning without a commit drops
    // the file, and Run recognises this exact error text and leaves the track out.
    if (s.number == 0 && !sound) {
        r.error = "silent";
        return true; // a silent pre-gap is no hidden track: nothing is kept
    }
    if (!out.Commit(path, r.error))
        return false;
    r.file = path;
    r.written = true;
    return true;
}

// Rips the spans in order, then asks the database, sets the verdicts and writes the cue sheet and
// log. A read failure ends only the ripping: the later steps still run for the tracks gathered so
// far.
RipOutcome RipJob::Run(const RipProgressFn& progress, const std::atomic<bool>& cancel) {
    RipOutcome o;
    const DiscLayout& layout = m_reader.Layout();
    o.ids = ComputeArDiscIds(layout);
    const std::vector<Span> spans = Plan();
    if (spans.empty()) {
        o.end = RipEnd::ReadFailed;
        o.error = "the disc has no music";
        return o;
    }
    int64_t total = 0;
    for (const Span& s : spans)
        total += s.to - s.from;
    const auto started = std::chrono::steady_clock::now();
    auto lastReport = started - std::chrono::seconds(1);
    int64_t done = 0;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const Span& s = spans[k];
        int64_t inTrack = 0;
        const auto report = [&](bool force) {
            const auto now = std::chrono::steady_clock::now();
            // At most one report per 100 ms unless forced, however quickly chunks arrive.
            if (!progress || (!force && now - lastReport < std::chrono::milliseconds(100)))
                return;
            lastReport = now;
            RipProgress p;
            p.track = s.number;
            p.trackIndex = int(k);
            p.trackCount = int(spans.size());
            // The floor of 1 avoids a division by zero on an empty span.
            p.trackFraction = double(inTrack) / double(std::max<int64_t>(1, s.to - s.from));
            p.totalFraction = double(done) / double(std::max<int64_t>(1, total));
            const double elapsed = std::chrono::duration<double>(now - started).count();
            const double audioSeconds = double(done) / kSamplesPerSecond;
            p.speed = elapsed > 0 ? audioSeconds / elapsed : 0;
            // The average speed so far is projected onto the rest: 600 of 3000 audio seconds done
            // in 60 s is speed 10, which leaves 2400 / 10 = 240 s.
            p.secondsLeft = p.speed > 0 ? double(total - done) / kSamplesPerSecond / p.speed : 0;
            progress(p);
        };
        // Forced, so that a new track shows at once even right after a report.
        report(true);
        RipTrackResult r;
        const bool goOn = RipSpan(
            s, r,
            [&](int64_t n) {
                inTrack += n;
                done += n;
                report(false);
            },
            cancel);
        // Tested before the result is stored, so the track in hand when the cancel is seen is
        // neither listed nor passed to the callback.
        if (cancel.load()) {
            o.end = RipEnd::Cancelled;
            break;
        }
        if (r.number == 0 && r.error == "silent")
            continue;
        // A track that failed is stored too, and the callback gets it, with its reason in `error`.
        o.tracks.push_back(r);
        if (m_trackDone)
            m_trackDone(r);
        if (!goOn) {
            o.end = RipEnd::ReadFailed;
            break;
        }
    }
    // A cancelled rip asks no database and writes no cue sheet or log; files already committed
    // stay.
    if (o.end == RipEnd::Cancelled)
        return o;

    // Three states matter: no value means unchecked, an empty list means the database does not
    // hold the disc, and a filled list is compared with the checksums.
    std::optional<std::vector<DbarResponse>> responses;
    if (!o.ids) {
        o.databaseText = "not checked (no audio tracks)";
    } else if (!m_lookup) {
        o.databaseText = "not checked (no database address)";
    } else {
        const ArAnswer answer = m_lookup->Fetch(o.ids->Path());
        switch (answer.kind) {
        case ArAnswer::Kind::Found: {
            std::string error;
            responses = ParseDbar(answer.bytes, &*o.ids, error);
            o.databaseText = responses ? "found, " + std::to_string(responses->size()) + " response(s)"
                                       : "not checked (the answer is unusable: " + error + ")";
            break;
        }
        case ArAnswer::Kind::Missing:
            responses.emplace(); // known to hold nothing for the disc
            o.databaseText = "the disc is not in the database";
            break;
        case ArAnswer::Kind::Unreachable: o.databaseText = "not checked (" + answer.reason + ")"; break;
        }
    }
    for (std::size_t k = 0; k < o.tracks.size(); ++k) {
        RipTrackResult& r = o.tracks[k];
        // Matched by number, not index, because a silent hidden track has a span but no result.
        const auto span =
            std::find_if(spans.begin(), spans.end(), [&r](const Span& s) { return s.number == r.number; });
        if (span != spans.end() && span->arPosition >= 0)
            r.verdict = VerifyTrack(responses ? &*responses : nullptr, span->arPosition, r.arV1, r.arV2);
    }

    // The first file in place decides the folder for the cue sheet and log; with none written
    // there is nothing to describe.
    const auto firstWritten =
        std::find_if(o.tracks.begin(), o.tracks.end(), [](const RipTrackResult& r) { return r.written; });
    if (firstWritten == o.tracks.end())
        return o;
    o.albumFolder = fileio::FolderOf(firstWritten->file);
    const std::string stem = SafeNamePart(m_album.title);
    // Fitted again because the added extension can push a stem of full length over the limit.
    o.cuePath = o.albumFolder + FitFileName(stem + ".cue");
    o.logPath = o.albumFolder + FitFileName(stem + ".log");
    std::string error;
    // A failure here clears the path but does not keep the log from being written.
    if (!WriteOutputFile(o.cuePath, MakeCueSheet(m_album, m_reader, o.tracks, o.albumFolder), error)) {
        o.error = error;
        o.cuePath.clear();
    }
    RipLogInput log{m_reader.SourceText(), m_reader.ModeText(), m_options.readOffset, m_options.flacLevel};
    if (!WriteOutputFile(o.logPath, MakeRipLog(log, m_album, o), error)) {
        o.error = error;
        o.logPath.clear();
    }
    return o;
}

// The loop does not stop at the first inaccurate track, since a later bad copy must still turn the
// result into 3.
int RipOutcome::ExitCode() const {
    if (end != RipEnd::Finished)
        return 3;
    bool notAccurate = false;
    for (const RipTrackResult& t : tracks) {
        if (!t.Good())
            return 3;
        notAccurate = notAccurate || t.verdict.status == ArStatus::NotAccurate;
    }
    return notAccurate ? 1 : 0;
}

std::string RipOutcome::SummaryLine() const {
    if (end == RipEnd::Cancelled)
        return "cancelled";
    // Indexed by the numeric value of ArStatus, as `words` is below; the enum's order and both
    // arrays have to change together.
    int counts[4] = {0, 0, 0, 0};
    int damaged = 0;
    int audio = 0;
    for (const RipTrackResult& t : tracks) {
        // The hidden track has no database verdict, so it is left out of the counts.
        if (t.number == 0)
            continue;
        ++audio;
        ++counts[int(t.verdict.status)];
        damaged += t.Good() ? 0 : 1;
    }
    std::string s = std::to_string(audio) + (audio == 1 ? " track: " : " tracks: ");
    const char* words[4] = {"accurate", "not accurate", "not in the database", "not checked"};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        if (counts[i] == 0)
            continue;
        s += std::string(any ? ", " : "") + std::to_string(counts[i]) + " " + words[i];
        any = true;
    }
    if (damaged > 0)
        s += "; " + std::to_string(damaged) + " with read or write errors (not a good copy)";
    // Without an overall error the last result supplies the reason, as Run stops right after
    // storing the track that failed.
    if (end == RipEnd::ReadFailed)
        s += "; the rip stopped: " + (error.empty() && !tracks.empty() ? tracks.back().error : error);
    return s;
}

} // namespace dm
