// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/thumbs/thumb_playback.h"

#include "core/collection_store.h"
#include "core/file_io.h"

#include <utility>

namespace dm {

// Runs the playback of one window through a sequencer shared with others. PlayAlbum and PlayRows
// go through Prepare, check their input, mark the playback as begun and then pass this object to
// the sequencer as its source. Ended withdraws the mark and tells the window.
ThumbPlayback::ThumbPlayback(ThumbSequencer& sequencer, PlayerState& state, int sourceKind, Hooks hooks)
    : m_sequencer(sequencer), m_state(state), m_sourceKind(sourceKind), m_hooks(std::move(hooks)) {}

// The sequencer must not keep a source that is gone, so it has to outlive this object.
ThumbPlayback::~ThumbPlayback() { m_sequencer.Forget(*this); }

bool ThumbPlayback::Prepare() {
    if (m_state.playMode == PlayMode::Thumb)
        return false;
    if (m_playing) {
        m_sequencer.RequestStop();
        return false;
    }
    // Waiting until the other playback has ended is what stopping it now does.
    if (m_sequencer.Running()) {
        m_sequencer.StopNow();
        if (m_hooks.raise)
            m_hooks.raise();
    }
    return true;
}

void ThumbPlayback::Begin(bool all) {
    m_playing = true;
    if (m_hooks.show)
        m_hooks.show(true, all);
}

bool ThumbPlayback::PlayAlbum(const std::string& recordFolder, const std::string& fileName, int trackCount) {
    if (!Prepare())
        return false;
    if (trackCount < 1 || recordFolder.empty() || !IsSafeBaseName(fileName) ||
        !fileio::IsDirectory(recordFolder + fileName))
        return false;
    m_byRows = false;
    Begin(false);
    if (m_sequencer.PlayAll(*this, m_sourceKind, 0, recordFolder + fileName + "/", trackCount))
        return true;
    // Begin has already shown the playback as running, so a failed start is taken back here.
    Ended();
    return false;
}

bool ThumbPlayback::PlayRows(const ThumbRows& rows, int row, bool all) {
    if (!Prepare())
        return false;
    if (row < 0 || row >= rows.Count())
        return false;
    // The rows are copied before the start, because PathFor reads them from the member.
    m_rows = rows;
    m_byRows = true;
    Begin(all);
    // The sequencer counts from 1, so row 4 is index 5. With `all`, `row` only has to be in range.
    const bool started = all ? m_sequencer.PlayAll(*this, m_sourceKind, 0, std::string(), rows.Count())
                             : fileio::Exists(m_rows.PathFor(row + 1)) &&
            m_sequencer.PlayOne(*this, m_sourceKind, 0, std::string(), row + 1);
    if (started)
        return true;
    Ended();
    return false;
}

void ThumbPlayback::StopNow() {
    if (m_playing)
        m_sequencer.StopNow();
}

std::string ThumbPlayback::PathFor(int index, const std::string& prefix) {
    return m_byRows ? m_rows.PathFor(index) : ThumbSequenceSource::PathFor(index, prefix);
}

void ThumbPlayback::Started(int index) {
    if (m_byRows && m_hooks.rowStarted)
        m_hooks.rowStarted(index);
}

void ThumbPlayback::Ended() {
    m_playing = false;
    if (m_hooks.show)
        m_hooks.show(false, false);
}

} // namespace dm
