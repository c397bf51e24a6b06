// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the server would cut an album's title: the DTITLE line of the
// record it would be sent as is longer than a record line may be.
#include <string_view>

namespace dm {

bool DtitleWouldBeCut(std::string_view artist, std::string_view title);

} // namespace dm
