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

// The escapes "\n", "\t" and "\\" of a record value decoded, reading the
// text character by character so the second byte of "ソ" or "表" (0x5C)
// is never taken for a backslash. With `oneLine` a line break or tab
// becomes a blank (titles are one line everywhere they are shown).
std::string DecodeXmcdEscapes(std::string_view sjis, bool oneLine);

// What a record says beyond the album's own fields.
struct XmcdExtras {
    std::string genre; // DGENRE, trimmed (Shift-JIS)
    std::string year; // DYEAR, trimmed
};

// Fills the album and its tracks from a reply text that went through
// EucToSjis (lines end in CR LF). False, with nothing changed, unless the
// reply begins with 210. Track numbers outside the album are ignored. A
// field continued over several lines (DTITLE, TTITLEn, EXTTn, plain EXTD)
// is the pieces joined in order, then its escapes decoded, then trimmed,
// cut and split. A DYEAR becomes the release year.
bool ParseXmcdRecord(std::string_view reply, AlbumRecord& album, TrackList& tracks, XmcdExtras* extras = nullptr);

// Completes an album read from the server (or a record file) from the
// category code it was filed under and the record's DGENRE. A Japanese
// code gives its display name and a Japanese album. Under any other code
// the album is Western, its category the DGENRE when that names a Western
// one of ours, else the code; except that under a standard category an
// album whose title, artist or track titles hold Japanese characters
// stays Japanese: its category the DGENRE when that names a Japanese one
// of ours, else "その他", and its readings left empty for the reading
// proposer. A Western album gets the readings of a saved Western album
// and an empty web address.
void CompleteAlbumFromCategory(AlbumRecord& album, const TrackList& tracks, std::string_view code,
                               std::string_view genre);

} // namespace dm
