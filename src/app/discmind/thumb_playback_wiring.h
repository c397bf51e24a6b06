// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Thumbnail playback from the collection list and the search results:
// one playback object per window over the engine's sequencer, reporting
// to the window that started it. A window that closes while its playback
// runs stops it.
#include "collection/thumbs/thumb_playback.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <string>

namespace dm {

struct AppState;
class CollectionListWindow;
class ListTable;
class PlayerEngine;
class SearchResultsWindow;

class ThumbPlaybackWiring : public QObject {
public:
    ThumbPlaybackWiring(AppState& state, PlayerEngine& engine);
    ~ThumbPlaybackWiring() override;

    // "ｻﾑﾈｲﾙ再生" of the list: the album fileName with trackCount tracks.
    void PlayFromList(CollectionListWindow* window, const std::string& fileName, int trackCount);
    // The result window's commands on `row`; `all` plays the following
    // rows of the per-track layout too.
    void PlayFromResults(SearchResultsWindow* window, const ListTable& rows, std::size_t row, bool all);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppState& m_state;
    QPointer<CollectionListWindow> m_listWindow;
    QPointer<SearchResultsWindow> m_resultsWindow;
    ThumbPlayback m_list;
    ThumbPlayback m_results;
};

} // namespace dm
