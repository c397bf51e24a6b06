// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The online part of the program in one place: the server list of this
// run, the dial-up layer, the launcher, the chooser, the server lookup of
// the disc in the drive and the send of an album. The application makes it
// once, before the player window, and hands its parts to the engine, the
// player window, the options dialog and the album editor.
#include "desktop/ui/desktop_url_opener.h"
#include "online/link/mail_and_home_page.h"
#include "online/link/system_network_link.h"
#include "online/lookup/cddb_album_sender.h"
#include "online/lookup/cddb_server_lookup.h"
#include "online/musicbrainz/http_fetcher.h"
#include "online/musicbrainz/musicbrainz_source.h"
#include "online/net_cancel.h"
#include "online/servers/server_list.h"
#include "online/ui/match_chooser_dialog.h"
#include "online/ui/net_animation.h"
#include "online/ui/widget_action_view.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>
#include <string>

namespace dm {

class DialSystem;
class MessageBox;
struct AppState;

class OnlineServices {
public:
    struct Options {
        std::string serverListPath = ServerListFile::DefaultPath();
        // null: NetworkManager through nmcli when it runs, else a direct line.
        std::unique_ptr<DialSystem> dialSystem;
        // The line used when there is nothing to dial; null: the kernel's
        // default route tells whether the machine is online.
        std::unique_ptr<NetworkLink> noDialUp;
        int tickIntervalMs = 1000;
    };

    // Loads the server list and picks this run's three mirrors.
    OnlineServices(AppState& state, MessageBox& messages, Options options);
    OnlineServices(AppState& state, MessageBox& messages);
    ~OnlineServices();

    // The player window: disabled during a lookup, parent of the chooser,
    // with the animation area AniInternet laid over `animationArea` (the
    // display panel, in the window's coordinates, asked at each animation).
    void AttachPlayerWindow(QWidget* player, std::function<QRect()> animationArea);
    void AttachPlayerWindow(QWidget* player, QRect animationArea) {
        AttachPlayerWindow(player, [animationArea] { return animationArea; });
    }
    NetAnimation* PlayerAnimation() const { return m_playerAnimation; }

    const ServerConfig& Servers() const { return m_servers; }
    NetworkLink& Link() { return *m_link; }
    MailAndHomePage& Launcher() { return *m_launcher; }
    // For the engine's automatic lookup, the menu strip's connect zone and
    // the editor's new-album question.
    ServerLookup& Lookup() { return *m_lookup; }

    // The program is closing (the player window closed, by its command,
    // its close box or a signal): every wait of a running lookup or send
    // ends at once, an open chooser closes, and the action ends without a
    // message.
    void CancelNetworkActions();
    const NetCancel& Cancel() const { return m_cancel; }

    // The editor's "送信＆登録": disables the player and `editor`, plays
    // the send animations in `editorArea` (may be null).
    bool SendAlbum(const AlbumRecord& album, const TrackList& tracks, QWidget* editor, NetAnimation* editorArea);
    // What a network action of this run is given (settings, servers, the
    // line, the messages, NetBusy, the animations' folder).
    OnlineContext Context();

private:
    AppState& m_state;
    MessageBox& m_messages;
    int m_tickIntervalMs;
    NetCancel m_cancel;
    ServerConfig m_servers;
    std::unique_ptr<SystemNetworkLink> m_link;
    DesktopUrlOpener m_opener;
    std::unique_ptr<MailAndHomePage> m_launcher;
    std::unique_ptr<ResultChooser> m_chooser;
    WidgetActionView m_playerView;
    // One fetcher for the run, so that its spacing of requests holds
    // across lookups.
    HttpFetcher m_fetcher;
    std::unique_ptr<MusicBrainzSource> m_musicBrainz;
    std::unique_ptr<CddbServerLookup> m_lookup;
    QPointer<QWidget> m_player;
    QPointer<NetAnimation> m_playerAnimation;
};

} // namespace dm
