/*
 * Keeps the program to one open album editor. Both ways of opening first try to raise the window
 * that is already open. Otherwise they build a new one on currentEnv(), load the album into it and
 * only then pass it to adopt(), which records it in m_window, sets the shared open flag and shows
 * it. The remaining calls act on that window only while IsOpen() holds.
 */
#include "collection/ui/insert_window_slot.h"

#include "collection/editor/player_open.h"
#include "collection/ui/album_editor_window.h"
#include "core/sjis.h"
#include "desktop/message_box.h"

#include <QGuiApplication>
#include <QScreen>

namespace dm {

InsertWindowSlot::InsertWindowSlot(EditorEnv env, bool* openFlag)
    : m_env(std::move(env)), m_openFlag(openFlag) {}

// The caller must have loaded the window already, because it is shown here. The lambda captures
// the flag pointer by value and is bound to the window, so it does not need the slot; the bool
// itself must live as long as the window can emit Closed.
void InsertWindowSlot::adopt(AlbumEditorWindow* w) {
    m_window = w;
    if (m_openFlag)
        *m_openFlag = true;
    QObject::connect(w, &AlbumEditorWindow::Closed, w, [flag = m_openFlag] {
        if (flag)
            *flag = false;
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = w->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    w->show();
}

EditorEnv InsertWindowSlot::currentEnv() const {
    EditorEnv env = m_env;
    if (m_folderSource)
        env.collectionFolder = m_folderSource();
    return env;
}

InsertWindowSlot::~InsertWindowSlot() {
    delete m_window.data();
}

bool InsertWindowSlot::raiseOpen() {
    if (!IsOpen())
        return false;
    // Raising and activating do not restore a minimized window, so that comes first.
    if (m_window->isMinimized())
        m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
    return true;
}

void InsertWindowSlot::OpenFromPlayer(EditorMode mode) {
    // The open check goes in as a callback, and any answer but Open ends the call before a window
    // is built.
    if (BeforeOpenFromPlayer(mode, m_env, [this] { return raiseOpen(); }) != PlayerOpenResult::Open)
        return;
    auto* w = new AlbumEditorWindow(currentEnv());
    w->LoadFromPlayer(mode);
    adopt(w);
}

void InsertWindowSlot::OpenStored(uint32_t discId, const std::string& fileName,
                                  const SuggestionSource& lists) {
    if (raiseOpen()) {
        m_env.msg->MsgBox(Sjis("登録・修正画面は既に開いています。"), "", "", mkWarning, 0);
        return;
    }
    auto* w = new AlbumEditorWindow(currentEnv());
    // A window that fails to load was never adopted, so deleting it leaves m_window and the open
    // flag untouched.
    if (!w->LoadStored(discId, fileName, lists)) {
        delete w;
        m_env.msg->MsgBox(Sjis("データの読み込みに失敗しました。"), "", "", mkError, 0);
        return;
    }
    adopt(w);
}

bool InsertWindowSlot::Close() {
    if (!IsOpen())
        return true;
    // QWidget::close() returns false when the window refuses to close, for instance when the user
    // keeps unsaved changes.
    return m_window->close();
}

void InsertWindowSlot::CloseDiscarding() {
    if (!IsOpen())
        return;
    m_window->DiscardChanges();
    Close();
}

void InsertWindowSlot::AlbumRekeyed(uint32_t oldId, uint32_t newId, int32_t sending) {
    if (IsOpen())
        m_window->logic().Rekey(oldId, newId, sending);
}

void InsertWindowSlot::AlbumDeleted(const std::string& fileName) {
    if (IsOpen())
        m_window->logic().ForgetFileName(fileName);
}

AlbumEditorWindow* InsertWindowSlot::window() const {
    return m_window.data();
}

// A closed window lingers until its deferred deletion; it is not open.
bool InsertWindowSlot::IsOpen() const {
    return !m_window.isNull() && m_window->isVisible();
}

} // namespace dm
