// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the album editor talks to, passed in by whoever opens it.
#include "collection/editor/title_check.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace dm {

class MessageBox;
class EditorHost;
class DiscLookup;
class AlbumSender;

// True when the DTITLE line of this artist and title would be shortened on
// the way to the server.
using TitleCutCheck = std::function<bool(std::string_view artist, std::string_view title)>;

struct EditorEnv {
    MessageBox* msg = nullptr;
    EditorHost* host = nullptr; // the player
    DiscLookup* lookup = nullptr; // the server lookup of the disc in the drive
    AlbumSender* sender = nullptr; // the submission
    std::string collectionFolder; // ends in "/"
    TitleCutCheck titleWouldBeCut = DtitleWouldBeCut;
    // The settings `Mail1` and `Mail2`, read when a send starts.
    std::function<std::pair<std::string, std::string>()> mailAddresses;
    // Kept equal to the editor's modified flag, for the shutdown question
    // (the application's `editorModified`); may be null.
    bool* modifiedFlag = nullptr;
    // Shows the help page of a topic (410 Japanese, 415 Western); may be empty.
    std::function<void(int topic)> showHelp;
    // The reading proposed for a title or an artist (Shift-JIS in, field
    // bytes out: half-width katakana of at most 8 characters); may be empty.
    std::function<std::string(std::string_view sjis)> proposeReading;
    // The same for an artist with the name it has in Latin letters
    // elsewhere (UTF-8: the disc's English CD-Text); may be empty, then
    // proposeReading serves.
    std::function<std::string(std::string_view sjis, std::string_view latinUtf8)> proposeArtistReading;
};

} // namespace dm
