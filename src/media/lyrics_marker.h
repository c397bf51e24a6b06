// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lyrics window's position mark: which line of the shown text belongs
// to the playing position, and what the window must change for it. The
// text's lines are spread evenly over the first 95 % of the track, so the
// last line stays up through the fade-out.
#include <cstdint>

namespace dm {

// The line for position p of a track starting at s with stored length L:
// (lines × (p − s)) div span, span = L × 0.01 × 95 truncated. -1 when the
// span is 0 or the position lies before the start; lineCount or more once
// the 95 % are past.
int64_t LyricsLine(int lineCount, int32_t length, int32_t start, int32_t position);

class LyricsMarker {
public:
    // What the window changes: the row losing its icon, the row getting it
    // (selected and scrolled into view); -1 for none.
    struct Change {
        int unmark = -1;
        int mark = -1;
        bool operator==(const Change&) const = default;
    };

    // A text is shown: of the disc `discId`, track `track`, with `lineCount`
    // lines; `lyrics` when it is shown with the mark (AttachType 1). The
    // window rebuilds its rows, so no old mark remains.
    void ShowText(uint32_t discId, int track, int lineCount, bool lyrics);
    // A picture is shown: nothing to mark until the next text.
    void ShowPicture();

    // The time display moved to `position` of `track` of disc `discId`
    // (MarkLyricsLine). Another disc's or track's text loses its mark.
    Change Mark(uint32_t discId, int track, int32_t length, int32_t start, int32_t position);
    // ClearLyricsMark.
    Change Clear();

    int Marked() const { return m_marked; }
    bool ShowsText() const { return m_text; }

private:
    bool m_text = false;
    bool m_lyrics = false;
    uint32_t m_discId = 0;
    int m_track = 0;
    int m_lineCount = 0;
    int m_marked = -1;
};

} // namespace dm
