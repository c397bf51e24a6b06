// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/track_rows_payload.h"

namespace dm {
namespace {

// Turns track rows into one byte string and back. Encoding appends four length-prefixed fields per
// row behind the header; decoding walks the same bytes with a position that GetField moves on, and
// the first field that does not parse ends it, so a caller gets all the rows or nothing. The bytes
// carry no field names, so both directions must use the same field order.
constexpr std::string_view kHeader = "DMTR1\n";

void PutField(std::string& out, const std::string& field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

// Reads one field at `pos`, moving past it.
std::optional<std::string> GetField(std::string_view bytes, std::size_t& pos) {
    std::size_t n = 0, digits = 0;
    // One way to write each count: no leading zeros.
    if (pos + 1 < bytes.size() && bytes[pos] == '0' && bytes[pos + 1] != ':')
        return std::nullopt;
    while (pos < bytes.size() && bytes[pos] >= '0' && bytes[pos] <= '9') {
        n = n * 10 + std::size_t(bytes[pos] - '0');
        ++pos;
        // Checked after each digit, so a long run of digits cannot overflow n: 255 passes, 256
        // stops here.
        if (++digits > 3 || n > kMaxPayloadField)
            return std::nullopt;
    }
    if (digits == 0 || pos >= bytes.size() || bytes[pos] != ':')
        return std::nullopt;
    ++pos;
    // Subtracting keeps the comparison from wrapping, as pos is at most the size here.
    if (bytes.size() - pos < n)
        return std::nullopt;
    std::string field(bytes.substr(pos, n));
    pos += n;
    return field;
}

} // namespace

std::string EncodeTrackRows(const std::vector<TrackRow>& rows) {
    std::string out(kHeader);
    for (const auto& r : rows) {
        PutField(out, r.title);
        PutField(out, r.number);
        PutField(out, r.length);
        PutField(out, r.subArtist);
    }
    return out;
}

std::optional<std::vector<TrackRow>> DecodeTrackRows(std::string_view bytes) {
    if (bytes.substr(0, kHeader.size()) != kHeader)
        return std::nullopt;
    std::size_t pos = kHeader.size();
    std::vector<TrackRow> rows;
    // The header alone is a valid payload and gives an empty list, not nothing.
    while (pos < bytes.size()) {
        if (rows.size() >= kMaxPayloadRows)
            return std::nullopt;
        TrackRow r;
        for (std::string* f : {&r.title, &r.number, &r.length, &r.subArtist}) {
            auto v = GetField(bytes, pos);
            if (!v)
                return std::nullopt;
            *f = std::move(*v);
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace dm
