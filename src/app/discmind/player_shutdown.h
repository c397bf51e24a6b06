// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Closing the player window, step by step: the unsaved-editor question,
// the thumbnail recording and device, the disc's marks, stopping or
// leaving the disc playing, closing the CD device, the other windows and
// the window state written back to the settings file.
#include "app/discmind/app_state.h"
#include "player/player_view.h"

#include <functional>

namespace dm {

class CdDevice;
class MessageBox;

// Steps that belong to the engine and the thumbnail layer, which the
// application connects.
struct ShutdownHooks {
    std::function<void()> stopThumbnailRecording; // play mode Thumb, with the interruption message
    std::function<void()> closeWaveDevice; // when WaveDevice is open
    std::function<void()> saveMarks; // In/Out marks of the disc in the drive
    // Closes the album editor without its own question: its changes were
    // asked about first, and closing the other windows would ask again.
    std::function<void()> discardEditor;
    // "Stop" off: plays [from, to) on after the program has gone (a
    // detached helper), started once the device is closed. Without it the
    // device is asked to play on by itself.
    std::function<void(int32_t from, int32_t to)> handOffPlayback;
};

enum class ShutdownResult {
    Refused, // the user kept the editor's changes: the window stays
    Closed, // everything done; the application ends
    DeviceFailure, // the CD device failed while stopping or closing: end at once
};

class PlayerShutdown {
public:
    PlayerShutdown(AppState& state, PlayerView& view, MessageBox& msg, CdDevice* device, ShutdownHooks hooks = {})
        : m_state(state), m_view(view), m_msg(msg), m_device(device), m_hooks(std::move(hooks)) {}

    ShutdownResult CloseQuery();

private:
    AppState& m_state;
    PlayerView& m_view;
    MessageBox& m_msg;
    CdDevice* m_device;
    ShutdownHooks m_hooks;
};

} // namespace dm
