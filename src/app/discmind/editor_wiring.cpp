// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/editor_wiring.h"
#include "collection/editor/unavailable_services.h"

#include "app/discmind/app_state.h"
#include "app/discmind/player_disc_lookup.h"
#include "core/sjis.h"
#include "player/engine/player_engine.h"
#include "reading/reading_analyser.h"
#include "reading/reading_proposal.h"

namespace dm {

// Assembles what the album editor needs and hands it to the editor slot: host, disc lookup,
// sender, mail addresses and reading proposals. Without a server lookup or a sender, a fallback
// built on the message box takes its place. The callbacks hold references to the application
// state, the engine and this object, so all three must stay in place while the editor can call
// them.
EditorWiring::EditorWiring(AppState& app, PlayerEngine& engine, PlayerDisplay& display, MessageBox& msg,
                           ServerLookup* serverLookup, std::function<void()> refreshCollectionList,
                           std::function<void()> showKnownPicture, AlbumSender* sender)
    : m_host(app.player, engine, display, std::move(refreshCollectionList), std::move(showKnownPicture)),
      m_sender(msg) {
    if (serverLookup) {
        m_lookup = std::make_unique<PlayerDiscLookup>(
            app.player, *serverLookup, [&app, &engine] { engine.ModeIndicatorClick(app.player.playMode); });
    } else {
        m_lookup = std::make_unique<UnavailableDiscLookup>(msg);
    }
    EditorEnv env;
    env.msg = &msg;
    env.host = &m_host;
    env.lookup = m_lookup.get();
    env.sender = sender ? sender : &m_sender;
    // Read at each call, so changed settings take effect without rebuilding the editor.
    env.mailAddresses = [&app] { return std::make_pair(app.settings.option.Mail1, app.settings.option.Mail2); };
    env.modifiedFlag = &app.editorModified;
    // The dictionary loads when the first reading is proposed, not at start.
    env.proposeReading = [this](std::string_view sjis) {
        // Both proposals share this analyser; whichever is called first creates it.
        if (!m_readings)
            m_readings = std::make_unique<ReadingAnalyser>();
        return ProposeReadingForField(*m_readings, sjis);
    };
    env.proposeArtistReading = [this](std::string_view sjis, std::string_view latinUtf8) {
        if (!m_readings)
            m_readings = std::make_unique<ReadingAnalyser>();
        // This proposal takes UTF-8, so the Shift-JIS name is converted first; the field proposal
        // above passes its text on unconverted.
        return ProposeArtistReading(*m_readings, SjisToUtf8(sjis), latinUtf8);
    };
    m_slot = std::make_unique<AlbumEditorSlot>(env, &app.windowOpen[wfEditor]);
    m_slot->SetFolderSource([&app] { return app.settings.CollectionFolder; });
}

EditorWiring::~EditorWiring() = default;

void EditorWiring::AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) {
    m_slot->AlbumRekeyed(oldId, newId, sending);
}

} // namespace dm
