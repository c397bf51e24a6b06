// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive/rip_log.h"

#include <cstdio>
#include <ctime>

namespace dm {

// Renders a finished rip as text: MakeRipLog writes a header on the disc and settings, a block for
// each stored track and the summary, with Hex8 giving checksums as eight zero-padded digits. It
// only formats what it is given, so the verdicts and database text must already be in the outcome.
std::string Hex8(uint32_t v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%08X", v);
    return buf;
}

std::string MakeRipLog(const RipLogInput& in, const RipAlbum& album, const RipOutcome& o) {
    std::string s = "DiscMind rip log\n";
    // Stays empty, leaving a bare "Date: " line, if the time cannot be converted.
    char when[40] = "";
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (gmtime_r(&now, &tm))
        std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    s += std::string("Date: ") + when + "\n";
    s += "Read from: " + in.source + "\n";
    s += "Read mode: " + in.mode + "\n";
    // Negative numbers bring their own sign, so only a plus is added: "+6", "0", "-12".
    s += "Read offset: " + std::string(in.readOffset > 0 ? "+" : "") + std::to_string(in.readOffset) + " samples\n";
    s += "FLAC level: " + std::to_string(in.flacLevel) + "\n";
    s += "Album: " + album.artist + " / " + album.title + (album.known ? "" : " (not in the collection)") + "\n";
    if (!album.discId.empty())
        s += "Disc ID: " + album.discId + "\n";
    if (o.ids)
        s += "AccurateRip disc: " + o.ids->Text() + "\n";
    s += "AccurateRip database: " + o.databaseText + "\n";
    for (const RipTrackResult& t : o.tracks) {
        char head[32];
        std::snprintf(head, sizeof head, "\nTrack %02d\n", t.number);
        s += head;
        s += "  File: " + (t.written ? t.file : "(none)") + "\n";
        s += "  Copy CRC: " + Hex8(t.crc) + "\n";
        s += "  Read errors: " +
            (t.damagedSectors == 0 ? std::string("none") : std::to_string(t.damagedSectors) + " sectors not mended") +
            "\n";
        // The hidden track has no checksums to compare, so these lines would show only zeros.
        if (t.number > 0) {
            s += "  AccurateRip v1: " + Hex8(t.arV1) + "\n";
            s += "  AccurateRip v2: " + Hex8(t.arV2) + "\n";
            s += "  AccurateRip: " + VerdictText(t.verdict) + "\n";
        }
        if (!t.error.empty())
            s += "  Error: " + t.error + "\n";
        s += std::string("  Status: ") + (t.Good() ? "copy OK" : "not a good copy") + "\n";
    }
    s += "\nSummary: " + o.SummaryLine() + "\n";
    return s;
}

} // namespace dm
