// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the album property windows need of the program, passed in by the
// application. An empty hook leaves its command disabled.
#include "core/records.h"
#include "desktop/message_box.h"
#include "player/program_state.h"

#include <functional>
#include <string>

class QWidget;

namespace dm {

class ThumbSequencer;

struct AlbumPropertiesEnv {
    ProgramState& state;
    MessageBox& messages;
    // The player's thumbnail playback; none: the play commands stay off.
    ThumbSequencer* sequencer = nullptr;
    // The player is making sound thumbnails (play mode Thumb).
    std::function<bool()> makingThumbnail;
    // Label printing with tag 0 (cassette, all tracks), 1 (cassette,
    // empty), 2 (MD, all tracks) or 3 (MD, empty).
    std::function<void(int tag, const AlbumRecord& album, const TrackList& tracks)> openLabel;
    // The label print window exists (both print entries are off then).
    std::function<bool()> labelWindowExists;
    // "全部閉じる" beyond the property windows: the result window, the list,
    // the search dialog, the editor, the lyrics and the label window.
    std::function<void()> closeOtherWindows;
    // The attachment window of a track (number from "Tr", 0 when none).
    std::function<void(const AlbumRecord& album, int track, const std::string& title)> openAttachment;
    std::function<void()> showHelp;
    std::function<void(QWidget* parent)> showVersion;
    std::function<void(const std::string& address)> openWebPage;
    std::string productHomePage;
    // Widths of the player's track list columns, copied on opening.
    std::function<std::vector<int>()> trackColumnWidths;
};

} // namespace dm
