// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/editor_album_sender.h"

#include "app/discmind/online_services.h"
#include "online/ui/net_animation.h"

#include <QPointer>
#include <QWidget>

namespace dm {

// Sends the album through the online services, with a temporary animation area on the editor
// window if one is open.
int EditorAlbumSender::SendAlbum(const AlbumRecord& album, const TrackList& tracks) {
    QWidget* editor = m_editorWindow ? m_editorWindow() : nullptr;
    QPointer<NetAnimation> area;
    if (editor) {
        area = new NetAnimation(editor);
        area->setGeometry(8, editor->height() - 48, 160, 40);
    }
    const bool sent = m_online.SendAlbum(album, tracks, editor, area);
    // If the editor was destroyed meanwhile, its child went too and the pointer is null.
    delete area.data();
    return sent ? 1 : 0;
}

} // namespace dm
