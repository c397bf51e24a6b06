// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/online_services.h"

#include "app/discmind/app_state.h"
#include "online/link/dial_system.h"
#include "online/ui/net_animation.h"

namespace dm {

// Builds the network parts once and joins them through one cancel flag, one chooser and one server
// list. Lookups of the player's disc use a view that is filled in when the player window is
// attached, while each album send makes its own view and sender. Context() bundles the shared
// parts for both, and CancelNetworkActions reaches them all through the shared objects.
OnlineServices::OnlineServices(AppState& state, MessageBox& messages) : OnlineServices(state, messages, Options{}) {}

OnlineServices::OnlineServices(AppState& state, MessageBox& messages, Options options)
    : m_state(state), m_messages(messages), m_tickIntervalMs(options.tickIntervalMs) {
    // The order below matters: the launcher and Context() dereference m_link, and the MusicBrainz
    // source and Context() take the chooser's raw pointer, so link and chooser come first and the
    // lookup last.
    m_servers = ServerListFile(options.serverListPath).Load(ClockSeededDraw());
    m_link = std::make_unique<SystemNetworkLink>(m_state.settings.option, std::move(options.dialSystem), &m_cancel,
                                                 std::move(options.noDialUp));
    m_launcher = std::make_unique<MailAndHomePage>(*m_link, m_opener, m_messages);
    m_chooser = std::make_unique<ResultChooser>(m_messages);
    m_musicBrainz = std::make_unique<MusicBrainzSource>(m_state.settings, m_fetcher, m_chooser.get(), &m_cancel);
    m_lookup = std::make_unique<CddbServerLookup>(Context(), m_playerView, m_musicBrainz.get());
}

OnlineServices::~OnlineServices() = default;

OnlineContext OnlineServices::Context() {
    OnlineContext c{m_state.settings, m_servers, *m_link, m_messages, m_state.NetBusy};
    c.programFolder = m_state.ProgramFolder;
    c.chooser = m_chooser.get();
    c.tickIntervalMs = m_tickIntervalMs;
    // A pointer to the shared flag, so a later cancel reaches actions whose context was made
    // earlier.
    c.cancel = &m_cancel;
    return c;
}

void OnlineServices::CancelNetworkActions() {
    // The flag is set before the fetcher and the chooser are stopped, so code resuming from either
    // already finds the cancel.
    m_cancel.Cancel();
    m_fetcher.Abort();
    m_chooser->Cancel();
}

void OnlineServices::AttachPlayerWindow(QWidget* player, std::function<QRect()> animationArea) {
    m_player = player;
    m_playerAnimation = new NetAnimation(player);
    // The area is asked for once here, before the function is moved into the animation on the next
    // line; after the move it could no longer be called.
    m_playerAnimation->setGeometry(animationArea());
    m_playerAnimation->SetAreaProvider(std::move(animationArea));
    // The lookup keeps its parts: the engine may already hold it.
    m_chooser->SetParent(player);
    m_playerView.SetWindows({player}, player, m_playerAnimation);
}

bool OnlineServices::SendAlbum(const AlbumRecord& album, const TrackList& tracks, QWidget* editor,
                               NetAnimation* editorArea) {
    WidgetActionView view({m_player, editor}, editor, editorArea);
    CddbAlbumSender sender(Context());
    // The player's timer does nothing for the whole send: a disc swapped
    // during its waits is noticed afterwards, not under the editor's feet.
    struct TimerBusyHold {
        bool& flag;
        bool was;
        // Puts back the earlier value instead of false, so a hold already in place survives: true
        // before the send stays true after it. It runs on every way out of the function.
        ~TimerBusyHold() { flag = was; }
    } hold{m_state.player.TimerBusy, m_state.player.TimerBusy};
    m_state.player.TimerBusy = true;
    return sender.SendAlbum(album, tracks, view);
}

} // namespace dm
