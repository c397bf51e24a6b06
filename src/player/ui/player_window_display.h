// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// PlayerWindowDisplay: what the engine reports (PlayerDisplay), put on the
// player window: the display panels, the control panel, the track list,
// the tray icon and the window's menu commands.
#include "player/engine/player_display.h"

namespace dm {

// Carries the engine's output to the window: the engine calls the virtual functions of
// PlayerDisplay, and this class holds the window, panels, control panel, list and tray that the
// calls are about. Every override returns void, so the engine gets no answer here; what the user
// does goes the other way, from PlayerWindow's signal handlers into PlayerEngine. The widgets are
// handed to the constructor and only referred to.
class ControlPanel;
class InfoPanel;
class PlayerTrackList;
class PlayerTray;
class PlayerWindow;

class PlayerWindowDisplay : public PlayerDisplay {
public:
    // Plain pointers with no default values, so whoever builds the set has to fill in all of them,
    // in this order when braces are used.
    struct Panels {
        InfoPanel* time;
        InfoPanel* trackNo;
        InfoPanel* mode;
        InfoPanel* albumTitle;
        InfoPanel* trackTitle;
        InfoPanel* artist;
    };
    PlayerWindowDisplay(PlayerWindow& window, Panels panels, ControlPanel& controls, PlayerTrackList& list,
                        PlayerTray& tray);

    void SetTimeText(const SjisText& text) override;
    void SetTrackNoText(const SjisText& text) override;
    void SetTrackTitle(const SjisText& text) override;
    void SetMiniMusic(const SjisText& text) override;
    void SetModeCaption(const SjisText& text) override;
    void SetTimeHint(const SjisText& text) override;
    void SetAlbumTexts(const SjisText& title, const SjisText& artist) override;
    void SetTrayTip(const SjisText& text) override;
    void SetMarker(int left, MarkerLook look) override;
    void SetMarkerLook(MarkerLook look) override;
    void FillTrackList(const std::vector<PlayRow>& rows) override;
    void SelectRow(int row) override;
    void SetRowIcon(int row, int icon) override;
    void ScrollToSelected() override;
    void SetButton(PlayerButton button, ButtonLook look) override;
    void SetCommandEnabled(PlayerCommand command, bool enabled) override;
    void SetPauseCaption(const SjisText& text) override;
    void ShowPointMarks(const PointMarks& marks) override;
    void ShowModeIndicator(PlayMode mode, bool visible) override;
    void SetModeAvailable(PlayMode mode, bool available) override;
    void SetStripsEnabled(bool enabled) override;
    void SetSearchEnabled(bool enabled) override;
    void SetTrayAnimation(TrayAnimation animation) override;
    void SetWaitCursor(bool on) override;
    void StartInTray() override;
    void OpenAttachment(int track, const SjisText& caption) override;
    void UpdateLyrics(int track, int32_t position) override;

private:
    // References and pointers to things made elsewhere: they are held without ownership, and the
    // object must not be used after the window and its widgets are gone.
    PlayerWindow& m_window;
    Panels m_panels;
    ControlPanel& m_controls;
    PlayerTrackList& m_list;
    PlayerTray& m_tray;
};

} // namespace dm
