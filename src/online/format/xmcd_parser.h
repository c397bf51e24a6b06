// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the xmcd record of a `cddb read` reply into the album records.
#include "core/records.h"

#include <string>
#include <string_view>

namespace dm {

enum class XmcdLineKind { Comment, Title, TrackTitle, TrackExtra, DiscExtra, Ignored };

// Case-sensitive classification of one record line.
XmcdLineKind ClassifyXmcdLine(std::string_view line);

// Artist and title parts of a DTITLE value ("Artist / Title"), split at
// the first " / "; each part trimmed and cut to 64 bytes.
struct DtitleParts {
    std::string artist;
    std::string title;
    bool ignored = false; // a bare "/"
};
DtitleParts SplitDtitle(std::string_view value);

// Fills the album and its tracks from a reply text that went through
// EucToSjis (lines end in CR LF). False, with nothing changed, unless the
// reply begins with 210. Track numbers outside the album are ignored. A
// field continued over several lines (DTITLE, TTITLEn, EXTTn, plain EXTD)
// is the pieces joined in order, then trimmed, cut and split.
bool ParseXmcdRecord(std::string_view reply, AlbumRecord& album, TrackList& tracks);

// Completes an album read from the server from the category code of the
// query reply: category, Foreign, and for a Western album its readings
// and an empty web address.
void CompleteAlbumFromCategory(AlbumRecord& album, std::string_view code);

} // namespace dm
