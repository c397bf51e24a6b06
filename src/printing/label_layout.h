// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label as a list of elements: where every rectangle, line and text of
// a cassette or MD label goes for the given settings, place on the sheet,
// lists and fonts. Texts are fitted into their boxes; nothing wraps.
#include "core/track_row.h"
#include "printing/label_element.h"
#include "printing/label_settings.h"
#include "printing/text_metrics.h"

#include <string>
#include <vector>

namespace dm {

struct LabelContent {
    std::string title; // Shift-JIS
    std::string artist; // Shift-JIS
    std::vector<TrackRow> sideA; // cassette
    std::vector<TrackRow> sideB; // cassette
    std::vector<TrackRow> md; // MD
    std::string date; // today's date as the label prints it, Shift-JIS
};

// The vertical offset E and the horizontal offset H of the label's place:
// the settings' OffsetY and LastPosition (outside the sheet: place 0).
struct LabelOrigin {
    double left = 0;
    double top = 0;
};
LabelOrigin PlaceOrigin(const LabelSettings& s);

std::vector<LabelElement> LayoutLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m);
std::vector<LabelElement> LayoutCassetteLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m);
std::vector<LabelElement> LayoutMdLabel(const LabelSettings& s, const LabelContent& c, const TextMetrics& m);

// The building blocks both labels share.
namespace label_text {
// True when `sjis` holds nothing but blanks and control bytes.
bool IsBlank(const std::string& sjis);
// The row's title, and "/" and its remarks when they are not blank.
std::string TrackLine(const TrackRow& row);
// The mark, the title, and "/" and the artist when it is not blank.
std::string SpineTitle(int32_t mark, const std::string& title, const std::string& artist);
// "%2d." of n.
std::string Number(int n);
} // namespace label_text

} // namespace dm
