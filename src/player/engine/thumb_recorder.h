// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ThumbRecorder: Thumb mode's recording of the track that plays into the
// album's record folder, its row icon when kept, and the interruption.
#include <vector>

namespace dm {

class AlbumObserver;
class EngineView;
class MessageBox;
class PlayerDisplay;
class ThumbWave;
struct PlayerState;
struct Settings;

class ThumbRecorder {
public:
    ThumbRecorder(PlayerState& state, const Settings& settings, ThumbWave& wave, PlayerDisplay& display,
                  MessageBox& messages, EngineView& view, const std::vector<AlbumObserver*>& observers);

    // Opens a recording for the current row (ends an open one unsaved).
    bool Start();
    // Closes the open recording, keeping it as the row's thumbnail or not.
    void Finish(bool save);
    // The disc went or the mode was left while a row played: stops, drops
    // the row's recording and says how far the making got.
    void Abort();
    bool Recording() const { return m_recording; }

private:
    PlayerState& m_state;
    const Settings& m_settings;
    ThumbWave& m_wave;
    PlayerDisplay& m_display;
    MessageBox& m_messages;
    EngineView& m_view;
    const std::vector<AlbumObserver*>& m_observers;
    bool m_recording = false; // a thumbnail recording is open
};

} // namespace dm
