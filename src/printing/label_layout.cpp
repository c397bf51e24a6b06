// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_layout.h"

#include <cstdio>

namespace dm {

// Finds where a label sits on the sheet, picks the cassette or MD layout by the settings' kind,
// and composes the strings both layouts print.
LabelOrigin PlaceOrigin(const LabelSettings& s) {
    const int p = ValidPlace(s.kind, s.LastPosition);
    if (s.kind == LabelKind::Cassette)
        return {0.0, double(s.OffsetY) + p * 93.0};
    // MD labels go two to a row: place 3 is column 1 of row 1, so left 95 and top OffsetY + 93.
    return {(p % 2) * 95.0, double(s.OffsetY) + (p / 2) * 93.0};
}

std::vector<LabelElement> LayoutLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m) {
    return s.kind == LabelKind::Cassette ? LayoutCassetteLabel(s, c, m) : LayoutMdLabel(s, c, m);
}

namespace label_text {

bool IsBlank(const std::string& sjis) {
    // Must be unsigned: Shift-JIS lead bytes lie above 0x7F and would compare as negative, hence
    // blank, where char is signed.
    for (unsigned char ch : sjis)
        if (ch > ' ')
            return false;
    return true;
}

std::string TrackLine(const TrackRow& row) {
    if (IsBlank(row.subArtist))
        return row.title;
    return row.title + "/" + row.subArtist;
}

std::string SpineTitle(int32_t mark, const std::string& title, const std::string& artist) {
    std::string t = TitleMarkText(mark) + title;
    if (!IsBlank(artist))
        t += "/" + artist;
    return t;
}

std::string Number(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d.", n);
    return buf;
}

} // namespace label_text
} // namespace dm
