// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's engine: the `TmrBar` tick that notices discs, identifies
// them and follows playback, the play modes, and every transport command of
// the player window. The window forwards its events here and shows what the
// engine reports through PlayerDisplay; nothing here touches a widget.
#include "player/engine/player_display.h"
#include "player/engine/player_state.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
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

// The range PlayCurrent plays for the current row: disc track, absolute
// start and end in ms.
struct PlayRange {
    int track = 0;
    int32_t from = 0;
    int32_t to = 0;
};
PlayRange ComputePlayRange(const PlayerState& state, int thumbTime, int thumbPos);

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
    void SeedShuffle(uint32_t seed);

    void AddObserver(AlbumObserver* observer);
    void RemoveObserver(AlbumObserver* observer);

    PlayerState& state() { return m_state; }
    const PlayerState& state() const { return m_state; }
    ThumbSequencer& sequencer() { return *m_sequencer; }

    // ---- timers ------------------------------------------------------
    void Tick(); // TmrBarTimer
    void StepTimerTick(); // TmrStepTimer: one Back/Step while the button is held

    // ---- transport buttons and their control-menu commands ------------
    void EjectClick();
    void StopClick();
    void PlayClick();
    void PauseClick(); // pause, or resume when paused
    void PrevClick();
    void NextClick();
    void RepeatPress(); // sets repeat when it is clear
    void RepeatRelease(); // clears repeat when it was set before the press
    void InClick(); // on press: set the In mark, or clear it when set
    void OutClick(); // on press: set the Out mark, or clear it when set
    void BackPress();
    void StepPress();
    void BackStepRelease();

    // ---- position marker drag (x in the bar's coordinates) -------------
    void MarkerPress();
    void MarkerMove(int mouseX); // mouse x relative to the marker, as Qt reports it
    void MarkerRelease();

    // ---- track list (rows 1-based) --------------------------------------
    void ListClick(int row); // row 0: a click with no row selected
    void ListDoubleClick(int row);

    // ---- time panel --------------------------------------------------------
    void TimePanelClick(bool left); // left: next time mode; right: previous

    // ---- modes ---------------------------------------------------------------
    void EnterMode(PlayMode mode); // the mode strip's buttons
    // Clicking the lit indicator of `mode`: leaves it (back to Normal).
    void ModeIndicatorClick(PlayMode mode);

    // ---- calls from other windows --------------------------------------
    // The server lookup of the menu strip or the new-album commands found
    // the album: refill the list, titles and menus from CurrentAlbum.
    void ApplyLookupResult();
    // The playlist editor saved state.program.
    void ProgramChanged();
    // The collection list deleted the loaded album from the collection.
    void LoadedAlbumDeleted();
    // True while Thumb mode records (lookups and tray are refused then).
    bool RecordingThumbs() const;

    // ---- shutdown ---------------------------------------------------------
    // Thumb mode: stops the recording with its interruption message and
    // discards it. Shutdown then saves the marks (SavePoints) and stops or
    // leaves the disc itself.
    void StopThumbnailRecording();

    // ---- steps other windows and the shell also run ---------------------------
    bool CheckDiscReady();
    void PlayCurrent();
    void ShowTrack();
    void ShowStopped();
    void ShowPlaying();
    void SavePoints();
    void LoadPoints();

private:
    bool NoDiscTransport() const;
    void Guarded(const std::function<void()>& action);
    // tick
    void PlayingStep();
    void NormalTrackChange();
    void EndOfDisc();
    void RangeEnded();
    void SkipUnplayableRow();
    int FirstPlayableRow() const;
    // disc
    void IdentifyDisc();
    void Identify();
    void JoinPlayingDrive();
    void ResetNoDisc();
    void ApplyKnownMenus(bool known);
    void ShowAlbumTitles();
    // An unknown disc's CD-Text into the album and the display.
    void ShowCdText();
    void ReadProgram();
    bool ProgramAvailable() const;
    // display
    void ShowTime(int32_t position);
    void ShowTimeNow();
    void ShowTrackName();
    void ShowPoints();
    void FillTrackList();
    void FillProgramList();
    PlayRow MakeRow(int track) const;
    int RowIcon(int track) const;
    void RecomputeRestLength();
    void Select(int row);
    int SelectedTrack() const;
    void SetLook(PlayerButton button, ButtonLook look);
    bool Usable(PlayerButton button) const;
    void OpenAttachment(int track);
    // modes
    void Enter(PlayMode mode);
    void EnterThumb();
    void LeaveMode(int mode); // 0: undo the current mode's changes only
    void SwitchToNormal();
    void Shuffle();
    void SetRepeat(bool on);
    void SetPrevNext(bool enabled);
    void EnableInOut();
    int32_t MarkPosition(int track);
    bool StartThumbRecording();
    void FinishThumb(bool save);
    void AbortRecording();
    // transport
    void StepButtonPress(int direction);
    void DoStep();
    void EndStepping();
    bool MarkerDraggable() const;
    void IssuePlay(int32_t from, int32_t to);
    void PlayOnTo(int32_t to); // continue from where the device is

    PlayerState& m_state;
    CdDevice& m_device;
    const Settings& m_settings;
    PlayerDisplay& m_display;
    PlayerTimers& m_timers;
    MessageBox& m_messages;
    ServerLookup& m_lookup;
    ThumbWave& m_wave;
    std::unique_ptr<ThumbSequencer> m_sequencer;
    std::vector<AlbumObserver*> m_observers;
    std::mt19937 m_random;

    std::array<ButtonLook, 11> m_looks{};
    MarkerLook m_markerLook = MarkerLook::Disabled;
    bool m_recording = false; // a thumbnail recording is open
    bool m_repeatWasSet = false; // Repeat was already set when pressed
    int m_stepDirection = 0; // -1 Back, +1 Step while held, else 0
    int m_stepInterval = 300; // ms of the step timer's next tick
    bool m_dragging = false;
    int32_t m_pendingEnd = 0; // end of the range last issued
    int m_skipDepth = 0; // data rows passed over in one go
};

} // namespace dm
