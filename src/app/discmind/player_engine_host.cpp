// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/player_engine_host.h"

#include "device/cd_device.h"
#include "platform/audio_output.h"
#include "player/engine/thumb_sequencer.h"

namespace dm {

// Builds the playback engine on a CD device and a wave device and supplies the shutdown steps that
// involve them. A null device is replaced by a simulated drive owned here, so the other methods
// use m_device without a check. The engine works on both devices, which is why it is made last and
// destroyed first.
PlayerEngineHost::PlayerEngineHost(AppState& state, CdDevice* device, const Clock& clock, PlayerDisplay& display,
                                   PlayerTimers& timers, MessageBox& messages, ServerLookup& lookup)
    : m_state(state), m_noDrive(device ? nullptr : std::make_unique<SimDrive>(clock)),
      m_device(device ? device : m_noDrive.get()), m_wave(MakeAudioSink(clock)) {
    m_device->SetPcmTap(&m_wave.RecordingInput());
    m_engine = std::make_unique<PlayerEngine>(state.player, *m_device, state.settings, display, timers, messages,
                                              lookup, m_wave);
}

PlayerEngineHost::~PlayerEngineHost() {
    m_engine.reset();
    // A device passed in is not owned and outlives m_wave, so its tap must not keep pointing
    // there.
    m_device->SetPcmTap(nullptr);
}

ShutdownHooks PlayerEngineHost::MakeShutdownHooks() {
    // CloseQuery calls closeWaveDevice only when this is not -1.
    m_state.WaveDevice = m_wave.DeviceId();
    ShutdownHooks hooks;
    hooks.stopThumbnailRecording = [this] { m_engine->StopThumbnailRecording(); };
    hooks.closeWaveDevice = [this] {
        m_engine->Sequencer().StopNow();
        m_wave.CloseWave();
        m_state.WaveDevice = -1;
    };
    hooks.saveMarks = [this] { m_engine->SavePoints(); };
    return hooks;
}

} // namespace dm
