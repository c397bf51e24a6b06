// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/properties/ui/property_windows.h"

#include "collection/properties/ui/album_properties_window.h"
#include "core/collection_store.h"
#include "core/sjis.h"
#include "player/engine/thumb_sequencer.h"

#include <utility>

namespace dm {

namespace {
// Keeps the table of open property windows and passes program-wide events on to them. Open checks
// for a free slot, reads the tracks, builds the window and enters it; Leave takes a single window
// out, CloseWindows all of them. Each change of the table also refreshes the window count in the
// shared state. m_living tracks windows beyond their time in the table, since a closed one may
// still wait for its deletion.
constexpr int kPropertySource = 2; // the sequencer's source number
}

PropertyWindows::PropertyWindows(AlbumPropertiesEnv env) : m_env(std::move(env)) {}

PropertyWindows::~PropertyWindows() {
    // Closing only schedules the deletions, but the windows hold references to this object and its
    // environment, so the loop deletes those still alive right away. Pointers to windows already
    // gone are null and deleting them does nothing.
    CloseWindows();
    for (const QPointer<AlbumPropertiesWindow>& w : m_living)
        delete w.data();
}

AlbumPropertiesWindow* PropertyWindows::Open(const std::string& folder, const AlbumRecord& album, FolderUse use) {
    if (m_slots.Full()) {
        m_env.messages.MsgBox(Sjis("曲情報画面はこれ以上開けません。"), {}, {}, mkWarning, MsgButtons::OkCancel);
        return nullptr;
    }
    TrackList tracks;
    if (ReadTracks(folder, album, tracks, use) < 1) {
        m_env.messages.MsgBox(Sjis("曲情報が見つかりません。"), {}, {}, mkWarning, MsgButtons::OkCancel);
        return nullptr;
    }
    auto* w = new AlbumPropertiesWindow(m_env, *this, album, tracks);
    // Comes after the constructor because it moves `tracks` away; the other order would hand the
    // window an emptied list.
    Enter(*w, album, std::move(tracks));
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

int PropertyWindows::Enter(AlbumPropertiesWindow& window, const AlbumRecord& album, TrackList tracks) {
    const int slot = m_slots.Add(window, album, std::move(tracks));
    // Drops the entries of windows deleted meanwhile, so the list does not grow with every
    // opening.
    std::erase_if(m_living, [](const QPointer<AlbumPropertiesWindow>& w) { return w.isNull(); });
    m_living.emplace_back(&window);
    m_env.state.propertyWindowCount = m_slots.NextSlot();
    return slot;
}

void PropertyWindows::Leave(AlbumPropertiesWindow& window) {
    const int slot = m_slots.SlotOf(window);
    // A window that is not in the table, for example after CloseWindows emptied it, has nothing to
    // give up.
    if (slot == 0)
        return;
    m_slots.Remove(slot);
    m_env.state.propertyWindowCount = m_slots.NextSlot();
    // The sequencer names the slot of a running playback: keep it true.
    ThumbSequence& seq = m_env.state.player.thumbSequence;
    // If slot 3 closes while slot 5 plays, the playing window becomes slot 4; a playback in slot 2
    // keeps its number.
    if (seq.source == kPropertySource && seq.slot > slot)
        --seq.slot;
}

bool PropertyWindows::PropertyPlaybackRunning() const {
    return m_env.sequencer && m_env.sequencer->Running() && m_env.state.player.thumbSequence.source == kPropertySource;
}

AlbumPropertiesWindow* PropertyWindows::Window(int slot) const {
    const PropertySlot* s = m_slots.At(slot);
    // Enter adds only AlbumPropertiesWindow objects, which is what makes this downcast valid.
    return s ? static_cast<AlbumPropertiesWindow*>(s->holder) : nullptr;
}

void PropertyWindows::CloseWindows() {
    // Stops the playback while the table still holds the slot it refers to.
    if (PropertyPlaybackRunning())
        m_env.sequencer->StopNow();
    // The command may come from one of these windows' own menus: they go
    // once it has returned.
    for (PropertySlotHolder* h : m_slots.Clear()) {
        auto* w = static_cast<AlbumPropertiesWindow*>(h);
        w->hide();
        w->deleteLater();
    }
    m_env.state.propertyWindowCount = m_slots.NextSlot();
}

void PropertyWindows::CloseAll() {
    // Stops playback from any source, where CloseWindows stops only that of a property window.
    if (m_env.sequencer && m_env.sequencer->Running())
        m_env.sequencer->StopNow();
    CloseWindows();
    if (m_env.closeOtherWindows)
        m_env.closeOtherWindows();
}

void PropertyWindows::ApplyFonts() {
    // Slots are numbered from 1 without gaps, so Window(k) is not null within this range.
    for (int k = 1; k <= m_slots.Count(); ++k)
        Window(k)->ApplyFonts();
}

void PropertyWindows::UpdatePrintEntries() {
    for (int k = 1; k <= m_slots.Count(); ++k)
        Window(k)->UpdatePrintEntries();
}

void PropertyWindows::ThumbnailSaved(uint32_t discId) {
    // Several windows may show the same disc, so the loop does not stop at the first match.
    for (int k = 1; k <= m_slots.Count(); ++k)
        if (uint32_t(m_slots.At(k)->album.DiscID) == discId)
            Window(k)->RefreshThumbnails();
}

} // namespace dm
