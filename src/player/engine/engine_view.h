// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// EngineView: what the engine shows through PlayerDisplay, and the looks it
// keeps of the buttons and the marker: time and marker, track name, point
// marks, the track list, the album titles, the stopped and playing looks
// and the button groups the modes switch on and off.
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"

#include <array>
#include <cstdint>

namespace dm {

class CdDevice;
struct Settings;

class EngineView {
public:
    EngineView(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display);

    // ---- buttons and marker ----------------------------------------------------
    void SetLook(PlayerButton button, ButtonLook look);
    ButtonLook Look(PlayerButton button) const { return m_looks[std::size_t(button)]; }
    bool Usable(PlayerButton button) const { return Look(button) != ButtonLook::Disabled; }
    // The marker's look as the engine last chose it (shown or not).
    MarkerLook MarkerState() const { return m_markerLook; }
    void SetMarkerState(MarkerLook look) { m_markerLook = look; }
    void SetRepeat(bool on);
    void SetPrevNext(bool enabled);
    // In usable (set when an In mark exists); Out usable only with an In mark.
    void EnableInOut();
    // The disc's menus that depend on whether its album is known.
    void ApplyKnownMenus(bool known);

    // ---- rows (1-based) ------------------------------------------------------------
    void Select(int row);
    // The track of the selected row, else of the current one.
    int SelectedTrack() const;
    int FirstPlayableRow() const;
    // The list in disc order; each record's Length becomes the corrected length.
    void FillTrackList();
    void FillProgramList();
    PlayRow MakeRow(int track) const;
    int RowIcon(int track) const;
    bool ProgramAvailable() const;
    // No disc to play: before the first, or after one went.
    bool NoDiscTransport() const;

    // ---- displays ----------------------------------------------------------------------
    void ShowTime(int32_t position);
    // The time again at once, as after a time-mode change.
    void ShowTimeNow();
    void ShowTrackName();
    // The current row shown stopped: its name, marks, rest and start time.
    void ShowTrack();
    void ShowPoints();
    void ShowStopped();
    void ShowPlaying();
    void ShowAlbumTitles();
    void RecomputeRestLength();
    void OpenAttachment(int track);

private:
    PlayerState& m_state;
    CdDevice& m_device;
    const Settings& m_settings;
    PlayerDisplay& m_display;
    std::array<ButtonLook, 11> m_looks{};
    MarkerLook m_markerLook = MarkerLook::Disabled;
};

} // namespace dm
