// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/label_wiring.h"

#include "app/discmind/app_state.h"
#include "core/sjis.h"
#include "core/track_row.h"
#include "printing/album_label_content.h"
#include "player/ui/player_window.h"
#include "printing/ui/label_window.h"

#include <QApplication>

namespace dm {
// Runs the single label window: both open calls reduce their source to title, artist and rows and
// meet in Open, which creates the window and ties its signals to the program's open flags. Every
// flag change goes through SetFlag, so the player's menu follows. The close-all function asks the
// label window first and then closes the other top-level windows around it.
LabelWiring::LabelWiring(AppState& state, PlayerWindow& player, MessageBox& messages)
    : m_state(state), m_player(player), m_messages(messages), m_store(state.settings, state.settingsPath) {}

// The window holds pointers to m_store and m_printer, so it must go before the members do; a null
// pointer is fine here.
LabelWiring::~LabelWiring() { delete m_window.data(); }

LabelWindow* LabelWiring::Window() const { return m_window; }

void LabelWiring::OpenFromPlayer(LabelKind kind) {
    Open(kind, m_player.ShownAlbumTitle(), m_player.ShownArtist(), m_player.ShownTrackRows());
}

void LabelWiring::OpenWithAlbum(LabelKind kind, const AlbumRecord& album, const TrackList& tracks, bool allTracks) {
    // Without allTracks an empty list is passed, so the label gets its rows from no tracks.
    LabelContent c = AlbumLabelContent(album, allTracks ? tracks : TrackList{}, kind);
    Open(kind, c.title, c.artist, kind == LabelKind::Cassette ? std::move(c.sideA) : std::move(c.md));
}

void LabelWiring::Open(LabelKind kind, const std::string& title, const std::string& artist,
                       std::vector<TrackRow> rows) {
    // The new kind, title and rows are dropped in this case; the open window keeps its content.
    if (m_window) {
        // One label window: the print entries are off while it is open.
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    LabelWindowEnv env;
    env.settings = &m_store;
    env.messages = &m_messages;
    env.printer = &m_printer;
    m_window = new LabelWindow(kind, env);
    QObject::connect(m_window, &LabelWindow::Closed, &m_player, [this] {
        // Closing the label window also clears the preview flag, so neither can stay set without
        // its window.
        SetFlag(wfPreview, false);
        SetFlag(wfLabel, false);
    });
    QObject::connect(m_window, &LabelWindow::PreviewShown, &m_player, [this](bool on) { SetFlag(wfPreview, on); });
    m_window->Load(title, artist, std::move(rows));
    SetFlag(wfLabel, true);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

bool LabelWiring::CloseForCloseAll() { return !m_window || m_window->CloseForCloseAll(); }

bool LabelWiring::Owns(const QWidget* w) const {
    // Climbs the parent chain, so a dialog parented to the label window counts as its own; with no
    // window the answer is false.
    for (; w && m_window; w = w->parentWidget())
        if (w == m_window)
            return true;
    return false;
}

void CloseAllSecondaryWindows(const QWidget* player, LabelWiring& labels) {
    // Asked once, before the loop, because a refusal must also spare the label window's dialogs.
    const bool labelsStay = !labels.CloseForCloseAll();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // inherits() compares the class name as text, namespace included, so renaming that class
        // would let the message form be closed here.
        if (w == player || !w->isVisible() || w->inherits("dm::MessageDialog"))
            continue;
        if (labelsStay && labels.Owns(w))
            continue;
        w->close();
    }
}

void LabelWiring::SetFlag(int flag, bool on) {
    m_state.windowOpen[std::size_t(flag)] = on;
    m_player.ApplyMenuStates();
}

} // namespace dm
