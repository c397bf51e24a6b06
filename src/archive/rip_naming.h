// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a rip's files: a pattern of folders and a file name with
// fields in braces, expanded for one track. Each field's text is made safe
// for a file name (no "/", no control characters, none of \ : * ? " < > |
// which other systems' file systems refuse), and each part of the path is
// cut to the file system's 255 bytes without splitting a UTF-8 character,
// keeping its extension.
#include "config/settings.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace dm {

// Fields: {artist} the album artist, {trackartist} the track's artist,
// {album}, {title}, {nn} the two-digit track number, {year}, {genre}.
inline constexpr const char* kDefaultNamePattern = kDefaultRipNamePattern;
inline constexpr std::size_t kMaxNameBytes = 255;

struct NameFields {
    std::string artist;
    std::string trackArtist;
    std::string album;
    std::string title;
    std::string year;
    std::string genre;
    int track = 0;
};

// The path relative to the music folder, parts joined by "/"; never
// absolute, never with "." or ".." parts, never with an empty part.
std::string ExpandNamePattern(std::string_view pattern, const NameFields& fields);

// `text` made safe as (part of) one file name; "_" when nothing is left.
std::string SafeNamePart(std::string_view text);

// At most `maxBytes` of UTF-8 `text`, cut before a character that would
// not fit whole.
std::string CutUtf8(std::string_view text, std::size_t maxBytes);

// A file name cut to kMaxNameBytes, its extension (up to 8 bytes after the
// last ".") kept.
std::string FitFileName(std::string_view name);

} // namespace dm
