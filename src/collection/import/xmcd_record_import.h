// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Album records from xmcd record files (the files of a CDDB database dump
// or a backup): the table of contents from the record's frame offsets and
// disc length, the texts converted to Shift-JIS.
#include "core/disc_id.h"
#include "core/records.h"

#include <optional>
#include <string>
#include <string_view>

namespace dm {

struct ImportedAlbum {
    AlbumRecord album;
    TrackList tracks;
    TocLengths lengths{};
};

// A category code a record may carry: one of the Japanese codes or of
// the dump's eleven Western categories.
bool IsRecordCategoryCode(std::string_view code);

// The category code of a record file from its folder ("jpops/7a0a1b0a"):
// a Japanese code or one of the dump's Western categories, else "misc".
std::string CategoryCodeOf(const std::string& path);

// The album of one record file. `code` is its category code: Japanese
// albums for the Japanese codes, Western otherwise. Texts in UTF-8 are
// taken as such; other bytes are EUC-JP for Japanese albums and Latin-1
// otherwise. nullopt, with `error` set, when the offsets or the disc
// length are missing or make no table of contents.
std::optional<ImportedAlbum> ImportXmcdRecord(std::string_view bytes, std::string_view code, std::string* error);

} // namespace dm
