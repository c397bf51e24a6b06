// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_shutdown.h"

#include "config/settings_file.h"
#include "core/sjis.h"
#include "desktop/message_box.h"
#include "device/cd_device.h"

#include <optional>
#include <utility>

namespace dm {

// Runs the closing sequence and reports whether the window may go. Only the editor question can
// refuse, and it comes before anything is stopped or closed. A device error returns at once, so
// the hand-off, the closing of the other windows and the saving of settings are then skipped.
ShutdownResult PlayerShutdown::CloseQuery() {
    PlayerState& player = m_state.player;
    if (m_state.editorModified) {
        if (m_msg.MsgBox(Sjis("追加・修正画面でアルバム内容が変更されていますが、"), Sjis("破棄してもよろしいですか？"),
                         "", mkConfirm, MsgButtons::YesNo) != MsgAnswer::Yes)
            return ShutdownResult::Refused;
        m_state.editorModified = false;
    }
    if (player.playMode == PlayMode::Thumb && m_hooks.stopThumbnailRecording)
        m_hooks.stopThumbnailRecording();
    if (m_state.WaveDevice != -1 && m_hooks.closeWaveDevice)
        m_hooks.closeWaveDevice();
    const bool discPresent =
        player.transportState != TransportState::Initial && player.transportState != TransportState::NoDisc;
    if (discPresent && m_hooks.saveMarks)
        m_hooks.saveMarks();

    // A drive that could not be opened is marked Unavailable at start-up and gets neither Stop nor
    // Close here.
    const bool deviceUsable = player.discState == DiscState::NoDisc || player.discState == DiscState::Present;
    std::optional<std::pair<int32_t, int32_t>> handOff;
    if (m_device && deviceUsable) {
        try {
            if (m_state.settings.option.Stop) {
                m_device->Stop();
            } else if (m_device->QueryModeIsPlaying()) {
                // The disc plays on to the end of its music after the
                // program has gone: a drive that plays by itself is told so;
                // one whose sound is ours goes to the helper.
                if (m_hooks.handOffPlayback) {
                    // Only the range is noted now, because playback may be handed over only after
                    // Close below.
                    handOff.emplace(m_device->Position(), player.AudioEnd());
                } else if (player.playMode != PlayMode::Normal) {
                    // In Normal mode the drive is left as it is; in other modes its end is moved
                    // to the end of the audio and Play is issued again.
                    m_device->SetEnd(player.AudioEnd());
                    m_device->Play();
                }
            }
            m_device->Close();
        } catch (const DeviceError&) {
            return ShutdownResult::DeviceFailure;
        }
    }
    // The end is exclusive: position 5000 with end 9000 is handed on, position 9000 is not.
    if (handOff && handOff->first < handOff->second)
        m_hooks.handOffPlayback(handOff->first, handOff->second);
    if (discPresent)
        player.CurrentTracks.clear();

    if (m_hooks.discardEditor)
        m_hooks.discardEditor();
    m_view.CloseSecondaryWindows();

    Settings& s = m_state.settings;
    s.TimeMode = player.TimeMode;
    // Only the position of the mode in use is overwritten; the other keeps its loaded value.
    if (m_state.miniMode)
        s.miniPosition = m_view.Position();
    else
        s.mainPosition = m_view.Position();
    s.columnWidths = m_view.ColumnWidths();
    SettingsFile(m_state.settingsPath).SaveOnShutdown(s);
    return ShutdownResult::Closed;
}

} // namespace dm
