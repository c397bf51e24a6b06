// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/ui/album_editor_slot.h"

#include "collection/editor/player_open.h"
#include "collection/editor/ui/album_editor_window.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <QGuiApplication>
#include <QScreen>

namespace dm {

AlbumEditorSlot::AlbumEditorSlot(EditorEnv env, bool* openFlag) : m_env(std::move(env)), m_openFlag(openFlag) {}

// Called only once a window is loaded, so a failed load never sets the flag.
void AlbumEditorSlot::Adopt(AlbumEditorWindow* w) {
    m_window = w;
    if (m_openFlag)
        *m_openFlag = true;
    // Captures the flag pointer, not the slot; the flag itself must outlive the window.
    QObject::connect(w, &AlbumEditorWindow::Closed, w, [flag = m_openFlag] {
        if (flag)
            *flag = false;
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = w->frameGeometry();
        // Centred by its frame, because move() on a window places the frame's corner and not the
        // client area.
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    w->show();
}

// The folder goes into a copy made for one opening; m_env keeps its own, which serves again if no
// source is set.
EditorEnv AlbumEditorSlot::CurrentEnv() const {
    EditorEnv env = m_env;
    if (m_folderSource)
        env.collectionFolder = m_folderSource();
    return env;
}

// The pointer is already null when the window has deleted itself after closing, and deleting null
// does nothing.
AlbumEditorSlot::~AlbumEditorSlot() { delete m_window.data(); }

bool AlbumEditorSlot::RaiseOpen() {
    if (!IsOpen())
        return false;
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void AlbumEditorSlot::OpenFromPlayer(EditorMode mode) {
    if (BeforeOpenFromPlayer(mode, m_env, [this] { return RaiseOpen(); }) != PlayerOpenResult::Open)
        return;
    auto* w = new AlbumEditorWindow(CurrentEnv());
    w->LoadFromPlayer(mode);
    Adopt(w);
}

void AlbumEditorSlot::OpenStored(uint32_t discId, const std::string& fileName, const SuggestionSource& lists) {
    if (RaiseOpen()) {
        m_env.msg->MsgBox(Sjis("登録・修正画面は既に開いています。"), "", "", mkWarning, MsgButtons::OkCancel);
        return;
    }
    auto* w = new AlbumEditorWindow(CurrentEnv());
    if (!w->LoadStored(discId, fileName, lists)) {
        // This window was never shown or adopted, so no close event would ever free it.
        delete w;
        m_env.msg->MsgBox(Sjis("データの読み込みに失敗しました。"), "", "", mkError, MsgButtons::OkCancel);
        return;
    }
    Adopt(w);
}

bool AlbumEditorSlot::Close() {
    if (!IsOpen())
        return true;
    // False when the window ignored its close event because the editor refused to close.
    return m_window->close();
}

void AlbumEditorSlot::CloseDiscarding() {
    if (!IsOpen())
        return;
    // Must come before Close(): closeEvent() reads the mark set here to skip RequestClose().
    m_window->DiscardChanges();
    Close();
}

void AlbumEditorSlot::AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) {
    if (IsOpen())
        m_window->Logic().Rekey(oldId, newId, sending);
}

// Only an open editor is told; a closed window waiting for its deletion is left alone.
void AlbumEditorSlot::AlbumDeleted(const std::string& fileName) {
    if (IsOpen())
        m_window->Logic().ForgetFileName(fileName);
}

AlbumEditorWindow* AlbumEditorSlot::Window() const { return m_window.data(); }

// A closed window lingers until its deferred deletion; it is not open.
bool AlbumEditorSlot::IsOpen() const { return !m_window.isNull() && m_window->isVisible(); }

} // namespace dm
