// SPDX-License-Identifier: GPL-3.0-or-later
// The result window while one of its thumbnail playbacks runs.
#include "collection/ui/search_results_window.h"

#include "collection/properties/album_properties.h"
#include "collection/search/search_result.h"
#include "collection/search/search_window_rules.h"
#include "collection/ui/qt_sjis.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace dm {

// m_thumbPlaying is set before anything else, so rowChanged() at the end already runs with the new
// state. `all` matters only while playing, for the status text.
void SearchResultsWindow::showThumbPlaying(bool playing, bool all) {
    m_thumbPlaying = playing;
    const ThumbCaptions captions = SearchThumbCaptions(result().layout().kind(), playing);
    MnuFrThumbPlay->setText(Ui(captions.menu));
    PopThumbPlay->setText(Ui(captions.popup));
    MnuFrThumbPlay->setProperty("tag", playing ? 1 : 0);
    // Disabling a menu's own action greys its title on the bar.
    for (QMenu* m : {MnuOutput, MnuSort, MnuFind})
        m->menuAction()->setEnabled(!playing);
    // Both play entries stay reachable during playback, whichever row is current.
    if (playing) {
        MnuFrThumbPlay->setEnabled(true);
        PopThumbPlay->setEnabled(true);
        StbFrThumb->setText(QString::fromLatin1(ThumbPlayingStatus(all)));
        return;
    }
    StbFrThumb->clear();
    rowChanged();
}

} // namespace dm
