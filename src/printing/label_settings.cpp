// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/label_settings.h"

#include "core/sjis.h"

namespace dm {

// Supplies the fixed values behind a label: the two face names, the default fonts of each kind,
// the places on the sheet and the mark before the title. NextPlace relies on ValidPlace, which
// relies on PlaceCount, so the sheet's size is set in one spot.
const std::string& ProportionalGothicName() {
    static const std::string name = Sjis("ＭＳ Ｐゴシック");
    return name;
}

const std::string& FixedGothicName() {
    static const std::string name = Sjis("ＭＳ ゴシック");
    return name;
}

LabelSettings DefaultLabelSettings(LabelKind kind) {
    // Fields not assigned below keep the initializers of LabelSettings.
    LabelSettings s;
    s.kind = kind;
    const std::string& face = ProportionalGothicName();
    if (kind == LabelKind::Cassette) {
        s.title = {face, 14, true, false};
        s.artist = {face, 9, true, false};
        s.music = {face, 9, false, false};
    } else {
        s.title = {face, 9, true, false};
        s.artist = {face, 9, true, false};
        s.music = {face, 7, false, false};
    }
    return s;
}

int PlaceCount(LabelKind kind) { return kind == LabelKind::Cassette ? 3 : 6; }

int ValidPlace(LabelKind kind, int32_t lastPosition) {
    return lastPosition >= 0 && lastPosition < PlaceCount(kind) ? int(lastPosition) : 0;
}

// Validated before adding: on a cassette sheet 2 gives 3 % 3 = 0, while a stored 7 counts as 0 and
// gives 1.
int NextPlace(LabelKind kind, int32_t lastPosition) { return (ValidPlace(kind, lastPosition) + 1) % PlaceCount(kind); }

std::string TitleMarkText(int32_t mark) {
    switch (mark) {
    case 0: return {};
    case 1: return Sjis("■ ");
    case 2: return Sjis("● ");
    case 3: return Sjis("★ ");
    case 4: return Sjis("◆ ");
    case 5: return Sjis("▼ ");
    default: return "* ";
    }
}

} // namespace dm
