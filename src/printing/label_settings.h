// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label settings the layout and the windows work on: one record per
// label kind, filled from section CstPrint or MDPrint of the settings file
// (label_settings_io.h). Texts are Shift-JIS bytes as stored.
#include <cstdint>
#include <string>

namespace dm {

enum class LabelKind { Cassette, Md };

struct LabelFont {
    std::string name; // Shift-JIS face name
    int32_t size = 9; // points
    bool bold = false;
    bool italic = false;
    bool operator==(const LabelFont&) const = default;
};

struct LabelSettings {
    LabelKind kind = LabelKind::Cassette;
    bool Track = true;
    bool Date = false;
    // Cassette only.
    bool NRCheck = false;
    std::string NRType = "NO";
    bool TapeCheck = false;
    std::string TapeType = "NORMAL";
    int32_t CaseType = 0; // 0 classic, 1 slim
    // Cassette: the spine title; MD: the disc-label title and the spine face.
    LabelFont title;
    int32_t TitleMark = 1;
    // MD only: the disc-label artist.
    LabelFont artist;
    // The track titles.
    LabelFont music;
    int32_t OffsetY = 0;
    int32_t LastPosition = 0;
    bool operator==(const LabelSettings&) const = default;
};

// The defaults of each kind.
LabelSettings DefaultLabelSettings(LabelKind kind);

// Places on the sheet: cassette 0 to 2, MD 0 to 5.
int PlaceCount(LabelKind kind);
// The place used for `LastPosition`: a value outside the sheet counts as 0.
int ValidPlace(LabelKind kind, int32_t lastPosition);
// The place after a printed label, back to 0 after the last.
int NextPlace(LabelKind kind, int32_t lastPosition);

// The text put before the title ("■ " for 1 ... "* " for unknown values,
// nothing for 0), Shift-JIS.
std::string TitleMarkText(int32_t mark);

// Shift-JIS names of the two Windows faces the label uses by name.
const std::string& ProportionalGothicName(); // "ＭＳ Ｐゴシック"
const std::string& FixedGothicName(); // "ＭＳ ゴシック"

} // namespace dm
