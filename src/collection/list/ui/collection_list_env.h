// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the collection list window needs of the program around it. The
// application fills it; a hook left empty makes its command unavailable
// (its menu entry disabled), so a command whose window is not built yet is
// never faked.
#include "core/folder_use.h"
#include "online/lookup/unsent_sender.h"
#include "player/program_state.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace dm {

class AlbumEditorSlot;
class ListTable;
class MessageBox;

struct CollectionListEnv {
    ProgramState& state; // folders, fonts, sort order, busy flags, player state
    MessageBox& messages;
    AlbumEditorSlot* editor = nullptr; // "修正"; null: disabled

    // The player window enabled or disabled during loads, sorts, deletes.
    std::function<void(bool enabled)> setPlayerEnabled;
    // The player forgot its album (deleted from the list): the default
    // picture again.
    std::function<void()> albumForgotten;
    // OpenWebPage of the dial-up layer.
    std::function<void(const std::string& address)> openWebPage;
    std::string productHomePage; // key Home of section Support of the server list
    // The player is making sound thumbnails (play mode Thumb).
    std::function<bool()> makingThumbnail;
    std::function<void()> showHelp;
    std::function<void()> showVersion;
    // "全部閉じる": the program's command that closes every secondary window.
    std::function<void()> closeAllWindows;
    // "未送信ＣＤ情報を全て送信": opens the batch send dialog modally over
    // `parent` with the list's rows and unsent count; true when it ran a
    // send (the list is then reloaded).
    std::function<bool(QWidget* parent, std::vector<BatchRow> rows, int unsentCount)> openBatchSend;

    // Commands of windows built elsewhere; empty until those land.
    // The album property window for a header read from `folder`.
    std::function<void(const AlbumRecord& album, const std::string& folder, FolderUse use)> openProperties;
    // Thumbnail play of the selected album (folder, track count).
    std::function<void(const std::string& fileName, int trackCount)> playThumbnails;
    // The search dialog for the Japanese (1), Western (2) collection or the
    // DCDB local store (3).
    std::function<void(int tag)> openSearch;
    // Outputs of the list table: print, text file, CSV file (each given
    // the window, its rows and the title panel's text in Shift-JIS), and
    // the clipboard copy of one row.
    using TableOutput = std::function<void(QWidget* window, const ListTable& rows, const std::string& title)>;
    TableOutput printList;
    TableOutput writeText;
    TableOutput writeCsv;
    std::function<void(const ListTable& rows, std::size_t row)> copyRow;
};

} // namespace dm
