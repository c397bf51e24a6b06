// SPDX-License-Identifier: GPL-3.0-or-later
// The result window while one of its thumbnail playbacks runs.
#include "collection/search/ui/search_results_window.h"

#include "collection/properties/album_properties.h"
#include "collection/search/search_result.h"
#include "collection/search/search_window_rules.h"
#include "desktop/ui/qt_sjis.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace dm {

// Switches the window into and out of thumbnail playback. While it plays, both thumbnail commands
// stay enabled and the output, sort and find menus are disabled.
void SearchResultsWindow::ShowThumbPlaying(bool playing, bool all) {
    m_thumbPlaying = playing;
    const ThumbCaptions captions = SearchThumbCaptions(Result().Layout().Kind(), playing);
    m_mnuFrThumbPlay->setText(Ui(captions.menu));
    m_popThumbPlay->setText(Ui(captions.popup));
    m_mnuFrThumbPlay->setProperty("tag", playing ? 1 : 0);
    for (QMenu* m : {m_mnuOutput, m_mnuSort, m_mnuFind})
        m->menuAction()->setEnabled(!playing);
    if (playing) {
        m_mnuFrThumbPlay->setEnabled(true);
        m_popThumbPlay->setEnabled(true);
        m_stbFrThumb->setText(QString::fromLatin1(ThumbPlayingStatus(all)));
        return;
    }
    m_stbFrThumb->clear();
    // m_thumbPlaying is already false here, which lets RowChanged work out the commands and the
    // status text again from the current row.
    RowChanged();
}

} // namespace dm
