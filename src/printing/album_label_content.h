// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stored album as the content of a label: its title and artist trimmed,
// its tracks as rows of side A (the last `sideB` of them on side B) or of
// the MD list.
#include "core/records.h"
#include "printing/label_layout.h"

namespace dm {

LabelContent AlbumLabelContent(const AlbumRecord& album, const TrackList& tracks, LabelKind kind, int sideB = 0);

} // namespace dm
