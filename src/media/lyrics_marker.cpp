// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/lyrics_marker.h"

namespace dm {

// Turns a playing position into a line number and tells the caller which rows have to change.
// ShowText or ShowPicture sets what is on display and forgets the mark; Mark and Clear then update
// m_marked and return the step from the old row to the new. The caller has to apply each returned
// Change, or m_marked and the window drift apart.
int64_t LyricsLine(int lineCount, int32_t length, int32_t start, int32_t position) {
    // The double-precision product truncated, as the line table always was.
    const auto span = static_cast<int64_t>(static_cast<double>(length) * 0.01 * 95);
    if (span <= 0 || position < start)
        return -1;
    return int64_t(lineCount) * (int64_t(position) - start) / span;
}

void LyricsMarker::ShowText(uint32_t discId, int track, int lineCount, bool lyrics) {
    m_text = true;
    m_lyrics = lyrics;
    m_discId = discId;
    m_track = track;
    m_lineCount = lineCount;
    m_marked = -1;
}

void LyricsMarker::ShowPicture() {
    m_text = false;
    m_marked = -1;
}

LyricsMarker::Change LyricsMarker::Mark(uint32_t discId, int track, int32_t length, int32_t start, int32_t position) {
    if (!m_text || !m_lyrics)
        return {};
    if (discId != m_discId || track != m_track)
        return Clear();
    const int64_t line = LyricsLine(m_lineCount, length, start, position);
    // Past the last line nothing changes, so the mark stays where it was.
    if (line < 0 || line >= m_lineCount || line == m_marked)
        return {};
    Change change{m_marked, int(line)};
    m_marked = int(line);
    return change;
}

LyricsMarker::Change LyricsMarker::Clear() {
    if (!m_text || m_marked < 0)
        return {};
    Change change{m_marked, -1};
    m_marked = -1;
    return change;
}

} // namespace dm
