// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/export/album_writer.h"

#include "collection/export/csv_writer.h"
#include "collection/export/fixed_field.h"

namespace dm {

namespace {
// Builds one album's export in memory, heading first and then one CR LF line per row in the order
// given. The text form joins the fields itself and sizes only the song title; the CSV form passes
// every line to AppendCsvLine.
constexpr std::size_t kSongTitleWidth = 48;
}

std::string AlbumText(std::string_view title, std::string_view artist, const std::vector<TrackRow>& rows) {
    std::string out = "[";
    out.append(title).append("/").append(artist).append("]\r\n\r\n");
    for (const auto& row : rows) {
        out.append(row.number).push_back(' ');
        // A 10-byte title gets 38 blanks and a 50-byte one loses its last 2 bytes, so lengths line
        // up under each other while the numbers are equally long.
        AppendFixedField(out, row.title, kSongTitleWidth);
        out.push_back(' ');
        out.append(row.length).push_back(' ');
        out.append(row.subArtist).append("\r\n");
    }
    return out;
}

std::string AlbumCsv(std::string_view title, std::string_view artist, const std::vector<TrackRow>& rows) {
    std::string out;
    AppendCsvLine(out, {title});
    AppendCsvLine(out, {artist});
    for (const auto& row : rows)
        AppendCsvLine(out, {row.number, row.title, row.length, row.subArtist});
    return out;
}

} // namespace dm
