// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tool/tool_text.h"

#include "core/sjis.h"

namespace dmtool {

std::string Shown(std::string_view sjis) { return dm::SjisToEscapedUtf8(sjis); }

} // namespace dmtool
