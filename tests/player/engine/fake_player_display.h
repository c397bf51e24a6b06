// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player window that remembers what it was last told, for the engine's
// scenario tests. Texts are kept as the engine sent them (Shift-JIS);
// Utf8() turns one into UTF-8 for readable assertions.
#include "core/sjis.h"
#include "core/sjis_text.h"
#include "player/engine/player_display.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dmtest {

// Stands in for the player window: the engine writes to it through the PlayerDisplay overrides,
// and a test reads the result back from the public members. Most setters overwrite their value, so
// a test sees the last state and not the path to it; list fills, scrolls and tray starts are
// counted instead, and attachments are appended in order. Buttons, commands and modes live in maps
// that gain an entry when the engine first mentions a key, and the const lookup helpers supply an
// answer for keys it has not mentioned.
class FakePlayerDisplay : public dm::PlayerDisplay {
public:
    static std::string Utf8(const std::string& sjis) { return dm::SjisToUtf8(sjis); }

    void SetTimeText(const dm::SjisText& t) override { timeText = t.Bytes(); }
    void SetTimeHint(const dm::SjisText& t) override { timeHint = t.Bytes(); }
    void SetTrackNoText(const dm::SjisText& t) override { trackNo = t.Bytes(); }
    void SetTrackTitle(const dm::SjisText& t) override { trackTitle = t.Bytes(); }
    void SetMiniMusic(const dm::SjisText& t) override { miniMusic = t.Bytes(); }
    void SetModeCaption(const dm::SjisText& t) override { modeCaption = t.Bytes(); }
    void SetAlbumTexts(const dm::SjisText& title, const dm::SjisText& artist) override {
        albumTitle = title.Bytes();
        albumArtist = artist.Bytes();
    }
    void SetTrayTip(const dm::SjisText& t) override { trayTip = t.Bytes(); }
    void SetMarker(int left, dm::MarkerLook look) override {
        markerLeft = left;
        markerLook = look;
    }
    // Changes the look alone; markerLeft keeps the position given by the last SetMarker.
    void SetMarkerLook(dm::MarkerLook look) override { markerLook = look; }
    // Drops the selection to 0, which is no row because rows count from 1. A test that finds a row
    // selected after a refill therefore knows that SelectRow was called after the fill.
    void FillTrackList(const std::vector<dm::PlayRow>& r) override {
        rows = r;
        selectedRow = 0;
        ++fills;
    }
    void SelectRow(int row) override { selectedRow = row; }
    // Rows count from 1 and the vector from 0, so row 3 changes rows[2]. A row outside the list is
    // ignored, for example row 1 while the list is empty.
    void SetRowIcon(int row, int icon) override {
        if (row >= 1 && row <= int(rows.size()))
            rows[std::size_t(row - 1)].icon = icon;
    }
    void ScrollToSelected() override { ++scrolls; }
    void SetButton(dm::PlayerButton b, dm::ButtonLook look) override { buttons[b] = look; }
    void SetCommandEnabled(dm::PlayerCommand c, bool on) override { commands[c] = on; }
    void SetPauseCaption(const dm::SjisText& t) override { pauseCaption = t.Bytes(); }
    void ShowPointMarks(const dm::PointMarks& m) override { points = m; }
    void ShowModeIndicator(dm::PlayMode m, bool visible) override { indicators[m] = visible; }
    void SetModeAvailable(dm::PlayMode m, bool available) override { modeAvailable[m] = available; }
    void SetStripsEnabled(bool on) override { stripsEnabled = on; }
    void SetSearchEnabled(bool on) override { searchEnabled = on; }
    void SetTrayAnimation(dm::TrayAnimation a) override { tray = a; }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    void StartInTray() override { ++trayStarts; }
    void OpenAttachment(int track, const dm::SjisText& caption) override {
        attachments.emplace_back(track, caption.Bytes());
    }
    void UpdateLyrics(int track, int32_t) override { lyricsTrack = track; }

    // A key the engine never mentioned reads as Disabled, so a test that expects Disabled cannot
    // tell an explicit call from none at all. find() is used because operator[] would insert the
    // key and is not available on a const map.
    dm::ButtonLook button(dm::PlayerButton b) const {
        auto it = buttons.find(b);
        return it == buttons.end() ? dm::ButtonLook::Disabled : it->second;
    }
    bool command(dm::PlayerCommand c) const {
        auto it = commands.find(c);
        return it != commands.end() && it->second;
    }
    bool available(dm::PlayMode m) const {
        auto it = modeAvailable.find(m);
        return it != modeAvailable.end() && it->second;
    }
    bool indicator(dm::PlayMode m) const {
        auto it = indicators.find(m);
        return it != indicators.end() && it->second;
    }
    // Each comparison adds 0 or 1 to the count, so marks in any other look than Lit add nothing.
    int lit() const {
        int n = 0;
        for (auto m : points)
            n += m == dm::PointMark::Lit;
        return n;
    }

    std::string timeText, timeHint, trackNo, trackTitle, miniMusic, modeCaption;
    std::string albumTitle, albumArtist, trayTip, pauseCaption;
    int markerLeft = 0;
    dm::MarkerLook markerLook = dm::MarkerLook::Disabled;
    std::vector<dm::PlayRow> rows;
    int selectedRow = 0;
    int fills = 0;
    int scrolls = 0;
    std::map<dm::PlayerButton, dm::ButtonLook> buttons;
    std::map<dm::PlayerCommand, bool> commands;
    dm::PointMarks points{};
    std::map<dm::PlayMode, bool> indicators;
    std::map<dm::PlayMode, bool> modeAvailable;
    bool stripsEnabled = false;
    bool searchEnabled = false;
    dm::TrayAnimation tray = dm::TrayAnimation::Off;
    bool waitCursor = false;
    int trayStarts = 0;
    std::vector<std::pair<int, std::string>> attachments;
    int lyricsTrack = 0;
};

} // namespace dmtest
