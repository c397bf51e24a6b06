// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// DiscIdentifier: a disc coming and going. A new disc's table is read, its
// album found in the collection, the DCDB or on a server and shown with its
// marks and playlist; a disc that went leaves the player empty. The marks
// and playlist side files, and what other windows tell the player about the
// loaded album, are handled here too.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dm {

class AlbumObserver;
class CdDevice;
class DrivePlay;
class EngineView;
class MessageBox;
class PlayerDisplay;
class PlayModes;
class ServerLookup;
class ThumbRecorder;
class ThumbSequencer;
struct PlayerState;
struct Settings;

class DiscIdentifier {
public:
    DiscIdentifier(PlayerState& state, CdDevice& device, const Settings& settings, PlayerDisplay& display,
                   MessageBox& messages, ServerLookup& lookup, ThumbSequencer& sequencer,
                   const std::vector<AlbumObserver*>& observers, EngineView& view, DrivePlay& drive,
                   ThumbRecorder& recorder, PlayModes& modes);

    // The drive became ready with a disc: identify and show it. A drive
    // that fails half way leaves a state in which the tick notices what
    // comes next.
    void IdentifyDisc();
    // False (and the player emptied) when the disc is gone.
    bool CheckDiscReady();

    // The In/Out marks of the loaded album ("<file>.DPT").
    void SavePoints();
    void LoadPoints();

    // The server lookup of the menu strip or the new-album commands found
    // the album: refill the list, titles and menus from CurrentAlbum.
    void ApplyLookupResult();
    // The menu strip's connect zone: asks first (refused while Thumb mode
    // records), shows the list in disc order, looks the disc up on a server
    // and shows what was found. `beforeWait` runs just before the lookup
    // waits (the window repaints). The ticks wait meanwhile.
    void LookUpOnServer(const std::function<void()>& beforeWait);
    // The playlist editor saved state.program.
    void ProgramChanged();
    // The collection list deleted the loaded album from the collection.
    void LoadedAlbumDeleted();

    // While the user answers another window, a disc that would be looked up
    // on a server is only noted; the lookup, which asks the user, runs from
    // the first tick after (RunHeldLookup) if the disc is still there.
    void SetUserWaiting(bool waiting) { m_userWaiting = waiting; }
    bool HasHeldLookup() const { return m_heldLookup != 0; }
    void RunHeldLookup();

private:
    void Identify();
    // The table of contents and the album it describes; the old-style
    // identifier, or nothing when the disc holds no music to play.
    std::optional<uint32_t> ReadDisc();
    void FindAlbum(uint32_t oldId);
    // An unknown disc's CD-Text into the album and the display.
    void ShowCdText();
    void ShowDisc();
    void EnableDiscControls();
    // Another program started the disc before us: follow it where it is.
    void JoinPlayingDrive();
    void ReadProgram();
    void ResetNoDisc();

    PlayerState& m_state;
    CdDevice& m_device;
    const Settings& m_settings;
    PlayerDisplay& m_display;
    MessageBox& m_messages;
    ServerLookup& m_lookup;
    ThumbSequencer& m_sequencer;
    const std::vector<AlbumObserver*>& m_observers;
    EngineView& m_view;
    DrivePlay& m_drive;
    ThumbRecorder& m_recorder;
    PlayModes& m_modes;
    bool m_userWaiting = false;
    uint32_t m_heldLookup = 0; // DiscID of the disc whose lookup waits
};

} // namespace dm
