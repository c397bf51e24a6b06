// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/format/xmcd_writer.h"

#include "core/disc_id.h"
#include "core/text_rules.h"
#include "online/format/wire_encoding.h"
#include "online/format/xmcd_text.h"

#include <algorithm>

namespace dm {

namespace {

// A stored field with a control byte (a damaged or crafted file) goes out
// with a blank in its place: CR or LF would break the record into lines
// the server reads as keywords or its end, and a server rejects a record
// with any other control byte or DEL. Neither is ever a Shift-JIS trail byte.
std::string OneLine(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return s;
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
    lines.push_back("# Disc length: " + std::to_string(RoundHalfEvenDiv(album.TotalLength, 1000)) + " seconds");
    lines.push_back("#");
    lines.push_back("# Revision: 1");
    lines.push_back("# Submitted via: DiscMind 1.50a");
    lines.push_back("#");
    lines.push_back("DISCID=" + DiscIdText(album.DiscID));
    lines.push_back(FitLine("DTITLE=" + NormalizeArtist(OneLine(album.Artist.View())) + " / " +
                            FoldToAscii(OneLine(album.Title.View()))));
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

std::string XmcdWireText(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += SjisToEuc(line);
        out.push_back('\n');
    }
    return out;
}

} // namespace dm
