// SPDX-License-Identifier: GPL-3.0-or-later
#include "player/engine/thumb_recorder.h"

#include "config/settings.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "media/thumb_wave.h"
#include "player/engine/album_observer.h"
#include "player/engine/engine_view.h"
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"

#include <cstdio>
#include <string>

namespace dm {
namespace {

// Records the playing row as a sound thumbnail and publishes the result. Start opens a recording
// in ThumbWave; Finish closes it and, when saving, updates the row icon in state and display, then
// tells the observers. Finish does nothing when no recording is open, so Abort can call it
// unconditionally.
std::string TwoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2d", n);
    return text;
}

} // namespace

ThumbRecorder::ThumbRecorder(PlayerState& state, const Settings& settings, ThumbWave& wave, PlayerDisplay& display,
                             MessageBox& messages, EngineView& view, const std::vector<AlbumObserver*>& observers)
    : m_state(state), m_settings(settings), m_wave(wave), m_display(display), m_messages(messages), m_view(view),
      m_observers(observers) {}

bool ThumbRecorder::Start() {
    if (m_recording)
        Finish(/*save=*/false);
    m_recording = m_wave.StartRecording();
    return m_recording;
}

void ThumbRecorder::Finish(bool save) {
    if (!m_recording)
        return;
    m_recording = false;
    PlayerState& s = m_state;
    // Folder and track number are taken here, not in Start, so the album and CurrentTrack must
    // still be those of the recorded row. Row 2 holding track 7 is saved as "07".
    const std::string folder = m_settings.RecordFolder + s.CurrentAlbum.FileName.Str();
    const int track = s.TrackOfRow(s.CurrentTrack);
    m_wave.FinishRecording(save, folder, TwoDigits(track));
    if (!save)
        return;
    const int icon = m_view.RowIcon(track);
    if (s.CurrentTrack >= 1 && s.CurrentTrack <= s.RowCount()) {
        s.rows[std::size_t(s.CurrentTrack - 1)].icon = icon;
        m_display.SetRowIcon(s.CurrentTrack, icon);
    }
    if (icon != 0)
        for (AlbumObserver* o : m_observers)
            o->ThumbnailSaved(s.CurrentAlbum.DiscID, track);
}

void ThumbRecorder::Abort() {
    PlayerState& s = m_state;
    // Callers must run this before they change transportState, or nothing is aborted.
    if (s.transportState != TransportState::Playing)
        return;
    m_view.ShowStopped();
    m_view.ShowTrack();
    Finish(/*save=*/false);
    const std::string line1 = std::to_string(s.CurrentTrack) + Sjis("曲目のＳＯＵＮＤサムネイル作成を中断しました。");
    std::string line2;
    // Interrupted at row 4, rows up to 3 are reported complete; at row 1 there is none to report.
    if (s.CurrentTrack >= 2)
        line2 = std::to_string(s.CurrentTrack - 1) + Sjis("曲目までの作成は完了しています。");
    m_messages.MsgBox(line1, line2, {}, mkInfo, MsgButtons::OkCancel);
    m_display.ShowModeIndicator(PlayMode::Thumb, false);
}

} // namespace dm
