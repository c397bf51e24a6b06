// SPDX-License-Identifier: GPL-3.0-or-later
#include "collection/editor/title_check.h"

#include "core/text_rules.h"
#include "online/format/xmcd_text.h"

#include <string>

namespace dm {

// The prefix and the separator count toward the limit, and the lengths compared are those after
// normalizing and folding.
bool DtitleWouldBeCut(std::string_view artist, std::string_view title) {
    const std::string line = "DTITLE=" + NormalizeArtist(artist) + " / " + FoldToAscii(title);
    return FitLine(line).size() < line.size();
}

} // namespace dm
