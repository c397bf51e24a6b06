// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/thumb_playback_wiring.h"

#include "app/discmind/app_state.h"
#include "collection/list/list_table.h"
#include "collection/list/ui/collection_list_window.h"
#include "collection/search/ui/search_results_window.h"
#include "player/engine/player_engine.h"

#include <QEvent>
#include <QTimer>

#include <cstdlib>

namespace dm {

namespace {

void Raise(QWidget* w) {
    // The hooks pass a QPointer, which turns null once its window is destroyed.
    if (!w)
        return;
    w->raise();
    w->activateWindow();
}

// The hooks capture the QPointer by reference, not the window it holds now. A later PlayFromList
// can therefore switch windows without rebuilding them, but the QPointer has to outlive the hooks.
ThumbPlayback::Hooks ListHooks(QPointer<CollectionListWindow>& window) {
    ThumbPlayback::Hooks h;
    h.show = [&window](bool playing, bool) {
        if (window)
            window->ShowThumbPlaying(playing);
    };
    h.raise = [&window] { Raise(window); };
    return h;
}

ThumbPlayback::Hooks ResultHooks(QPointer<SearchResultsWindow>& window) {
    ThumbPlayback::Hooks h;
    h.show = [&window](bool playing, bool all) {
        if (window)
            window->ShowThumbPlaying(playing, all);
    };
    h.rowStarted = [&window](int index) {
        // The playback counts rows from 1 and the window from 0, so index 1 selects row 0.
        if (window)
            window->SelectRow(index - 1);
    };
    h.raise = [&window] { Raise(window); };
    return h;
}

} // namespace

// The hooks refer to m_listWindow and m_resultsWindow, which the class declares before m_list and
// m_results. Keep that order: the pointers are then built first and destroyed last.
ThumbPlaybackWiring::ThumbPlaybackWiring(AppState& state, PlayerEngine& engine)
    : m_state(state), m_list(engine.Sequencer(), state.player, 0, ListHooks(m_listWindow)),
      m_results(engine.Sequencer(), state.player, 1, ResultHooks(m_resultsWindow)) {}

ThumbPlaybackWiring::~ThumbPlaybackWiring() = default;

void ThumbPlaybackWiring::PlayFromList(CollectionListWindow* window, const std::string& fileName, int trackCount) {
    if (!window)
        return;
    // Set before playback starts, so that the hooks already report to this window.
    m_listWindow = window;
    // Installing the same filter again does not double it in Qt, so repeated plays from one window
    // are fine.
    window->installEventFilter(this);
    m_list.PlayAlbum(m_state.settings.RecordFolder, fileName, trackCount);
}

void ThumbPlaybackWiring::PlayFromResults(SearchResultsWindow* window, const ListTable& rows, std::size_t row,
                                          bool all) {
    if (!window || row >= rows.RowCount())
        return;
    m_resultsWindow = window;
    window->installEventFilter(this);
    // The per-track layout names a track on every row.
    if (rows.FindColumn("TrNo.") >= 0) {
        // All rows are handed over with the starting row's index, so playback can go on to the
        // following ones when all is set.
        m_results.PlayRows(ThumbRows(rows, m_state.settings.RecordFolder), int(row), all);
        return;
    }
    // atoi gives 0 for a cell that is empty or does not start with a number.
    const int tracks = std::atoi(rows.Cell(row, rows.FindColumn("Tr")).c_str());
    m_results.PlayAlbum(m_state.settings.RecordFolder, rows.Cell(row, rows.FindColumn("FileName")), tracks);
}

bool ThumbPlaybackWiring::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // Whether the window really closes is known once it has handled
        // the event (a busy list refuses).
        QTimer::singleShot(0, this, [this] {
            if (m_list.Playing() && (!m_listWindow || !m_listWindow->isVisible()))
                m_list.StopNow();
            if (m_results.Playing() && (!m_resultsWindow || !m_resultsWindow->isVisible()))
                m_results.StopNow();
        });
    }
    // The base class returns false, so the window still receives the event.
    return QObject::eventFilter(watched, event);
}

} // namespace dm
