// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the engine tells the player window. The engine computes every text,
// position and look (time panel, marker x, the 30 point marks, row texts,
// captions) from the player state; the window only puts them on screen.
// All texts are Shift-JIS bytes as stored; "&" is already doubled where a
// caption needs it. Calls come on the user-interface thread, from a tick or
// from a command the window forwarded.
#include "core/sjis_text.h"
#include "player/engine/player_state.h"

#include <array>
#include <string>
#include <vector>

namespace dm {

// The stacked pictures of a button; exactly one is visible.
enum class ButtonLook : uint8_t {
    Normal, // usable
    On, // pressed (while the mouse is down), or set (Repeat, In, Out)
    Disabled, // "DI": swallows clicks
    Now, // active (Play and Pause while playing or paused)
};

enum class PlayerButton : uint8_t {
    Eject,
    Stop,
    Play,
    Pause,
    Prev,
    Next,
    Repeat,
    In,
    Out,
    Back,
    Step,
};

// Menu commands whose enabled state the engine decides.
enum class PlayerCommand : uint8_t {
    NewJapanese, // "蔵書の追加・修正" → "邦盤"
    NewWestern, // "蔵書の追加・修正" → "洋盤"
    Modify, // "蔵書の追加・修正" → "修正"
    Properties, // "このCDのﾌﾟﾛﾊﾟﾃｨを開く"
    PrintCassette, // "ｶｾｯﾄ" (the window keeps it disabled while the label window is open)
    PrintMd, // "MD" (likewise)
    Eject, // "ｲｼﾞｪｸﾄ"
    Stop, // "停止"
    Play, // "再生"
    Pause, // "一時停止" / "一時停止解除"
    Prev, // "前の曲へ"
    Next, // "次の曲へ"
    Volume, // "ﾎﾞﾘｭｰﾑ"
};

enum class MarkerLook : uint8_t {
    Resting, // at a track's start, or stopped
    Blink1, // the two pictures alternated on every tick while playing
    Blink2,
    Pressed, // while dragged
    Disabled, // no disc
};

enum class PointMark : uint8_t { Disabled, Off, Lit };
using PointMarks = std::array<PointMark, 30>;

enum class TrayAnimation : uint8_t { Off, Playing /*100 ms a frame*/, Paused /*400 ms a frame*/ };

class PlayerDisplay {
public:
    virtual ~PlayerDisplay() = default;

    // --- information panels -------------------------------------------
    virtual void SetTimeText(const SjisText& text) = 0; // PnlTime: "05：32", "--：--"
    virtual void SetTimeHint(const SjisText& text) = 0; // PnlTime's hint: "総時間" ...
    virtual void SetTrackNoText(const SjisText& text) = 0; // PnlTrackNo: "Tr.05", "Tr.--"
    virtual void SetTrackTitle(const SjisText& text) = 0; // PnlMusicName: " Title"
    virtual void SetMiniMusic(const SjisText& text) = 0; // PnlMiniMusic
    virtual void SetModeCaption(const SjisText& text) = 0; // PnlMode: "Normal" ...
    // PnlCDTitle, PnlArtist and PnlMiniTitle (" Title", " Artist"); empty texts clear them.
    virtual void SetAlbumTexts(const SjisText& title, const SjisText& artist) = 0;
    virtual void SetTrayTip(const SjisText& text) = 0;

    // --- position marker -------------------------------------------------
    virtual void SetMarker(int left, MarkerLook look) = 0; // left 0..172 pixels
    virtual void SetMarkerLook(MarkerLook look) = 0;

    // --- track list (rows are 1-based) -----------------------------------
    virtual void FillTrackList(const std::vector<PlayRow>& rows) = 0; // empty vector empties it
    virtual void SelectRow(int row) = 0; // 0 clears the selection
    virtual void SetRowIcon(int row, int icon) = 0;
    virtual void ScrollToSelected() = 0;

    // --- controls --------------------------------------------------------
    virtual void SetButton(PlayerButton button, ButtonLook look) = 0;
    virtual void SetCommandEnabled(PlayerCommand command, bool enabled) = 0;
    virtual void SetPauseCaption(const SjisText& text) = 0; // "一時停止" / "一時停止解除"
    virtual void ShowPointMarks(const PointMarks& marks) = 0;

    // --- strips ----------------------------------------------------------
    // Lit indicator of `mode` (none for Normal); also the mode strip's overlay.
    virtual void ShowModeIndicator(PlayMode mode, bool visible) = 0;
    // The mode strip's disabled covers: Program (no playlist), Point (no Out
    // mark), Thumb (a thumbnail playback runs). available = cover hidden.
    virtual void SetModeAvailable(PlayMode mode, bool available) = 0;
    // Mode and default strips show their disabled pictures without a disc.
    virtual void SetStripsEnabled(bool enabled) = 0;
    // The default strip's server-lookup picture: enabled while the disc is not known.
    virtual void SetSearchEnabled(bool enabled) = 0;

    // --- other -----------------------------------------------------------
    virtual void SetTrayAnimation(TrayAnimation animation) = 0;
    virtual void SetWaitCursor(bool on) = 0;
    // First tick with the tray start style: show the tray icon, hide the window.
    virtual void StartInTray() = 0;
    // Attachment of a track (lyrics window); the caption is the track's title.
    virtual void OpenAttachment(int track, const SjisText& caption) = 0;
    // Lyrics highlight for track t at absolute position p; track 0 clears it.
    virtual void UpdateLyrics(int track, int32_t position) = 0;
};

} // namespace dm
