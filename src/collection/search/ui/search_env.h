// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the search dialog and the result window need of the program around
// them. The application fills it; a hook left empty makes its command
// unavailable (its menu entry disabled), so a command whose window is not
// built yet is never faked.
#include "core/folder_use.h"
#include "core/records.h"
#include "player/program_state.h"

#include <functional>
#include <string>

class QWidget;

namespace dm {

class ListTable;
class MessageBox;

struct SearchEnv {
    ProgramState& state; // folders, fonts, the saved order, busy and window flags
    MessageBox& messages;

    // The player window enabled or disabled while a search or a sort runs.
    std::function<void(bool enabled)> setPlayerEnabled;
    // The player's TimerBusy, held while the home-page command runs.
    std::function<void(bool busy)> setTimerBusy;
    // OpenWebPage of the dial-up layer (mode 0).
    std::function<void(const std::string& address)> openWebPage;
    std::string productHomePage; // the support home page ("ディスクマインドﾎｰﾑﾍﾟｰｼﾞへ")
    // The player is making sound thumbnails (play mode Thumb).
    std::function<bool()> makingThumbnail;
    std::function<void()> showHelp;
    // The version window, modal over `parent`.
    std::function<void(QWidget* parent)> showVersion;
    // "全部閉じる": the program's command that closes every secondary window.
    std::function<void()> closeAllWindows;

    // Commands of windows built elsewhere; empty until those land.
    // The album property window for a header read from `folder`.
    std::function<void(const AlbumRecord& album, const std::string& folder, FolderUse use)> openProperties;
    // Thumbnail play from the result window (row, all rows from there on).
    std::function<void(const ListTable& rows, std::size_t row, bool all)> playThumbnails;
};

} // namespace dm
