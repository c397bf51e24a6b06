// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_writer.h"

#include "core/disc_id.h"
#include "core/sjis.h"
#include "core/text_rules.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_text.h"

#include <algorithm>

namespace dm {

namespace {

// A field's text for a record line. A line break (CR LF, LF or a lone CR)
// becomes LF and a tab stays, both escaped on the wire; any other control
// byte or DEL (a damaged or crafted file) becomes a blank, since a server
// rejects a record holding one. None is ever a Shift-JIS trail byte.
std::string OneLine(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r') {
            s.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (c == '\n' || c == '\t') {
            s.push_back(char(c));
        } else {
            s.push_back(c < 0x20 || c == 0x7F ? ' ' : char(c));
        }
    }
    return s;
}

// Keyword lines carry a value after their "="; comment lines do not.
std::size_t ValueStart(std::string_view line) {
    if (line.empty() || line.front() == '#')
        return std::string_view::npos;
    const std::size_t eq = line.find('=');
    return eq == std::string_view::npos ? eq : eq + 1;
}

std::string FirstBytes(std::string_view text, std::size_t n) {
    return std::string(text.substr(0, std::min(n, text.size())));
}

} // namespace

long long RoundHalfEvenDiv(long long n, long long d) {
    long long q = n / d;
    long long r = n % d;
    if (r < 0) { // floor division for negative values
        r += d;
        q -= 1;
    }
    if (2 * r > d || (2 * r == d && (q & 1) != 0))
        ++q;
    return q;
}

std::vector<std::string> XmcdRecordLines(const AlbumRecord& album, const TrackList& tracks) {
    const std::size_t count = std::min<std::size_t>(std::size_t(TrackCountOf(album)), tracks.size());
    const bool japanese = album.Foreign == 0;
    std::vector<std::string> lines;
    lines.reserve(16 + 3 * count);

    lines.push_back("# xmcd CD database file");
    lines.push_back("#");
    lines.push_back("# Track frame offsets:");
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back("# " + std::to_string(int32_t(tracks[i].StartFrame)));
    lines.push_back("#");
    // The servers' disc length: the lead-out frame in whole seconds, the
    // lead-in included.
    const auto leadOut = AlbumLeadOutFrame(album, tracks);
    const long long seconds = leadOut ? *leadOut / 75 : RoundHalfEvenDiv(album.TotalLength, 1000);
    lines.push_back("# Disc length: " + std::to_string(seconds) + " seconds");
    lines.push_back("#");
    lines.push_back("# Revision: 1");
    lines.push_back("# Submitted via: DiscMind 1.50a");
    lines.push_back("#");
    // Keyed as every server and client of today keys the disc; DiscID
    // stays the collection's own key.
    const auto standard = StandardDiscID(album, tracks);
    lines.push_back("DISCID=" + StandardDiscIdText(standard ? *standard : uint32_t(album.DiscID)));
    lines.push_back(FitLine("DTITLE=" + NormalizeArtist(OneLine(album.Artist.View())) + " / " +
                            FoldToAscii(OneLine(album.Title.View()))));
    lines.push_back(FitLine("DYEAR=" + FoldToAscii(OneLine(album.ReleaseYear.View()))));
    // The album's own category, which the eleven of the write command
    // cannot tell (ﾎﾟｯﾌﾟｽ, 演歌 ...), read back by DGENRE.
    lines.push_back(FitLine("DGENRE=" + OneLine(album.Category.View())));
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(FitLine("TTITLE" + std::to_string(i) + "=" + FoldToAscii(OneLine(tracks[i].Title.View()))));
    if (japanese) {
        lines.push_back("EXTD=@$@" + OneLine(album.TitleReading.View()) + "@$@" + OneLine(album.ArtistReading.View()) +
                        "@$@");
        lines.push_back("EXTD=$$" + FirstBytes(FoldToAscii(OneLine(album.Url.View())), 60) + "$$");
    }
    lines.push_back(FitLine("EXTD=" + FirstBytes(FoldToAscii(OneLine(album.Remarks.View())), 62)));
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(FitLine("EXTT" + std::to_string(i) + "=" +
                                FirstBytes(FoldToAscii(OneLine(tracks[i].SubArtist.View())), 62)));
    lines.push_back("PLAYORDER=");
    lines.push_back(".");
    return lines;
}

std::string XmcdWireLine(const std::string& line, int protoLevel) {
    const std::size_t valueAt = ValueStart(line);
    const std::string head = line.substr(0, std::min(valueAt, line.size()));
    const std::string value = valueAt == std::string::npos ? std::string() : line.substr(valueAt);
    auto wire = [&](const std::string& s) { return protoLevel >= 6 ? SjisToUtf8(s) : SjisToEuc(s); };
    std::string out = wire(head);
    for (const char c : wire(value)) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out.push_back(c); break;
        }
    }
    return out;
}

std::string XmcdWireText(const std::vector<std::string>& lines, int protoLevel) {
    std::string out;
    for (const auto& line : lines) {
        out += XmcdWireLine(line, protoLevel);
        out.push_back('\n');
    }
    return out;
}

} // namespace dm
