// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The album editor's "送信＆登録" sent through the online services: the
// player and the editor window are disabled during the send and the send
// animations play over the editor's lower left corner (AniSend).
#include "online/album_sender.h"

#include <functional>

class QWidget;

namespace dm {

class OnlineServices;

class EditorAlbumSender final : public AlbumSender {
public:
    // `editorWindow` gives the open editor window (may give null).
    EditorAlbumSender(OnlineServices& online, std::function<QWidget*()> editorWindow)
        : m_online(online), m_editorWindow(std::move(editorWindow)) {}
    int SendAlbum(const AlbumRecord& album, const TrackList& tracks) override;

private:
    OnlineServices& m_online;
    std::function<QWidget*()> m_editorWindow;
};

} // namespace dm
