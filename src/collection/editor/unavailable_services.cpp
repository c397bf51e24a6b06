// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/unavailable_services.h"

#include "core/sjis.h"
#include "desktop/message_box.h"

namespace dm {

// Both services only show a warning box and return a fixed result, false or 0; the button pressed
// is ignored and the album and its tracks are not read.
bool UnavailableDiscLookup::LookUpCurrentDisc() {
    m_msg.MsgBox(Sjis("サーバーでの検索は、この版ではまだ利用できません。"), "", "", mkWarning, MsgButtons::OkCancel);
    return false;
}

int UnavailableAlbumSender::SendAlbum(const AlbumRecord&, const TrackList&) {
    m_msg.MsgBox(Sjis("サーバーへの送信は、この版ではまだ利用できません。"), Sjis("データは登録されました。"), "",
                 mkWarning, MsgButtons::OkCancel);
    return 0;
}

} // namespace dm
