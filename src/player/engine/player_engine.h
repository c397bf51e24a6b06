// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's engine: the `TmrBar` tick that notices discs and follows
// playback, and the commands of the player window. It is made of parts
// built in this order, each with its own header: EngineView (what is
// shown), DrivePlay (the range the drive plays), the ThumbSequencer and
// ThumbRecorder of Thumb mode, PlayModes, DiscIdentifier (a disc coming and
// going) and Transport (the window's commands). The window forwards its
// events here and shows what the engine reports through PlayerDisplay;
// nothing here touches a widget.
#include "player/engine/disc_identifier.h"
#include "player/engine/drive_play.h"
#include "player/engine/engine_view.h"
#include "player/engine/held_messages.h"
#include "player/engine/play_modes.h"
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"
#include "player/engine/thumb_recorder.h"
#include "player/engine/transport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dm {

class AlbumObserver;
class CdDevice;
class MessageBox;
class PlayerTimers;
class ServerLookup;
class ThumbSequencer;
class ThumbWave;
struct Settings;

class PlayerEngine {
public:
    // Everything is owned by the application and outlives the engine.
    // `settings` is read at the moment a rule needs a value, so changes made
    // by the options dialog apply at once.
    PlayerEngine(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                 PlayerTimers& timers, MessageBox& messages, ServerLookup& lookup, ThumbWave& wave);
    ~PlayerEngine();
    PlayerEngine(const PlayerEngine&) = delete;
    PlayerEngine& operator=(const PlayerEngine&) = delete;

    // Random mode's generator is seeded from the clock; tests may fix it.
    void SeedShuffle(uint32_t seed) { m_modes.SeedShuffle(seed); }

    void AddObserver(AlbumObserver* observer);
    void RemoveObserver(AlbumObserver* observer);

    PlayerState& State() { return m_state; }
    const PlayerState& State() const { return m_state; }
    ThumbSequencer& Sequencer() { return *m_sequencer; }

    // ---- timers ------------------------------------------------------
    // TmrBarTimer. `userWaiting`: a modal window waits for the user; the
    // tick runs on, but what would ask the user waits for the next tick
    // without one.
    void Tick(bool userWaiting = false);
    void StepTimerTick() { m_transport.StepTimerTick(); }

    // ---- the window's commands (see Transport) -------------------------
    void EjectClick() { m_transport.EjectClick(); }
    void StopClick() { m_transport.StopClick(); }
    void PlayClick() { m_transport.PlayClick(); }
    void PauseClick() { m_transport.PauseClick(); }
    void PrevClick() { m_transport.PrevClick(); }
    void NextClick() { m_transport.NextClick(); }
    void RepeatPress() { m_transport.RepeatPress(); }
    void RepeatRelease() { m_transport.RepeatRelease(); }
    void InClick() { m_transport.InClick(); }
    void OutClick() { m_transport.OutClick(); }
    void BackPress() { m_transport.BackPress(); }
    void StepPress() { m_transport.StepPress(); }
    void BackStepRelease() { m_transport.BackStepRelease(); }
    void MarkerPress() { m_transport.MarkerPress(); }
    void MarkerMove(int mouseX) { m_transport.MarkerMove(mouseX); }
    void MarkerRelease() { m_transport.MarkerRelease(); }
    void ListClick(int row) { m_transport.ListClick(row); }
    void ListDoubleClick(int row) { m_transport.ListDoubleClick(row); }
    void TimePanelClick(bool left) { m_transport.TimePanelClick(left); }
    bool Seekable() const { return m_transport.Seekable(); }
    void SeekTo(int32_t offset) { m_transport.SeekTo(offset); }
    int32_t TrackPosition() { return m_transport.TrackPosition(); }
    // A button that is not shown disabled (what a click on it would reach).
    bool ButtonUsable(PlayerButton button) const { return m_view.Usable(button); }

    // ---- modes ---------------------------------------------------------------
    void EnterMode(PlayMode mode); // the mode strip's buttons
    // Clicking the lit indicator of `mode`: leaves it (back to Normal).
    void ModeIndicatorClick(PlayMode mode);

    // ---- calls from other windows (see DiscIdentifier) ------------------
    void ApplyLookupResult() { m_identifier.ApplyLookupResult(); }
    void LookUpOnServer(const std::function<void()>& beforeWait) { m_identifier.LookUpOnServer(beforeWait); }
    void ProgramChanged() { m_identifier.ProgramChanged(); }
    void LoadedAlbumDeleted() { m_identifier.LoadedAlbumDeleted(); }
    // True while Thumb mode records (lookups and tray are refused then).
    bool RecordingThumbs() const;

    // ---- shutdown ---------------------------------------------------------
    // Thumb mode: stops the recording with its interruption message and
    // discards it. Shutdown then saves the marks (SavePoints) and stops or
    // leaves the disc itself.
    void StopThumbnailRecording();
    void SavePoints() { m_identifier.SavePoints(); }

private:
    void TickSteps();
    void PlayingStep();

    PlayerState& m_state;
    CdDevice& m_device;
    const Settings& m_settings;
    PlayerDisplay& m_display;
    PlayerTimers& m_timers;
    std::vector<AlbumObserver*> m_observers;
    HeldMessages m_messages;
    EngineView m_view;
    DrivePlay m_drive;
    std::unique_ptr<ThumbSequencer> m_sequencer;
    ThumbRecorder m_recorder;
    PlayModes m_modes;
    DiscIdentifier m_identifier;
    Transport m_transport;
};

} // namespace dm
