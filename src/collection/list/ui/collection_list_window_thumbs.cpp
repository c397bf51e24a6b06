// SPDX-License-Identifier: GPL-3.0-or-later
// The collection list while one of its albums' thumbnails plays: the menus
// that would change or reload the list are held, the play commands stop.
#include "collection/list/ui/collection_list_window.h"

#include "collection/list/list_kind.h"
#include "collection/properties/album_properties.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace dm {

void CollectionListWindow::ShowThumbPlaying(bool playing) {
    m_thumbPlaying = playing;
    Action("MnuThumbPlay")->setText(Ui(playing ? "ｻﾑﾈｲﾙ再生停止(&S)" : "ｻﾑﾈｲﾙ再生(&S)"));
    Action("PopThumbPlay")->setText(Ui(playing ? "ｻﾑﾈｲﾙ再生停止" : "ｻﾑﾈｲﾙ再生"));
    // Every switch of the list's kind waits: the DCDB list has no play menu
    // to stop the playback from.
    for (const char* name : {"MnuZoshoOpenJ", "MnuZoshoOpenW", "MnuZoshoOpenA", "MnuZoshoDcdb"})
        Action(name)->setEnabled(!playing);
    for (const char* name : {"MnuOutput", "MnuSort", "MnuFind"})
        Menu(name)->menuAction()->setEnabled(!playing);
    if (playing) {
        for (const char* name : {"MnuSend", "MnuEdit"})
            Menu(name)->menuAction()->setEnabled(false);
        for (const char* name : {"PopModify", "PopDelete"})
            Action(name)->setEnabled(false);
        Action("MnuThumbPlay")->setEnabled(true);
        Action("PopThumbPlay")->setEnabled(true);
        m_thumbPanel->setText(QString::fromLatin1(ThumbPlayingStatus(false)));
        return;
    }
    m_thumbPanel->clear();
    ApplyMenusByKind();
    RowUpdate();
}

} // namespace dm
