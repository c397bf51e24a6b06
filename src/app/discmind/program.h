// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Program: what the player program is made of, built once in dependency
// order and wired in its constructor. The members below are declared in the
// order they are made (and destroyed in reverse): the state, the concrete
// device, desktop and online services, the player window and the engine
// behind it, then the windows the player opens. main() makes one, starts it
// and runs the message loop.
#include "app/discmind/app_state.h"
#include "app/discmind/collection_list_wiring.h"
#include "app/discmind/command_line.h"
#include "app/discmind/editor_album_sender.h"
#include "app/discmind/editor_wiring.h"
#include "app/discmind/first_run.h"
#include "app/discmind/label_wiring.h"
#include "app/discmind/lyrics_wiring.h"
#include "app/discmind/online_services.h"
#include "app/discmind/playback_takeover.h"
#include "app/discmind/player_engine_host.h"
#include "app/discmind/property_wiring.h"
#include "app/discmind/rip_wiring.h"
#include "app/discmind/thumb_playback_wiring.h"
#include "app/discmind/track_notifications.h"
#include "collection/search/ui/search_controller.h"
#include "desktop/desktop_integration.h"
#include "desktop/desktop_notifier.h"
#include "desktop/ui/message_dialog.h"
#include "device/clock.h"
#include "player/mpris/mpris_service.h"
#include "player/ui/player_window.h"

#include <memory>
#include <string>

namespace dm {

class CdDevice;

class Program {
public:
    // `dataFolder`: where the data files are, ending in "/" (the help page
    // lives there): PREFIX/share/discmind/ when installed, else the
    // executable's folder.
    Program(const CommandLine& commandLine, const std::string& dataFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up: the settings, the device, the first-run steps and the timer.
    // False when the user refused it (the program then ends).
    bool Start();

    PlayerWindow& Window() { return m_window; }
    AppState& State() { return m_state; }

private:
    PlayerWindowHooks MakeWindowHooks();
    MprisHooks MakeMprisHooks();
    SearchEnv MakeSearchEnv();
    void ConnectWindow();
    bool CloseQuery();
    bool OpenWebPage(const std::string& address);
    void OpenProgramEditor();
    void ShowVersion(QWidget* parent);

    FirstRunMarker m_firstRun;
    AppState m_state;
    MessageDialog m_messages;
    SteadyClock m_clock;
    std::unique_ptr<CdDevice> m_device;
    DesktopIntegration m_desktop;
    // The server list of this run, the dial-up layer and the launcher.
    OnlineServices m_online;
    // The helper that plays the disc on after we close ("Stop" off).
    PlaybackTakeover m_takeover;
    std::string m_helpFile;
    PlayerWindow m_window;
    LabelWiring m_labels;
    // The lyrics window: the player's attachments and the property windows'.
    LyricsWiring m_lyrics;
    // The engine reports to the window and drives its timers.
    PlayerEngineHost m_host;
    // The player on the session bus for media keys and desktop panels.
    MprisService m_mpris;
    // A desktop notification for each new track (option "Notify").
    DesktopNotifier m_notifier;
    TrackNotifications m_trackNotifications;
    // The album editor opened from the player's "蔵書の追加・修正".
    EditorAlbumSender m_editorSender;
    EditorWiring m_editor;
    // The album property windows.
    PropertyWiring m_properties;
    ThumbPlaybackWiring m_thumbs;
    // The search dialog and the result window ("探す").
    SearchController m_search;
    // The collection list window, opened from "蔵書録を開く".
    CollectionListWiring m_list;
    // "このＣＤをＦＬＡＣで保存": the rip and its progress dialog.
    RipWiring m_rip;
};

} // namespace dm
