// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label window of the program: at most one, opened from the player's
// print entries (and later from property windows), with the label
// settings of the program's state, the real printer and the message form.
// It keeps the window-open flags of the label window and the preview and
// the player's print entries in step with them.
#include "core/records.h"
#include "printing/label_settings.h"
#include "printing/label_settings_store.h"
#include "printing/ui/qt_label_printer.h"

#include <QPointer>

class QWidget;

#include <string>
#include <vector>

namespace dm {

struct AppState;
class LabelWindow;
class MessageBox;
class PlayerWindow;
class LabelWiring;
struct TrackRow;

// "全部閉じる" of the list and result windows: every secondary window but
// the message form closes; the label window and its dialogs stay, with a
// warning, while its preview is open.
void CloseAllSecondaryWindows(const QWidget* player, LabelWiring& labels);

class LabelWiring {
public:
    LabelWiring(AppState& state, PlayerWindow& player, MessageBox& messages);
    ~LabelWiring();

    // "ｶｾｯﾄ" / "MD" of the player: the player's title and artist display
    // and every row of its track list.
    void OpenFromPlayer(LabelKind kind);
    // From an album: all its tracks, or none.
    void OpenWithAlbum(LabelKind kind, const AlbumRecord& album, const TrackList& tracks, bool allTracks);
    // The program's close-all command; false while the preview holds it.
    bool CloseForCloseAll();
    // The label window, or one of its dialogs (options, preview).
    bool Owns(const QWidget* w) const;

    LabelWindow* Window() const;

private:
    void Open(LabelKind kind, const std::string& title, const std::string& artist, std::vector<TrackRow> rows);
    void SetFlag(int flag, bool on);

    AppState& m_state;
    PlayerWindow& m_player;
    MessageBox& m_messages;
    SettingsLabelStore m_store;
    QtLabelPrinter m_printer;
    QPointer<LabelWindow> m_window;
};

} // namespace dm
